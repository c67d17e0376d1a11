#pragma once
// The two screenshot generators: a whole screen or one window, and a rectangle of the desktop.
#include <QTimer>

#include <memory>

#include "views/screen_capture/impl/ScreenshotGeneratorBase.h"

namespace screen_capture_impl {

// Captures a screen or a window; a 50 ms timer turns the newest picture into a screenshot.
class MultimediaScreenCapturer : public ScreenshotGeneratorBase {
  Q_OBJECT

 public:
  static constexpr int FrameIntervalMs = 50;
  static constexpr int WindowGoneError = 5;

  MultimediaScreenCapturer(const ScreenCaptureTarget& target, QObject* parent);
  ~MultimediaScreenCapturer() override;

  bool isTimerActive() const { return m_timer.isActive(); }

 public slots:
  void start() override;
  void pause() override;
  void stop() override;
  // One timer tick; public so that tests drive time.
  void emitNextScreenshot();

 private:
  void onCaptureError(int error, const QString& message);

  QTimer m_timer;
  bool m_hasSource = false;
};

// Grabs a rectangle of the desktop every 50 ms, stitched from every screen it meets.
class ScreenGrabber : public ScreenshotGeneratorBase {
  Q_OBJECT

 public:
  static constexpr int InvalidRectError = 1;

  ScreenGrabber(const ScreenCaptureTarget& target, QObject* parent);
  ~ScreenGrabber() override;

  void setScreenSubRectToGrab(const QRect& rect);
  bool isTimerActive() const { return m_timer && m_timer->isActive(); }

 public slots:
  void start() override;
  void pause() override;
  void stop() override;
  // One timer tick; public so that tests drive time.
  void makeScreenshot();

 private:
  std::unique_ptr<QTimer> m_timer;
};

struct ScreenshotMaker {
  // The rectangle's picture with the dpi of the screen that shows most of it.
  static Screenshot makeScreenshot(const QRect& rect);
  // The rectangle's picture at the largest scale of the screens it meets; black where none is.
  static QImage makeDesktopImage(const QRect& rect);
};

}  // namespace screen_capture_impl
