#pragma once
#include <optional>

#include "platform/window_frame/PlatformWindowFrame.h"

namespace window_frame_impl {

// The GTK theme variant property on X11 windows; nothing on other window systems. Translucent
// windows show as such on X11 while a compositing manager runs, and on every other window system.
class SystemWindowFrameBackend : public WindowFrameBackend {
 public:
  void setDarkMode(QWindow* window, bool dark) override;
  bool showsTranslucentWindows(const QScreen* screen) const override;
  QString name() const override;
};

// False when the application does not run on an X11 display (or X11 support is not built in).
bool setX11ThemeVariant(QWindow* window, bool dark);
// Whether a compositing manager owns the X screen's compositing selection; nullopt when the
// application does not run on an X11 display.
std::optional<bool> hasX11CompositingManager();

}  // namespace window_frame_impl
