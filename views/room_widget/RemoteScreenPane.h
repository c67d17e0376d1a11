#pragma once
// The view of a screen that another member of the room shares. The room's tabs make one per
// publisher when the publisher's first frame arrives, through RoomWidgetSlots; the pane then takes
// the frames itself.
#include <QWidget>

class NetworkMessage;

class RemoteScreenPane : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual qint64 screenPublisherUserId() const = 0;

 public slots:
  virtual void onNetworkMessage(const NetworkMessage& message) = 0;

 signals:
  // No frame came for too long: the tab goes.
  void timeout(RemoteScreenPane* pane);
};
