#pragma once
// Turns a capture target into frames, at most one every 50 ms, on the GUI thread.
#include <QObject>

#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_capture/ScreenCaptureTarget.h"

class ScreenCaptureFrameProducer : public QObject {
  Q_OBJECT

 public:
  enum State : int { Stopped = 0, Running = 1, Paused = 2 };
  Q_ENUM(State)
  enum CaptureTargetType : int { None = 0, ScreenRect = 1, ScreenOrWindow = 2 };
  Q_ENUM(CaptureTargetType)
  // Where the desktop lets the user choose what is captured (the Wayland portal's dialog), why it
  // stopped the capture.
  enum DesktopStop : int { RefusedByDesktop = 1, EndedByDesktop = 2 };
  Q_ENUM(DesktopStop)

  using QObject::QObject;

  virtual State state() const = 0;
  virtual CaptureTargetType currentCaptureTargetType() const = 0;

  bool isRunning() const { return state() == Running; }
  bool isPaused() const { return state() == Paused; }

  static ScreenCaptureFrameProducer* createImpl(QObject* parent);

 public slots:
  virtual void start() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual void setScreenCaptureTarget(const ScreenCaptureTarget& captureTarget) = 0;

 signals:
  void stateChanged(ScreenCaptureFrameProducer::State state);
  void screenCaptureFrameReady(const ScreenCaptureFrame& screenCaptureFrame);
  // Just before the stateChanged(Stopped) of a capture that the desktop refused (its dialog
  // cancelled or refused) or ended: no picture would ever come.
  void stoppedByDesktop(ScreenCaptureFrameProducer::DesktopStop reason);
};
