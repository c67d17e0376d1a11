#pragma once
// A source of timed screenshots of one capture target.
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QRect>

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

 protected:
  void setState(State state);
  void setTarget(const ScreenCaptureTarget& target) { m_target = target; }

 private:
  State m_state = Stopped;
  ScreenCaptureTarget m_target;
};

}  // namespace screen_capture_impl

Q_DECLARE_METATYPE(screen_capture_impl::Screenshot)
