#pragma once
// A source of timed screenshots of one capture target.
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QRect>

#include "platform/screen_capture/DesktopCaptureEnd.h"
#include "views/screen_capture/ScreenCaptureTarget.h"

namespace screen_capture_impl {

struct Screenshot {
  Screenshot() = default;
  Screenshot(const QImage& image, const QPoint& pos, int dpi) : image(image), pos(pos), dpi(dpi) {}

  QImage image;
  // Top-left corner of the captured area in global logical coordinates.
  QPoint pos;
  int dpi = 0;

  QRect grabRect() const { return QRect(pos, image.size()); }
};

class ScreenshotGeneratorBase : public QObject {
  Q_OBJECT

 public:
  enum State : int { Stopped = 0, Running = 1, Paused = 2 };
  Q_ENUM(State)

  ScreenshotGeneratorBase(const ScreenCaptureTarget& target, QObject* parent) : QObject(parent), m_target(target) {}

  State state() const { return m_state; }
  const ScreenCaptureTarget& target() const { return m_target; }

 public slots:
  virtual void start() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;

 signals:
  void stateChanged(screen_capture_impl::ScreenshotGeneratorBase::State state);
  void screenshotReady(const screen_capture_impl::Screenshot& screenshot);
  void errorOccured(int error, const QString& errorMessage);
  // The desktop refused or ended this capture (never None); the generator stops right after.
  void endedByDesktop(platform_screen_capture::DesktopCaptureEnd end);

 protected:
  void setState(State state);
  // For a generator that got no picture: when the desktop has refused or ended the capture, says
  // so, stops and gives true; waiting would never bring a picture.
  bool stopIfEndedByDesktop();
  void setTarget(const ScreenCaptureTarget& target) { m_target = target; }

 private:
  State m_state = Stopped;
  ScreenCaptureTarget m_target;
};

}  // namespace screen_capture_impl

Q_DECLARE_METATYPE(screen_capture_impl::Screenshot)
