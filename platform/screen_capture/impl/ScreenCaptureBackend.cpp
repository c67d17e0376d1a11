#include "platform/screen_capture/ScreenCaptureBackend.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QMutex>
#include <QPixmap>
#include <QScreen>

#include "platform/screen_capture/impl/portal/PortalScreenCastBackend.h"
#include "platform/screen_capture/impl/x11/X11ScreenCaptureBackend.h"

namespace platform_screen_capture_impl {

// Qt grabs screens on X11 and on the offscreen platform; it knows no other application's windows,
// so the window list stays empty. The fallback where neither an X server nor a portal serves.
class QtScreenCaptureBackend : public platform_screen_capture::ScreenCaptureBackend {
 public:
  QList<platform_screen_capture::WindowDescription> windows() const override { return {}; }
  std::optional<platform_screen_capture::WindowDescription> window(quint64) const override { return std::nullopt; }

  QImage grabScreen(QScreen* screen, const QRect& rect) override {
    if (!screen || rect.isEmpty()) {
      return {};
    }
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
  }

  QImage grabWindow(quint64 id) override {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || id == 0) {
      return {};
    }
    return screen->grabWindow(static_cast<WId>(id)).toImage();
  }
};

std::shared_ptr<platform_screen_capture::ScreenCaptureBackend> makeDefaultBackend() {
  const QString platformName = QGuiApplication::platformName();
  // Under Wayland only the desktop portal's screen cast shows other applications' pictures. The
  // session bus is asked only there.
  if (platformName == QLatin1String("wayland")) {
    if (auto portal = makePortalBackend(platformName, QDBusConnection::sessionBus())) return portal;
  }
  // The X server lists other applications' windows and shares its pictures through memory.
  if (platformName == QLatin1String("xcb")) {
    if (auto x11 = X11ScreenCaptureBackend::connect()) return x11;
  }
  return std::make_shared<QtScreenCaptureBackend>();
}

QMutex& backendMutex() {
  static QMutex mutex;
  return mutex;
}

std::shared_ptr<platform_screen_capture::ScreenCaptureBackend>& currentBackend() {
  static std::shared_ptr<platform_screen_capture::ScreenCaptureBackend> backend;
  return backend;
}

std::function<QString()>& currentChosenWindowTitle() {
  static std::function<QString()> title;
  return title;
}

}  // namespace platform_screen_capture_impl

namespace platform_screen_capture {

std::shared_ptr<ScreenCaptureBackend> ScreenCaptureBackend::backend() {
  QMutexLocker lock(&platform_screen_capture_impl::backendMutex());
  auto& backend = platform_screen_capture_impl::currentBackend();
  if (!backend) {
    backend = platform_screen_capture_impl::makeDefaultBackend();
  }
  return backend;
}

void ScreenCaptureBackend::setBackend(std::shared_ptr<ScreenCaptureBackend> backend) {
  QMutexLocker lock(&platform_screen_capture_impl::backendMutex());
  platform_screen_capture_impl::currentBackend() = std::move(backend);
}

QString ScreenCaptureBackend::chosenWindowTitle() {
  std::function<QString()> title;
  {
    QMutexLocker lock(&platform_screen_capture_impl::backendMutex());
    title = platform_screen_capture_impl::currentChosenWindowTitle();
  }
  return title ? title() : QString();
}

void ScreenCaptureBackend::setChosenWindowTitle(std::function<QString()> title) {
  QMutexLocker lock(&platform_screen_capture_impl::backendMutex());
  platform_screen_capture_impl::currentChosenWindowTitle() = std::move(title);
}

}  // namespace platform_screen_capture
