#pragma once
// Whether the sharing control's own windows (its pop-up menus, its detached tool bar) may leave
// parts of themselves transparent on the screen of a widget: X11 without a compositing manager
// shows such parts black, so there they are opaque.
class QWidget;

namespace screen_sharing_gui_impl {

bool showsTranslucentWindows(const QWidget* onScreenOf);

}  // namespace screen_sharing_gui_impl
