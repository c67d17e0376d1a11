#pragma once
// Application-wide settings of screen sharing: how another user's pointer is drawn in this
// client's viewports, and whether viewers may control this desktop.
#include <QColor>

#include "config/ConfigSectionBase.h"

namespace screen_sharing_gui_impl {

class ScreenSharingConfig : public ConfigSectionBase<ScreenSharingConfig> {
 public:
  static const QString ClassName;

  ScreenSharingConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;
  bool operator==(const ScreenSharingConfig& other) const;
  bool operator!=(const ScreenSharingConfig& other) const { return !(*this == other); }

  // Once per process; also hands the remote control switch to the permissions and follows it.
  static void registerInApplicationConfig();

  qint32 m_cursorSizeInDip = 18;
  qint32 m_cursorHighlightSpotRadiusInDip = 24;
  QColor m_cursorHighlightSpotColor{255, 255, 0, 128};
  // Off by default: a viewer's input reaches this desktop only after the user allows it here.
  bool m_isRemoteControlAllowed = false;
};

}  // namespace screen_sharing_gui_impl
