#pragma once
// The viewer's side of a screen that another member shares in a room: one pane per publisher,
// made by the room's view on the publisher's first frame; the pane then takes the later frames
// from the network itself, and signals timeout when the frames stop coming.
#include "widgets/mscroll_area/MScrollArea.h"

class NetworkMessage;
class ViewContext;

class RemoteScreenPane : public MScrollArea {
  Q_OBJECT

 public:
  static RemoteScreenPane* createImpl(qint64 roomId, qint64 screenPublisherUserId, ViewContext* viewContext,
                                      QWidget* parent);

  virtual qint64 screenPublisherUserId() const = 0;

 public slots:
  virtual void onNetworkMessage(const NetworkMessage& message) = 0;

 signals:
  // No frame came for too long: the host drops the pane.
  void timeout(RemoteScreenPane* remoteScreenPane);

 protected:
  explicit RemoteScreenPane(QWidget* parent) : MScrollArea(nullptr, parent) {}
};
