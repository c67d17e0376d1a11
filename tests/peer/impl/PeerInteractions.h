#pragma once
// The changes clients make and the peer announces: text messages posted, edited and deleted (an
// event to every member of the room, the author included), read marks, typing broadcasts relayed
// to the room's other members, presence (a user's first connection logging in and the last one
// going are changes too), user pictures, the basic permissions, sessions, and rooms and
// memberships (followed by a data-sync-required event to everyone concerned). The same operations
// serve the requests of connected clients and the test's changes "from another client".
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

#include "core/prime/FlatSet.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/PresenceStatus.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"

class NetworkMessage;
class PeerLink;
class PeerStore;
class UserPicture;

namespace peer_impl {

class PeerReplies;
class SessionTable;

class PeerInteractions {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message)>;
  using OnlineCheck = std::function<bool(qint64 userId)>;

  PeerInteractions(PeerStore* store, PeerReplies* replies, SessionTable* sessions, Sender sender,
                   OnlineCheck isOnline);

  QList<std::pair<short, Handler>> handlers();

  // --- Changes, each announced to whom it concerns ---
  // The null message when the room does not exist, the author is no member, or the parent is no
  // message of the room.
  TextMessage postTextMessage(qint64 authorUserId, qint64 roomId, qint64 parentTextMessageId, const QString& text,
                              const QByteArray& properties = QByteArray(),
                              const TextMessageType& textMessageType = TextMessageType::Regular,
                              const TextMarkupType& textMarkupType = TextMarkupType::TextPlain);
  TextMessage editTextMessage(qint64 textMessageId, const QString& text);
  // The start and length of a meeting message; the null message when there is no such meeting.
  TextMessage changeMeetingDateTimeDuration(qint64 textMessageId, const DateTimeDuration& dateTimeDuration);
  // Issue fields and priority as another client changes them; the null message when it is gone.
  TextMessage changeTextMessageProperties(qint64 textMessageId,
                                          const std::function<void(TextMessageProperties*)>& change);
  // The message, its comments and attachments; one deleted event per message.
  bool deleteTextMessage(qint64 textMessageId);
  // Read marks of the user on messages of its rooms; each changed message is announced updated.
  int markRead(qint64 userId, const QList<long long>& textMessageIds, const QList<long long>& readTimestamps);
  // To every member of the room but the typist, who knows already.
  bool relayTyping(qint64 userId, qint64 roomId, bool isTyping, qint64 editingTextMessageId);
  // To everyone who shares a room with the user.
  void changePresenceStatus(qint64 userId, const PresenceStatus& status);
  // The user's first connection logged in, or the last one went: announced like a chosen status,
  // to the others. A status chosen by hand ends with the last connection.
  void changeOnline(qint64 userId, bool isOnline);
  // The current status: the one set, else Available while connected and Offline otherwise.
  PresenceStatus presenceStatus(qint64 userId) const;
  UserPicture changeUserPicture(qint64 userId, const QByteArray& imageData);
  // Every connected user is told to synchronise; the users named get it whether or not they
  // would otherwise.
  void announceDataSyncRequired(const FlatSet<qint64>& userIds);
  void addMember(qint64 roomId, qint64 userId);
  void removeMember(qint64 roomId, qint64 userId);
  void renameRoom(qint64 roomId, const QString& roomName);
  bool deleteRoom(qint64 roomId);

 private:
  void sendToMembers(qint64 roomId, const NetworkMessage& message, qint64 exceptUserId = -1);
  void announcePresenceStatus(qint64 userId, const PresenceStatus& status, qint64 exceptUserId = -1);
  // A new message with a fresh id, not stored yet; null when it cannot be posted.
  TextMessage newTextMessage(qint64 authorUserId, qint64 roomId, qint64 parentTextMessageId, const QString& text,
                             const QByteArray& properties, const TextMessageType& textMessageType,
                             const TextMarkupType& textMarkupType);
  void storeAndAnnounceCreated(const TextMessage& textMessage);
  qint64 nextModifiedTime(qint64 previous) const;

  void createTextMessage(PeerLink& link, const NetworkMessage& message);
  void updateTextMessage(PeerLink& link, const NetworkMessage& message);
  void setMeetingDateTimeDuration(PeerLink& link, const NetworkMessage& message);
  void setTextMessageUserReaction(PeerLink& link, const NetworkMessage& message);
  void deleteTextMessageRequest(PeerLink& link, const NetworkMessage& message);
  void setTextMessageType(PeerLink& link, const NetworkMessage& message);
  // Issue status, type, assignees and priority: the author, an assignee, a moderator, an admin, or
  // anyone the room's basic permissions let change unrelated issues.
  void setIssueStatus(PeerLink& link, const NetworkMessage& message);
  void setIssueType(PeerLink& link, const NetworkMessage& message);
  void setIssueAssignees(PeerLink& link, const NetworkMessage& message);
  void setTextMessagePriority(PeerLink& link, const NetworkMessage& message);
  // The error to answer a change of the message's issue fields with; empty when it may be done.
  QString issueChangeError(const PeerLink& link, const TextMessage& stored, bool needsIssue) const;
  void clearChatHistory(PeerLink& link, const NetworkMessage& message);
  void setReadTimestamps(PeerLink& link, const NetworkMessage& message);
  void typing(PeerLink& link, const NetworkMessage& message);
  void presenceStatuses(PeerLink& link, const NetworkMessage& message);
  void setPresenceStatus(PeerLink& link, const NetworkMessage& message);
  void setUserPicture(PeerLink& link, const NetworkMessage& message);
  void userSessionInfos(PeerLink& link, const NetworkMessage& message);
  void basicPermissions(PeerLink& link, const NetworkMessage& message);
  void createPublicRoom(PeerLink& link, const NetworkMessage& message);
  void createPrivateRoom(PeerLink& link, const NetworkMessage& message);
  void renamePublicRoom(PeerLink& link, const NetworkMessage& message);
  void deleteRoomRequest(PeerLink& link, const NetworkMessage& message);
  void addUserToPublicRoom(PeerLink& link, const NetworkMessage& message);
  void removeUserFromPublicRoom(PeerLink& link, const NetworkMessage& message);
  void setRoomArchived(PeerLink& link, const NetworkMessage& message);
  void setRoomPinned(PeerLink& link, const NetworkMessage& message);
  void setRoomNotificationsMuted(PeerLink& link, const NetworkMessage& message);
  void clonePublicRoom(PeerLink& link, const NetworkMessage& message);
  void setPublicRoomModerator(PeerLink& link, const NetworkMessage& message);
  // The auto-add, self-add and self-remove switches of a room.
  void setRoomSwitch(PeerLink& link, const NetworkMessage& message);
  bool mayModerate(qint64 userId, qint64 roomId) const;
  // A flag of the requester's own membership; an error when it is no member.
  template <typename Response, typename Change>
  void changeMyMembership(PeerLink& link, int requestId, qint64 roomId, Change change);

  PeerStore* m_store;
  PeerReplies* m_replies;
  SessionTable* m_sessions;
  Sender m_sender;
  OnlineCheck m_isOnline;
};

}  // namespace peer_impl
