#pragma once
// The peer's data, in memory: users with their pictures, rooms, memberships, text messages,
// attachments, presence statuses and the basic permissions. Tests seed it directly (nothing is
// announced); the peer's exchanges read and change it and announce what they change.
//
// The views the synchronisation exchanges need (the chart of one user, a room's id-to-last-modified
// maps, the picture digest) are computed here with the model's own types, so they agree byte for
// byte with what a client computes over the same data. A room's text message map is kept current
// by every write, and its pages and summary are remembered until the room's next write: a client
// asks for them after every batch it fetches, and recomputing the whole store for each question
// would make the peer, not the client, what a benchmark of synchronisation measures.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

#include "core/prime/FlatSet.h"
#include "model_types/Attachment.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PresenceStatus.h"
#include "model_types/Room.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"

class PeerStore {
 public:
  using Clock = std::function<qint64()>;

  PeerStore();

  // The time stamps of everything the peer creates or changes (the shared UtcClock by default).
  void setClock(Clock clock);
  qint64 now() const;
  // A fresh id, above every id stored so far (users, rooms, messages and attachments share one
  // sequence, so an id names one thing).
  qint64 nextId();

  // --- Users ---
  // Replaces a user of the same id. The stored record never carries a password hash: the peer
  // checks passwords against its accounts and hands no hash to any client.
  void putUser(const User& user);
  // A user created and changed now.
  User addUser(qint64 userId, const QString& userName, bool isAdmin = false);
  bool hasUser(qint64 userId) const { return m_users.contains(userId); }
  // The null user when there is none.
  User user(qint64 userId) const { return m_users.value(userId); }
  QList<User> users() const { return m_users.values(); }
  // The user with the pictures and memberships.
  bool removeUser(qint64 userId);

  void putUserPicture(const UserPicture& picture);
  // A picture of these image bytes, created or changed now.
  UserPicture setUserPicture(qint64 userId, const QByteArray& imageData);
  UserPicture userPicture(qint64 userId) const { return m_pictures.value(userId); }
  bool removeUserPicture(qint64 userId) { return m_pictures.remove(userId) > 0; }
  // The web API access token last issued for the user; empty when none was.
  void setWebApiAccessToken(qint64 userId, const QByteArray& token) { m_webApiAccessTokens.insert(userId, token); }
  QByteArray webApiAccessToken(qint64 userId) const { return m_webApiAccessTokens.value(userId); }
  // SHA-1 over (user id, picture last-modified) of each listed user that has a picture, ascending,
  // 8 bytes each little-endian: the digest the client computes over its own pictures.
  QByteArray userPicturesChecksum(const FlatSet<qint64>& userIds) const;

  // --- Rooms and memberships ---
  void putRoom(const Room& room);
  // A room created and changed now, with these members.
  Room addRoom(qint64 roomId, const QString& roomName, bool isPublic, const QList<qint64>& memberUserIds);
  bool hasRoom(qint64 roomId) const { return m_rooms.contains(roomId); }
  Room room(qint64 roomId) const { return m_rooms.value(roomId); }
  QList<Room> rooms() const { return m_rooms.values(); }
  // Sets the room's last-modified time to now (a rename, a flag).
  void touchRoom(qint64 roomId);
  // The room with its memberships, messages and attachments.
  bool removeRoom(qint64 roomId);

  void putMembership(const UserToRoomRelation& relation);
  bool removeMembership(qint64 userId, qint64 roomId);
  bool isMember(qint64 userId, qint64 roomId) const;
  // The null membership when there is none.
  UserToRoomRelation membership(qint64 userId, qint64 roomId) const;
  FlatSet<qint64> memberIds(qint64 roomId) const;
  FlatSet<qint64> roomIdsOfUser(qint64 userId) const;
  UserToRoomRelationSet membershipsOfRooms(const FlatSet<qint64>& roomIds) const;
  // Every user who shares a room with the user, the user included.
  FlatSet<qint64> mutualRoomUserIds(qint64 userId) const;

  // --- Text messages ---
  // Replaces a message of the same id.
  void putTextMessage(const TextMessage& textMessage);
  // count Regular plain-text messages by the author, created (and last changed) at
  // firstCreatedUtcMillis, then every stepMillis later, each read by its author when it was
  // created; their ids ascending.
  QList<qint64> addTextMessages(qint64 roomId, qint64 authorUserId, int count, qint64 firstCreatedUtcMillis,
                                qint64 stepMillis = 1000, const QString& textPrefix = QStringLiteral("Message"));
  bool hasTextMessage(qint64 textMessageId) const { return m_roomOfMessage.contains(textMessageId); }
  TextMessage textMessage(qint64 textMessageId) const;
  // Ascending id.
  QList<TextMessage> textMessagesOfRoom(qint64 roomId) const;
  // The message with its attachments.
  bool removeTextMessage(qint64 textMessageId);
  int textMessageCount() const { return int(m_roomOfMessage.size()); }
  FlatSet<qint64> authorIdsInRoom(qint64 roomId) const;

  // --- Attachments ---
  void putAttachment(const Attachment& attachment);
  bool hasAttachment(qint64 attachmentId) const { return m_attachments.contains(attachmentId); }
  Attachment attachment(qint64 attachmentId) const { return m_attachments.value(attachmentId); }
  // Ascending id.
  QList<Attachment> attachmentsOfRoom(qint64 roomId) const;
  QList<Attachment> attachmentsOfTextMessages(const FlatSet<qint64>& textMessageIds) const;
  bool removeAttachment(qint64 attachmentId);

  // --- Presence and permissions ---
  void setPresenceStatus(qint64 userId, const PresenceStatus& status) { m_presence.insert(userId, status); }
  // Undefined when none was set.
  PresenceStatus presenceStatus(qint64 userId) const { return m_presence.value(userId, PresenceStatus::Undefined); }
  void setBasicGlobalPermissions(const GlobalPermissions& permissions) { m_basicGlobal = permissions; }
  GlobalPermissions basicGlobalPermissions() const { return m_basicGlobal; }
  void setBasicPublicRoomPermissions(const RoomPermissions& permissions) { m_basicPublicRoom = permissions; }
  RoomPermissions basicPublicRoomPermissions() const { return m_basicPublicRoom; }
  void setBasicPrivateRoomPermissions(const RoomPermissions& permissions) { m_basicPrivateRoom = permissions; }
  RoomPermissions basicPrivateRoomPermissions() const { return m_basicPrivateRoom; }

  // --- What synchronisation compares ---
  // The users a user may see: every user for an administrator; otherwise the members of the
  // user's rooms and whoever wrote in them; the user itself always, when stored.
  FlatSet<qint64> visibleUserIds(qint64 userId) const;
  // The server's chart for the user: the visible users, the user's rooms and their memberships.
  UsersToRoomsChart chartFor(qint64 userId) const;
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) const;
  // The room's pages and summary checksum as TextMessageSyncRules computes them from the map above.
  EntityPageList textMessagePages(qint64 roomId, int textMessagesPerPage) const;
  QByteArray textMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage) const;
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) const;
  // The room's attachment map cut into pages, and their summary checksum.
  EntityPageList attachmentPages(qint64 roomId, int attachmentsPerPage) const;
  QByteArray attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) const;

 private:
  void noteId(qint64 id);
  // Keeps the room's map in step with a message that entered it or changed in it, or left it.
  void noteTextMessageStored(const TextMessage& textMessage);
  void noteTextMessageRemoved(qint64 roomId, qint64 textMessageId);
  void noteAuthorGone(qint64 roomId, qint64 userId);

  struct RoomPages {
    EntityPageList pages;
    QByteArray summaryChecksum;
  };
  const RoomPages& roomPages(qint64 roomId, int textMessagesPerPage) const;
  const RoomPages& attachmentRoomPages(qint64 roomId, int attachmentsPerPage) const;
  // Keeps the rooms' attachment maps in step with an attachment that is stored or leaves.
  void noteAttachmentStored(const Attachment& attachment);
  void noteAttachmentRemoved(const Attachment& attachment);

  Clock m_clock;
  qint64 m_nextId = 1000;
  QMap<qint64, User> m_users;
  QMap<qint64, UserPicture> m_pictures;
  QHash<qint64, QByteArray> m_webApiAccessTokens;
  QMap<qint64, Room> m_rooms;
  // Keyed by (user id, room id), the order memberships travel in.
  QMap<std::pair<qint64, qint64>, UserToRoomRelation> m_memberships;
  // The same memberships' user ids by room.
  QHash<qint64, FlatSet<qint64>> m_memberIdsByRoom;
  QHash<qint64, QMap<qint64, TextMessage>> m_messagesByRoom;
  QHash<qint64, qint64> m_roomOfMessage;
  // How many messages of each room each user wrote.
  QHash<qint64, QHash<qint64, int>> m_authorMessageCountsByRoom;
  QHash<qint64, EntityIdToLastModifiedMap> m_textMessageIdToLastModifiedByRoom;
  // Per room and page size; a room's entry goes with any write of its messages.
  mutable QHash<qint64, QHash<int, RoomPages>> m_textMessagePagesByRoom;
  QMap<qint64, Attachment> m_attachments;
  // Kept as the messages' are: synchronisation asks for them after every batch it stores.
  QHash<qint64, EntityIdToLastModifiedMap> m_attachmentIdToLastModifiedByRoom;
  mutable QHash<qint64, QHash<int, RoomPages>> m_attachmentPagesByRoom;
  QHash<qint64, PresenceStatus> m_presence;
  GlobalPermissions m_basicGlobal;
  RoomPermissions m_basicPublicRoom;
  RoomPermissions m_basicPrivateRoom;
};
