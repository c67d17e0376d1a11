#pragma once
// Before the comparison of text messages: every room without a single local message gets its 50
// newest messages with their attachments, one room per turn of the event loop.
#include <QList>
#include <QObject>

class ControllerNeeds;
class LatestTextMessagesInRoomResponse;
class NetworkMessage;

namespace controller_impl {

class LatestTextMessagesGetter : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaxTextMessagesPerRoom = 50;

  LatestTextMessagesGetter(ControllerNeeds* needs, QObject* parent);

  void startAndDeleteLater();

 signals:
  void finished();

 public slots:
  void handleNextRoom();
  void onNetworkMessage(const NetworkMessage& message);
  void handle(const LatestTextMessagesInRoomResponse& response);

 private:
  ControllerNeeds* m_needs;
  QList<qint64> m_roomIds;
  int m_requestId = -1;
};

}  // namespace controller_impl
