#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qtgui-config.h>

#include "platform/window_frame/impl/SystemWindowFrameBackend.h"

#if defined(QUELDA_HAVE_X11) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1
#define QUELDA_X11_FRAME 1
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace window_frame_impl {

bool setX11ThemeVariant(QWindow* window, bool dark) {
#ifdef QUELDA_X11_FRAME
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return false;
  Display* display = x11->display();
  // Window managers that follow GTK (Mutter, Xfwm, KWin's GTK decorations) draw the frame of a
  // window in the dark variant of their theme while this property says "dark".
  const Atom property = XInternAtom(display, "_GTK_THEME_VARIANT", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const QByteArray variant = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
  XChangeProperty(display, static_cast<::Window>(window->winId()), property, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(variant.constData()), int(variant.size()));
  XFlush(display);
  return true;
#else
  Q_UNUSED(window);
  Q_UNUSED(dark);
  return false;
#endif
}

std::optional<bool> hasX11CompositingManager() {
#ifdef QUELDA_X11_FRAME
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return std::nullopt;
  Display* display = x11->display();
  // A compositing manager announces itself by owning the selection _NET_WM_CM_S<n> of the screen
  // n it composites.
  const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
  const Atom atom = XInternAtom(display, selection.constData(), False);
  return XGetSelectionOwner(display, atom) != 0;
#else
  return std::nullopt;
#endif
}

}  // namespace window_frame_impl

#ifdef QUELDA_X11_FRAME
#undef QUELDA_X11_FRAME
#endif
