#pragma once
// Before the comparison of text messages: every room without a single local message gets its 50
// newest messages with their attachments, one room at a time; the next room is asked for while an
// answer is written wherever writing it cannot change which room that is.
#include <QList>
#include <QObject>

class ControllerNeeds;
class LatestTextMessagesInRoomResponse;
class NetworkMessage;
class TextMessageSet;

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
  bool holdsTextMessages(qint64 roomId) const;
  void request(qint64 roomId);
  // Asks for the next room without a local message if writing the answer cannot change which room
  // that is; true when it asked.
  bool requestNextRoomBeforeWriting(const TextMessageSet& answer);

  ControllerNeeds* m_needs;
  QList<qint64> m_roomIds;
  int m_requestId = -1;
};

}  // namespace controller_impl
