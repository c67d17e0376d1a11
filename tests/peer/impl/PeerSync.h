#pragma once
// The server side of synchronisation: the users-to-rooms chart, users and rooms by id, the text
// message and attachment checksums, pages, id-to-last-modified maps and records, the latest
// messages of a room, a room's history pages, and the user picture digest and pictures. Every
// answer covers only what the requesting user may see: its rooms, and the users of its chart.
#include <QList>

#include <functional>
#include <utility>

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerReplies;

class PeerSync {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;

  // The most ids one request of users, rooms, messages or attachments is answered for.
  static constexpr int MaxIdsPerRequest = 100;

  PeerSync(PeerStore* store, PeerReplies* replies) : m_store(store), m_replies(replies) {}

  // Each request type served here with its handler.
  QList<std::pair<short, Handler>> handlers();

 private:
  void usersToRoomsChart(PeerLink& link, const NetworkMessage& message);
  void usersByUserIds(PeerLink& link, const NetworkMessage& message);
  void roomsByRoomIds(PeerLink& link, const NetworkMessage& message);
  void textMessageSummaryChecksums(PeerLink& link, const NetworkMessage& message);
  void textMessagePages(PeerLink& link, const NetworkMessage& message);
  void textMessageIdToLastModified(PeerLink& link, const NetworkMessage& message);
  void textMessages(PeerLink& link, const NetworkMessage& message);
  void latestTextMessagesInRoom(PeerLink& link, const NetworkMessage& message);
  void textMessagesInRoom(PeerLink& link, const NetworkMessage& message);
  void attachmentSummaryChecksums(PeerLink& link, const NetworkMessage& message);
  void attachmentPages(PeerLink& link, const NetworkMessage& message);
  void attachmentIdToLastModified(PeerLink& link, const NetworkMessage& message);
  void attachments(PeerLink& link, const NetworkMessage& message);
  void userPicturesChecksum(PeerLink& link, const NetworkMessage& message);
  void userPicture(PeerLink& link, const NetworkMessage& message);

  PeerStore* m_store;
  PeerReplies* m_replies;
};

}  // namespace peer_impl
