/*
 * Works out the desktop rectangle, dpi and pixel ratio of whatever is to be captured.
 * fromCaptureTarget() picks the lookup by the target's type, and stored screen pointers go through
 * liveScreen() before they are used. A lookup that fails returns an info whose isValid() is false,
 * so callers test that.
 */
#include "views/screen_capture/impl/CaptureTargetInfo.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include <atomic>
#include <cmath>

#include "platform/screen_capture/ScreenCaptureBackend.h"
#include "views/screen_capture/CaptureBackend.h"
#include "views/screen_capture/ScreenCaptureTarget.h"

namespace screen_capture_impl {

namespace {

// Read by capturers on any thread.
std::atomic<QScreen*> g_unpluggedScreenForTesting{nullptr};

}  // namespace

QScreen* liveScreen(QScreen* screen) {
  // contains() compares addresses only, so a pointer to a deleted screen is not dereferenced here.
  if (!screen || screen == g_unpluggedScreenForTesting.load() || !QGuiApplication::screens().contains(screen)) {
    return nullptr;
  }
  return screen;
}

UnpluggedScreenForTesting::UnpluggedScreenForTesting(QScreen* screen) {
  // The destructor stores null, not an earlier value, so a second object would end the first one's
  // effect; debug builds stop here instead.
  Q_ASSERT(!g_unpluggedScreenForTesting.load());
  g_unpluggedScreenForTesting.store(screen);
}

UnpluggedScreenForTesting::~UnpluggedScreenForTesting() {
  g_unpluggedScreenForTesting.store(nullptr);
}

CaptureTargetInfo CaptureTargetInfo::fromCaptureTarget(const ScreenCaptureTarget& target) {
  switch (target.type()) {
    case ScreenCaptureTarget::WindowId:
      return fromWindowId(static_cast<WId>(target.windowId()));
    case ScreenCaptureTarget::Screen:
      return fromScreen(target.screen());
    case ScreenCaptureTarget::ScreenSubRect: {
      const QRect rect = target.screenSubRect();
      // The centre decides the screen. A rectangle at x 1800 and 400 wide has its centre at (1800
      // + 2199) / 2 = 1999, so beside a screen 1920 wide it takes the right-hand neighbour's
      // values.
      QScreen* screen = QGuiApplication::screenAt(QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
      if (!screen) {
        screen = QGuiApplication::primaryScreen();
      }
      if (!screen) {
        // Zero dpi and ratio make the info invalid, but the rectangle is kept and
        // currentScreenGeometry() still returns it.
        return CaptureTargetInfo(rect, 0, 0.0);
      }
      return CaptureTargetInfo(rect, int(screen->logicalDotsPerInchY()), screen->devicePixelRatio());
    }
    case ScreenCaptureTarget::Null:
      break;
  }
  return {};
}

CaptureTargetInfo CaptureTargetInfo::fromScreen(QScreen* screen) {
  screen = liveScreen(screen);
  if (!screen) {
    return {};
  }
  return CaptureTargetInfo(screen->geometry(), int(screen->logicalDotsPerInchY()), screen->devicePixelRatio());
}

CaptureTargetInfo CaptureTargetInfo::fromWindow(QWindow* window) {
  if (!window) {
    return {};
  }
  QScreen* screen = window->screen();
  // A window without a screen gets dpi 0, which makes the info invalid.
  return CaptureTargetInfo(window->frameGeometry(), screen ? int(screen->logicalDotsPerInchY()) : 0, window->devicePixelRatio());
}

CaptureTargetInfo CaptureTargetInfo::fromWindowId(WId id) {
  const auto description = screen_capture::captureBackend()->window(id);
  if (!description) {
    qCritical() << "Failed to fetch window infos with window ids array";
    return {};
  }
  // A window that straddles screens takes the first screen it meets.
  QScreen* screen = nullptr;
  for (QScreen* candidate : QGuiApplication::screens()) {
    if (candidate->geometry().intersects(description->bounds)) {
      screen = candidate;
      break;
    }
  }
  if (!screen) {
    qCritical() << "Failed to fetch display id";
    return {};
  }
  const QRect rect = description->bounds;
  const double dpr = screen->devicePixelRatio();
  if (!rect.isValid() || qFuzzyCompare(dpr, 0.0)) {
    return {};
  }
  return CaptureTargetInfo(rect, 72, dpr);
}

CaptureTargetInfo CaptureTargetInfo::fromImage(const QImage& image) {
  const double dpr = image.devicePixelRatio();
  // Device pixels become logical ones, rounded up so that a partial pixel is covered: 101 pixels
  // at ratio 2.0 give 50.5, hence 51.
  return CaptureTargetInfo(QRect(0, 0, int(std::ceil(image.width() / dpr)), int(std::ceil(image.height() / dpr))), 72, dpr);
}

QDebug operator<<(QDebug debug, const CaptureTargetInfo& info) {
  QDebugStateSaver saver(debug);
  debug.nospace();
  if (!info.isValid()) {
    debug << "CapturedWindowInfo(invalid)";
    return debug;
  }
  // The ratio is streamed as a plain char pointer because QDebug puts quotation marks around a
  // QString.
  debug << "CapturedWindowInfo(frameGeometry=" << info.frameGeometry << ", dpi=" << info.dpi
        << ", dpr=" << QString::number(info.dpr, 'f', 2).toUtf8().constData() << ")";
  return debug;
}

}  // namespace screen_capture_impl
