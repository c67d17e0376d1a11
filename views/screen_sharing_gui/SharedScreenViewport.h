#pragma once
// Shows another user's shared screen with the sharer's mouse pointer, and, while the sharer lets
// this viewer control it, turns local mouse, wheel and key input into events for the sharer.
#include <QImage>
#include <QWidget>

class RemoteViewerInputEvent;
struct ScreenCaptureFrame;

class SharedScreenViewport : public QWidget {
  Q_OBJECT

 public:
  static SharedScreenViewport* createImpl(qint64 viewerUserId, QWidget* parent);

  virtual const QImage& viewPortImage() const = 0;
  virtual bool isRemoteControlEnabled() const = 0;

 public slots:
  virtual void onScreenCaptureFrameReady(const ScreenCaptureFrame& frame) = 0;
  virtual void setRemoteControlEnabled(bool isEnabled) = 0;

 signals:
  void viewerInputEvent(const RemoteViewerInputEvent& event);

 protected:
  explicit SharedScreenViewport(QWidget* parent) : QWidget(parent) {}
};
