/*
 * Keeps users, pictures, rooms, memberships, text messages and attachments in memory and derives
 * from them what synchronisation compares: id-to-last-modified maps, pages and checksums. Beside
 * the records run indexes by room, author counts and cached pages, which the put and remove
 * methods update together with the records. A change to a message or attachment therefore has to
 * go through those methods, which also drop the room's cached pages so that the next query
 * computes them afresh. Ids of all kinds come from one counter, and storing a record with an
 * explicit id pushes it forward.
 */
#include "tests/peer/PeerStore.h"

#include <QDebug>

#include "core/time/UtcClock.h"
#include "model_types/EntityPageList.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/UserProperties.h"
#include "protocol/TextMessageSyncRules.h"

// System time is the default; after setClock, the times that addUser, addRoom, touchRoom and
// setUserPicture stamp follow the new clock.
PeerStore::PeerStore() : m_clock([]() { return UtcClock::nowMillis(); }) {}

void PeerStore::setClock(Clock clock) { m_clock = std::move(clock); }

qint64 PeerStore::now() const { return m_clock(); }

qint64 PeerStore::nextId() { return m_nextId++; }

// Keeps the counter above each id stored from outside, so nextId cannot hand it out again. With
// the counter at 5, storing id 9 moves it to 10, while storing id 3 leaves it at 5.
void PeerStore::noteId(qint64 id) {
  if (id >= m_nextId) {
    m_nextId = id + 1;
  }
}

// --- Users ---

void PeerStore::putUser(const User& user) {
  // The record is rebuilt with an empty third argument, so a password hash passed in is never kept
  // or handed out by the store.
  const User withoutHash(user.userId(), user.userName(), QString(), user.status(), user.isAdmin(), user.properties(),
                         user.createdUtcMillis(), user.lastModifiedUtcMillis());
  m_users.insert(user.userId(), withoutHash);
  noteId(user.userId());
}

User PeerStore::addUser(qint64 userId, const QString& userName, bool isAdmin) {
  const qint64 time = now();
  const User user(userId, userName, QString(), UserStatus::Active, isAdmin, UserProperties(), time, time);
  putUser(user);
  return user;
}

// The user's messages and their author counts stay behind. visibleUserIds copes with that by
// dropping ids that have no user record.
bool PeerStore::removeUser(qint64 userId) {
  if (m_users.remove(userId) == 0) {
    return false;
  }
  m_pictures.remove(userId);
  // The ids are a separate set, so removing memberships inside the loop does not disturb the
  // iteration.
  for (const qint64 roomId : roomIdsOfUser(userId)) {
    removeMembership(userId, roomId);
  }
  return true;
}

void PeerStore::putUserPicture(const UserPicture& picture) { m_pictures.insert(picture.userId(), picture); }

UserPicture PeerStore::setUserPicture(qint64 userId, const QByteArray& imageData) {
  const UserPicture old = m_pictures.value(userId);
  // A new picture must get a later time than the old one, or a comparison by time would miss it.
  // If the old one is stamped 1000 and the clock still says 1000, the new one gets 1001.
  const qint64 time = qMax(now(), old.isNull() ? 0 : old.lastModifiedUtcMillis() + 1);
  const UserPicture picture(userId, imageData, UserPictureProperties(), old.isNull() ? time : old.createdUtcMillis(),
                            time);
  putUserPicture(picture);
  return picture;
}

QByteArray PeerStore::userPicturesChecksum(const FlatSet<qint64>& userIds) const {
  // The digest hashes the same 16-byte (id, time) entries as one page of an id-to-last-modified
  // map, so the shared page code computes it.
  EntityIdToLastModifiedMap entries;
  for (const qint64 userId : userIds) {
    const auto it = m_pictures.constFind(userId);
    if (it != m_pictures.constEnd()) {
      entries.insert(userId, it->lastModifiedUtcMillis());
    }
  }
  // An empty map has no first page to take, so having no pictures is expressed by the checksum of
  // an empty page list. Users without a picture simply add no entry.
  if (entries.isEmpty()) {
    return EntityPageList().calculateChecksum();
  }
  // A page size equal to the number of entries puts them all on one page, whose checksum covers
  // the whole set.
  return entries.paginate(entries.size()).at(0).checksum();
}

// --- Rooms and memberships ---

void PeerStore::putRoom(const Room& room) {
  m_rooms.insert(room.roomId(), room);
  noteId(room.roomId());
}

// The name is kept for public rooms only; a private room is stored with an empty one. Members are
// entered without checking that a user record exists.
Room PeerStore::addRoom(qint64 roomId, const QString& roomName, bool isPublic, const QList<qint64>& memberUserIds) {
  const qint64 time = now();
  const Room room(roomId, isPublic ? RoomType::Public : RoomType::Private, isPublic ? roomName : QString(),
                  RoomProperties(), time, time);
  putRoom(room);
  for (const qint64 userId : memberUserIds) {
    putMembership(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
  }
  return room;
}

void PeerStore::touchRoom(qint64 roomId) {
  const auto it = m_rooms.find(roomId);
  if (it == m_rooms.end()) {
    return;
  }
  // The time has to grow even when the clock stands still or was set back: a room last modified at
  // 5000 and touched while the clock says 4000 becomes 5001.
  const Room old = *it;
  *it = Room(old.roomId(), old.roomType(), old.roomName(), old.properties(), old.createdUtcMillis(),
             qMax(now(), old.lastModifiedUtcMillis() + 1));
}

// Clears what hangs on the room from each index. For an unknown room it returns false and leaves
// even memberships that name the room in place.
bool PeerStore::removeRoom(qint64 roomId) {
  if (m_rooms.remove(roomId) == 0) {
    return false;
  }
  // The member index supplies the keys to delete from the memberships, so it may be dropped only
  // after this loop.
  for (const qint64 userId : memberIds(roomId)) {
    m_memberships.remove({userId, roomId});
  }
  m_memberIdsByRoom.remove(roomId);
  // Likewise the messages are read once more to clear the message-to-room lookup before they go
  // themselves.
  for (const TextMessage& message : textMessagesOfRoom(roomId)) {
    m_roomOfMessage.remove(message.textMessageId());
  }
  m_messagesByRoom.remove(roomId);
  m_authorMessageCountsByRoom.remove(roomId);
  m_textMessageIdToLastModifiedByRoom.remove(roomId);
  m_textMessagePagesByRoom.remove(roomId);
  // No per-attachment bookkeeping is needed here, because the room's map and pages are dropped
  // whole just below.
  m_attachments.removeIf([roomId](const auto& it) { return it.value().roomId() == roomId; });
  m_attachmentIdToLastModifiedByRoom.remove(roomId);
  m_attachmentPagesByRoom.remove(roomId);
  return true;
}

// Both the relation map and the member index must be written, since isMember reads the first and
// memberIds the second. Storing the same pair again replaces the relation.
void PeerStore::putMembership(const UserToRoomRelation& relation) {
  m_memberships.insert(relation.userIdAndRoomId(), relation);
  m_memberIdsByRoom[relation.roomId()].insert(relation.userId());
}

bool PeerStore::removeMembership(qint64 userId, qint64 roomId) {
  const auto members = m_memberIdsByRoom.find(roomId);
  if (members != m_memberIdsByRoom.end()) {
    members->remove(userId);
    // A room without members keeps no empty set in the index. The iterator is invalid after the
    // erase and is not used again.
    if (members->isEmpty()) {
      m_memberIdsByRoom.erase(members);
    }
  }
  return m_memberships.remove({userId, roomId}) > 0;
}

bool PeerStore::isMember(qint64 userId, qint64 roomId) const { return m_memberships.contains({userId, roomId}); }

UserToRoomRelation PeerStore::membership(qint64 userId, qint64 roomId) const {
  return m_memberships.value({userId, roomId});
}

FlatSet<qint64> PeerStore::memberIds(qint64 roomId) const {
  // From the index by room: members of a company's room join one at a time, and each join asks.
  return m_memberIdsByRoom.value(roomId);
}

FlatSet<qint64> PeerStore::roomIdsOfUser(qint64 userId) const {
  FlatSet<qint64> ids;
  // Keys are ordered by user and then by room, so one user's entries lie side by side. With keys
  // (3,9), (4,1), (4,7) and (5,2), user 4 starts at (4,1), stops at (5,2) and yields rooms 1 and
  // 7.
  for (auto it = m_memberships.lowerBound({userId, std::numeric_limits<qint64>::min()});
       it != m_memberships.cend() && it.key().first == userId; ++it) {
    ids.insert(it.key().second);
  }
  return ids;
}

// Walks through all memberships once, whatever the number of rooms asked for.
UserToRoomRelationSet PeerStore::membershipsOfRooms(const FlatSet<qint64>& roomIds) const {
  QList<UserToRoomRelation> relations;
  for (const UserToRoomRelation& relation : m_memberships) {
    if (roomIds.contains(relation.roomId())) {
      relations.append(relation);
    }
  }
  return UserToRoomRelationSet(relations);
}

FlatSet<qint64> PeerStore::mutualRoomUserIds(qint64 userId) const {
  // Collected first and sorted once: a union per room copies the whole set for each of thousands.
  QList<qint64> collected{userId};
  for (const qint64 roomId : roomIdsOfUser(userId)) {
    collected.append(memberIds(roomId).list());
  }
  return FlatSet<qint64>(collected);
}

// --- Text messages ---

void PeerStore::putTextMessage(const TextMessage& textMessage) {
  const qint64 id = textMessage.textMessageId();
  const auto oldRoom = m_roomOfMessage.constFind(id);
  if (oldRoom != m_roomOfMessage.cend()) {
    const qint64 oldRoomId = *oldRoom;
    QMap<qint64, TextMessage>& oldMessages = m_messagesByRoom[oldRoomId];
    // The old author is counted out before the new version is stored, while the old one can still
    // be read. An edit by the same author takes a count of 1 to 0 and the increment below brings
    // it back to 1.
    noteAuthorGone(oldRoomId, oldMessages.value(id).userId());
    // Within the same room the insert below overwrites the old version; only a message that
    // changes rooms has to be taken out of the old room's map and pages.
    if (oldRoomId != textMessage.roomId()) {
      oldMessages.remove(id);
      noteTextMessageRemoved(oldRoomId, id);
    }
  }
  m_messagesByRoom[textMessage.roomId()].insert(id, textMessage);
  ++m_authorMessageCountsByRoom[textMessage.roomId()][textMessage.userId()];
  m_roomOfMessage.insert(id, textMessage.roomId());
  noteTextMessageStored(textMessage);
  noteId(id);
}

void PeerStore::noteTextMessageStored(const TextMessage& textMessage) {
  m_textMessageIdToLastModifiedByRoom[textMessage.roomId()].insert(textMessage.textMessageId(),
                                                                   textMessage.lastModifiedUtcMillis());
  // Drops the cached pages for each page size at once, since any of them may contain this message.
  m_textMessagePagesByRoom.remove(textMessage.roomId());
}

void PeerStore::noteTextMessageRemoved(qint64 roomId, qint64 textMessageId) {
  const auto map = m_textMessageIdToLastModifiedByRoom.find(roomId);
  if (map != m_textMessageIdToLastModifiedByRoom.end()) {
    map->remove(textMessageId);
  }
  m_textMessagePagesByRoom.remove(roomId);
}

// Times and texts advance together: 3 messages from 1000 in steps of 10 with the prefix "Hi" are
// "Hi 1" at 1000, "Hi 2" at 1010 and "Hi 3" at 1020. The returned ids are in that order; a count
// of 0 gives an empty list.
QList<qint64> PeerStore::addTextMessages(qint64 roomId, qint64 authorUserId, int count, qint64 firstCreatedUtcMillis,
                                         qint64 stepMillis, const QString& textPrefix) {
  QList<qint64> ids;
  ids.reserve(count);
  for (int i = 0; i < count; ++i) {
    const qint64 id = nextId();
    const qint64 time = firstCreatedUtcMillis + i * stepMillis;
    // As a client's engine writes a new message: its author has read it when it was made.
    TextMessageProperties properties;
    properties.mutableTextMessageReadTimestamps().insert(authorUserId, time);
    putTextMessage(TextMessage(id, authorUserId, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                               QStringLiteral("%1 %2").arg(textPrefix).arg(i + 1), properties, time, time));
    ids.append(id);
  }
  return ids;
}

// Goes through the message-to-room lookup, as messages are filed by room. An unknown id gives a
// default-constructed message.
TextMessage PeerStore::textMessage(qint64 textMessageId) const {
  const auto room = m_roomOfMessage.constFind(textMessageId);
  if (room == m_roomOfMessage.constEnd()) {
    return TextMessage();
  }
  return m_messagesByRoom.value(*room).value(textMessageId);
}

QList<TextMessage> PeerStore::textMessagesOfRoom(qint64 roomId) const { return m_messagesByRoom.value(roomId).values(); }

bool PeerStore::removeTextMessage(qint64 textMessageId) {
  const auto room = m_roomOfMessage.constFind(textMessageId);
  if (room == m_roomOfMessage.constEnd()) {
    return false;
  }
  // take removes the message and hands it back, so its author can still be counted out. The lookup
  // entry is erased last because its room id is needed until then.
  noteAuthorGone(*room, m_messagesByRoom[*room].take(textMessageId).userId());
  noteTextMessageRemoved(*room, textMessageId);
  m_roomOfMessage.erase(room);
  // Attachments go with their message. Each is reported to its room's map and pages while its
  // record still exists.
  m_attachments.removeIf([this, textMessageId](const auto& it) {
    if (it.value().textMessageId() != textMessageId) {
      return false;
    }
    noteAttachmentRemoved(it.value());
    return true;
  });
  return true;
}

void PeerStore::noteAuthorGone(qint64 roomId, qint64 userId) {
  const auto counts = m_authorMessageCountsByRoom.find(roomId);
  if (counts == m_authorMessageCountsByRoom.end()) {
    return;
  }
  const auto count = counts->find(userId);
  // An entry that reaches 0 is erased, because the readers take the keys as the list of authors.
  // An author with two messages stays listed after the first is removed and disappears with the
  // second.
  if (count != counts->end() && --count.value() == 0) {
    counts->erase(count);
  }
}

FlatSet<qint64> PeerStore::authorIdsInRoom(qint64 roomId) const {
  // Asked for every room of a user at each users-and-rooms answer: counted as messages come and
  // go rather than read from every message of the room.
  QList<qint64> ids;
  const auto counts = m_authorMessageCountsByRoom.constFind(roomId);
  if (counts != m_authorMessageCountsByRoom.cend()) {
    ids = counts->keys();
  }
  return FlatSet<qint64>(ids);
}

// --- Attachments ---

void PeerStore::putAttachment(const Attachment& attachment) {
  const auto stored = m_attachments.constFind(attachment.attachmentId());
  if (stored != m_attachments.cend()) {
    // The old version may belong to another room, so it is taken out under its own room id before
    // the new one is entered.
    noteAttachmentRemoved(*stored);
  }
  m_attachments.insert(attachment.attachmentId(), attachment);
  noteAttachmentStored(attachment);
  noteId(attachment.attachmentId());
}

bool PeerStore::removeAttachment(qint64 attachmentId) {
  const auto stored = m_attachments.find(attachmentId);
  if (stored == m_attachments.end()) {
    return false;
  }
  // Must come before the erase, since it reads the stored record.
  noteAttachmentRemoved(*stored);
  m_attachments.erase(stored);
  return true;
}

void PeerStore::noteAttachmentStored(const Attachment& attachment) {
  m_attachmentIdToLastModifiedByRoom[attachment.roomId()].insert(attachment.attachmentId(),
                                                                 attachment.lastModifiedUtcMillis());
  m_attachmentPagesByRoom.remove(attachment.roomId());
}

// Leaves the attachment record itself alone; the callers replace or erase it.
void PeerStore::noteAttachmentRemoved(const Attachment& attachment) {
  const auto map = m_attachmentIdToLastModifiedByRoom.find(attachment.roomId());
  if (map != m_attachmentIdToLastModifiedByRoom.end()) {
    map->remove(attachment.attachmentId());
  }
  m_attachmentPagesByRoom.remove(attachment.roomId());
}

// Attachments are not indexed by room, so this looks at each one stored.
QList<Attachment> PeerStore::attachmentsOfRoom(qint64 roomId) const {
  QList<Attachment> attachments;
  for (const Attachment& attachment : m_attachments) {
    if (attachment.roomId() == roomId) {
      attachments.append(attachment);
    }
  }
  return attachments;
}

QList<Attachment> PeerStore::attachmentsOfTextMessages(const FlatSet<qint64>& textMessageIds) const {
  QList<Attachment> attachments;
  for (const Attachment& attachment : m_attachments) {
    if (textMessageIds.contains(attachment.textMessageId())) {
      attachments.append(attachment);
    }
  }
  return attachments;
}

// --- What synchronisation compares ---

FlatSet<qint64> PeerStore::visibleUserIds(qint64 userId) const {
  const User target = user(userId);
  FlatSet<qint64> ids;
  // An administrator sees every stored user. Anyone else sees the members of their rooms and the
  // authors of messages there.
  if (!target.isNull() && target.isAdmin()) {
    ids = FlatSet<qint64>(m_users.keys());
  } else {
    // Collected first and sorted once: a user of a company has thousands of rooms.
    const FlatSet<qint64> roomIds = roomIdsOfUser(userId);
    QList<qint64> collected;
    const UserToRoomRelationSet memberships = membershipsOfRooms(roomIds);
    for (const UserToRoomRelation& relation : memberships.list()) {
      collected.append(relation.userId());
    }
    // Authors are added separately because someone who left a room is no longer a member, yet
    // their messages remain and need a name.
    for (const qint64 roomId : roomIds) {
      const auto counts = m_authorMessageCountsByRoom.constFind(roomId);
      if (counts != m_authorMessageCountsByRoom.cend()) {
        collected.append(counts->keys());
      }
    }
    ids = FlatSet<qint64>(collected);
  }
  // Covers a user who has no rooms and so would not turn up among the members.
  if (!target.isNull()) {
    ids.insert(userId);
  }
  // Only users the peer holds a record of can be listed.
  FlatSet<qint64> stored;
  for (const qint64 id : ids) {
    if (m_users.contains(id)) {
      stored.insert(id);
    }
  }
  return stored;
}

UsersToRoomsChart PeerStore::chartFor(qint64 userId) const {
  EntityIdToLastModifiedMap userTimes;
  for (const qint64 id : visibleUserIds(userId)) {
    userTimes.insert(id, m_users.value(id).lastModifiedUtcMillis());
  }
  EntityIdToLastModifiedMap roomTimes;
  const FlatSet<qint64> roomIds = roomIdsOfUser(userId);
  FlatSet<qint64> storedRoomIds;
  for (const qint64 roomId : roomIds) {
    // A membership can name a room that was never stored. Such a room is left out of the times and
    // of the memberships alike, so the two parts of the chart agree.
    if (m_rooms.contains(roomId)) {
      roomTimes.insert(roomId, m_rooms.value(roomId).lastModifiedUtcMillis());
      storedRoomIds.insert(roomId);
    }
  }
  return UsersToRoomsChart(userId, userTimes, roomTimes, membershipsOfRooms(storedRoomIds));
}

EntityIdToLastModifiedMap PeerStore::textMessageIdToLastModifiedMap(qint64 roomId) const {
  return m_textMessageIdToLastModifiedByRoom.value(roomId);
}

EntityPageList PeerStore::textMessagePages(qint64 roomId, int textMessagesPerPage) const {
  return roomPages(roomId, textMessagesPerPage).pages;
}

QByteArray PeerStore::textMessageSummaryChecksum(qint64 roomId, int textMessagesPerPage) const {
  return roomPages(roomId, textMessagesPerPage).summaryChecksum;
}

// Pages are computed on first request and kept per room and page size, together with their
// checksum. The reference points into that cache and lasts only until the room's entry is dropped
// or the cache changes, so the callers copy what they need at once.
const PeerStore::RoomPages& PeerStore::roomPages(qint64 roomId, int textMessagesPerPage) const {
  QHash<int, RoomPages>& room = m_textMessagePagesByRoom[roomId];
  auto pages = room.find(textMessagesPerPage);
  if (pages == room.end()) {
    const EntityPageList list = TextMessageSyncRules::pages(textMessageIdToLastModifiedMap(roomId), textMessagesPerPage);
    pages = room.insert(textMessagesPerPage, RoomPages{list, list.calculateChecksum()});
  }
  return *pages;
}

EntityIdToLastModifiedMap PeerStore::attachmentIdToLastModifiedMap(qint64 roomId) const {
  return m_attachmentIdToLastModifiedByRoom.value(roomId);
}

EntityPageList PeerStore::attachmentPages(qint64 roomId, int attachmentsPerPage) const {
  return attachmentRoomPages(roomId, attachmentsPerPage).pages;
}

QByteArray PeerStore::attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) const {
  return attachmentRoomPages(roomId, attachmentsPerPage).summaryChecksum;
}

// The attachment counterpart of roomPages, with a cache of its own, so a new message does not
// discard attachment pages. It splits the map by paginate directly instead of by the text message
// rules.
const PeerStore::RoomPages& PeerStore::attachmentRoomPages(qint64 roomId, int attachmentsPerPage) const {
  QHash<int, RoomPages>& room = m_attachmentPagesByRoom[roomId];
  auto pages = room.find(attachmentsPerPage);
  if (pages == room.end()) {
    const EntityPageList list = attachmentIdToLastModifiedMap(roomId).paginate(attachmentsPerPage);
    pages = room.insert(attachmentsPerPage, RoomPages{list, list.calculateChecksum()});
  }
  return *pages;
}
