#pragma once
#include "platform/window_frame/PlatformWindowFrame.h"

namespace window_frame_impl {

// The GTK theme variant property on X11 windows; nothing on other window systems.
class SystemWindowFrameBackend : public WindowFrameBackend {
 public:
  void setDarkMode(QWindow* window, bool dark) override;
  QString name() const override;
};

// False when the application does not run on an X11 display (or X11 support is not built in).
bool setX11ThemeVariant(QWindow* window, bool dark);

}  // namespace window_frame_impl
