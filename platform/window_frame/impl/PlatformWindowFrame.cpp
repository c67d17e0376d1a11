#include "platform/window_frame/PlatformWindowFrame.h"

#include <QGuiApplication>

#include "platform/window_frame/impl/SystemWindowFrameBackend.h"

namespace {

WindowFrameBackend*& installedBackend() {
  static WindowFrameBackend* backend = nullptr;
  return backend;
}

}  // namespace

WindowFrameBackend* PlatformWindowFrame::backend() {
  if (WindowFrameBackend* backend = installedBackend()) return backend;
  static window_frame_impl::SystemWindowFrameBackend system;
  return &system;
}

void PlatformWindowFrame::setBackend(WindowFrameBackend* backend) { installedBackend() = backend; }

namespace window_frame_impl {

void SystemWindowFrameBackend::setDarkMode(QWindow* window, bool dark) { setX11ThemeVariant(window, dark); }

bool SystemWindowFrameBackend::showsTranslucentWindows(const QScreen*) const {
  // The X server runs one compositing manager for all its screens as Qt shows them.
  return hasX11CompositingManager().value_or(true);
}

QString SystemWindowFrameBackend::name() const {
  return QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("x11") : QStringLiteral("none");
}

}  // namespace window_frame_impl
