/*
 * Produces timed screenshots in two ways: the capturer asks the backend for a whole screen or
 * window on each tick, and the grabber stitches a desktop rectangle from the screens it meets.
 * Both keep their state in the base class, and a tick does nothing unless that state is Running.
 * When a tick yields no picture, the backend is asked whether the desktop ended the capture; if
 * so, that is announced and the generator stops. A target found to be no longer valid is reported
 * as an error, followed by a stop.
 */
#include "views/screen_capture/impl/ScreenshotGenerators.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "platform/screen_capture/ScreenCaptureBackend.h"
#include "views/screen_capture/CaptureBackend.h"
#include "views/screen_capture/impl/CaptureTargetInfo.h"

namespace screen_capture_impl {

// Setting the same state again is silent, so repeated stops send one signal. The field changes
// first, so listeners read the new value from state().
void ScreenshotGeneratorBase::setState(State state) {
  if (m_state == state) {
    return;
  }
  m_state = state;
  emit stateChanged(state);
}

bool ScreenshotGeneratorBase::stopIfEndedByDesktop() {
  const platform_screen_capture::DesktopCaptureEnd end = screen_capture::captureBackend()->desktopCaptureEnd();
  if (end == platform_screen_capture::DesktopCaptureEnd::None) {
    return false;
  }
  // Sent before stop(), so the reason precedes the state change. The generator is still used after
  // its listeners return, so a listener may get rid of it only with deleteLater().
  emit endedByDesktop(end);
  stop();
  return true;
}

MultimediaScreenCapturer::MultimediaScreenCapturer(const ScreenCaptureTarget& target, QObject* parent)
    : ScreenshotGeneratorBase(target, parent) {
  m_timer.setInterval(FrameIntervalMs);
  connect(&m_timer, &QTimer::timeout, this, &MultimediaScreenCapturer::emitNextScreenshot);
  // For other target types m_hasSource stays false, which makes each tick return at once.
  if (target.type() != ScreenCaptureTarget::WindowId && target.type() != ScreenCaptureTarget::Screen) {
    qCritical() << "Bad capture target type:" << int(target.type());
    return;
  }
  m_hasSource = true;
}

MultimediaScreenCapturer::~MultimediaScreenCapturer() {
  m_timer.stop();
}

void MultimediaScreenCapturer::start() {
  // Checked at each start, also when resuming, because a window can vanish after the target was
  // made.
  if (!target().isValid()) {
    onCaptureError(WindowGoneError, "Window is not valid anymore");
    return;
  }
  setState(Running);
  m_timer.start();
}

void MultimediaScreenCapturer::pause() {
  if (state() != Running) {
    return;
  }
  m_timer.stop();
  setState(Paused);
}

void MultimediaScreenCapturer::stop() {
  setState(Stopped);
  m_timer.stop();
}

void MultimediaScreenCapturer::onCaptureError(int error, const QString& message) {
  if (target().isValid()) {
    return;  // a passing failure: the next tick grabs again
  }
  // A window that the desktop chose for the capture goes with the desktop's end of it.
  const platform_screen_capture::DesktopCaptureEnd end = screen_capture::captureBackend()->desktopCaptureEnd();
  if (end != platform_screen_capture::DesktopCaptureEnd::None) {
    emit endedByDesktop(end);
  }
  emit errorOccured(error, message);
  stop();
}

void MultimediaScreenCapturer::emitNextScreenshot() {
  if (state() != Running || !m_hasSource) {
    return;
  }
  // Made anew on every tick, so that a moved or resized window or a changed scale is followed.
  const CaptureTargetInfo info = CaptureTargetInfo::fromCaptureTarget(target());
  if (!info.isValid()) {
    onCaptureError(WindowGoneError, "Window is not valid anymore");
    return;
  }
  auto backend = screen_capture::captureBackend();
  QImage image;
  if (target().type() == ScreenCaptureTarget::Screen) {
    // The backend takes a rectangle relative to the screen's own corner, hence the origin (0, 0)
    // even for a screen placed elsewhere on the desktop.
    image = backend->grabScreen(target().screen(), QRect(QPoint(0, 0), info.frameGeometry.size()));
  } else {
    image = backend->grabWindow(target().windowId());
  }
  if (image.isNull()) {
    stopIfEndedByDesktop();  // else no picture yet: the desktop may still be asking the user
    return;
  }
  // Rounded up so that a partly covered pixel still has room: 1001x601 at scale 1.5 is
  // 1501.5x901.5 and becomes 1502x902.
  const QSize expected(int(std::ceil(info.frameGeometry.width() * info.dpr)), int(std::ceil(info.frameGeometry.height() * info.dpr)));
  // At ratio 1 the painter below copies pixel for pixel; with a higher ratio it would draw the
  // image smaller.
  image.setDevicePixelRatio(1.0);
  if (image.size() != expected) {
    // A smaller picture is padded with black at its right and bottom, a larger one is cut there.
    QImage fitted(expected, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::black);
    QPainter painter(&fitted);
    // Source mode copies the pixels with their alpha instead of blending them over the black fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    painter.end();
    image = fitted;
  }
  // The real scale is put back last, on either image, since receivers divide by it to get the
  // logical size.
  image.setDevicePixelRatio(info.dpr);
  emit screenshotReady(Screenshot(image, info.frameGeometry.topLeft(), info.dpi));
}

ScreenGrabber::ScreenGrabber(const ScreenCaptureTarget& target, QObject* parent) : ScreenshotGeneratorBase(target, parent) {}

ScreenGrabber::~ScreenGrabber() = default;

void ScreenGrabber::setScreenSubRectToGrab(const QRect& rect) {
  setTarget(ScreenCaptureTarget(rect));
}

void ScreenGrabber::start() {
  if (state() == Running) {
    return;
  }
  // A timer exists only between start() and the next pause() or stop(), which destroy it; the
  // timer pointer may therefore be null.
  m_timer = std::make_unique<QTimer>();
  m_timer->setInterval(MultimediaScreenCapturer::FrameIntervalMs);
  connect(m_timer.get(), &QTimer::timeout, this, &ScreenGrabber::makeScreenshot);
  m_timer->start();
  setState(Running);
}

void ScreenGrabber::pause() {
  if (state() != Running) {
    return;
  }
  m_timer.reset();
  setState(Paused);
}

void ScreenGrabber::stop() {
  m_timer.reset();
  setState(Stopped);
}

void ScreenGrabber::makeScreenshot() {
  if (state() != Running) {
    return;
  }
  if (!target().isValid()) {
    emit errorOccured(InvalidRectError, "Invalid screen rect to grab");
    stop();
    return;
  }
  const Screenshot screenshot = ScreenshotMaker::makeScreenshot(target().screenSubRect());
  // A null picture that the desktop did not cause is still sent on, unlike in the capturer, so
  // receivers have to accept an empty screenshot.
  if (screenshot.image.isNull() && stopIfEndedByDesktop()) {
    return;
  }
  emit screenshotReady(screenshot);
}

Screenshot ScreenshotMaker::makeScreenshot(const QRect& rect) {
  QScreen* picked = nullptr;
  qint64 largestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->geometry().intersected(rect);
    // If a rectangle of 1000x500 has 300 columns on the left screen and 700 on the right, the
    // areas are 150000 and 350000 and the right one is picked. On a tie the screen listed first
    // stays. The 64-bit product avoids overflow.
    const qint64 area = qint64(shared.width()) * shared.height();
    if (area > largestArea) {
      largestArea = area;
      picked = screen;
    }
  }
  if (!picked) {
    picked = QGuiApplication::primaryScreen();
  }
  QImage image = makeDesktopImage(rect);
  if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied) {
    if (image.format() == QImage::Format_RGB32) {
      // RGB32 pixels are opaque, so they already are valid premultiplied ARGB and need no
      // conversion pass.
      image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
      image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
  }
  return Screenshot(image, rect.topLeft(), picked ? int(picked->logicalDotsPerInchY()) : 0);
}

// Works in two passes, because the size of the result depends on the largest scale among the
// screens that gave a picture: first grab the tiles, then paint them.
QImage ScreenshotMaker::makeDesktopImage(const QRect& rect) {
  struct Tile {
    QRect rect;
    QImage image;
  };
  QList<Tile> tiles;
  qreal maxScale = 1.0;
  auto backend = screen_capture::captureBackend();
  bool metAnyScreen = false;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect screenRect = screen->geometry();
    const QRect shared = screenRect.intersected(rect);
    if (shared.isEmpty()) {
      continue;
    }
    metAnyScreen = true;
    // With a screen at (1920, 0) and a rectangle of 400x300 at (1800, 100), the shared part starts
    // at (1920, 100). That is (0, 100) for the grab and (120, 0) for the tile's place in the
    // result.
    QImage image = backend->grabScreen(screen, shared.translated(-screenRect.topLeft()));
    if (image.isNull()) {
      qCritical() << "Screenshot is NULL";
      // One failed screen leaves its part black; if none succeeds, the result is null and the
      // caller can ask why.
      continue;
    }
    const qreal scale = screen->devicePixelRatio();
    image.setDevicePixelRatio(scale);
    tiles.append(Tile{shared.translated(-rect.topLeft()), image});
    maxScale = qMax(maxScale, scale);
  }
  if (!metAnyScreen) {
    qCritical() << "Failed to get screenshot";
    return {};
  }
  if (tiles.isEmpty()) {
    return {};
  }
  // A 400x300 rectangle with a largest scale of 2 gives 800x600 pixels. As the ratio is set on the
  // result, tiles are painted in logical coordinates, and those from screens of lower scale are
  // enlarged.
  QImage result(QSize(qRound(rect.width() * maxScale), qRound(rect.height() * maxScale)), QImage::Format_RGB32);
  result.fill(Qt::black);
  result.setDevicePixelRatio(maxScale);
  QPainter painter(&result);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const Tile& tile : tiles) {
    painter.drawImage(QRectF(tile.rect), tile.image);
  }
  painter.end();
  return result;
}

}  // namespace screen_capture_impl

#include "views/screen_capture/impl/moc_ScreenshotGeneratorBase.cpp"
#include "views/screen_capture/impl/moc_ScreenshotGenerators.cpp"
