#pragma once
// What the remote input handler asks of its host, the sharing control.
#include <QObject>
#include <QRect>

class RemoteInputHandlerNeeds : public QObject {
  Q_OBJECT

 public:
  explicit RemoteInputHandlerNeeds(QObject* parent) : QObject(parent) {}
  // The shared area on the desktop in global logical coordinates.
  virtual QRect screenCaptureRect() const = 0;

 signals:
  void screenSharingEnabledChanged(bool isScreenSharingEnabled);
  void draggingOrResizingStateChanged(bool isInDraggingOrResizingState);
};
