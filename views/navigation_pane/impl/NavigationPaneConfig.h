#pragma once
// The navigation pane's settings of one profile, shared by all its parts: which sections of the
// rooms pile are expanded, the pile's offset kept across restarts and the compact room list.
#include "config/ConfigSectionBase.h"
#include "model/RoomsSection.h"

namespace navigation_pane_impl {

class NavigationPaneConfig : public ConfigSectionBase<NavigationPaneConfig> {
 public:
  static const QString ClassName;

  NavigationPaneConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const NavigationPaneConfig& other) const;
  bool operator!=(const NavigationPaneConfig& other) const { return !(*this == other); }

  // The section's flag; a section without one counts as expanded.
  bool isSectionExpanded(const RoomsSection& section) const;
  // Nothing for a section without a flag.
  void setSectionExpanded(const RoomsSection& section, bool isExpanded);
  // The four expansion flags in section order.
  bool sectionFlagsEqual(const NavigationPaneConfig& other) const;

  bool m_isPinnedSectionExpanded = true;
  bool m_isPrivateSectionExpanded = true;
  bool m_isGroupSectionExpanded = true;
  bool m_isArchivedSectionExpanded = false;
  qint32 m_roomListScrollBarValue = 0;
  bool m_isRoomListInCompactMode = false;
};

}  // namespace navigation_pane_impl
