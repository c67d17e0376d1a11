/*
 * Keeps the author set of each room asked for and adjusts it as messages change. An insertion can
 * only add an author, so the held set grows; an update or a deletion may take one away, which the
 * set alone cannot tell, so the room is dropped and read again.
 */
#include "storage_cache/impl/UserIdsByRoomIdCache.h"

#include "model_types/TextMessage.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

UserIdsByRoomIdCache::UserIdsByRoomIdCache(TextMessageDao* textMessageDao) : m_textMessageDao(textMessageDao) {}

FlatSet<qint64> UserIdsByRoomIdCache::userIdsByRoomId(qint64 roomId) {
  const auto held = m_roomIdToUserIds.constFind(roomId);
  if (held != m_roomIdToUserIds.cend())
    return held.value();
  const FlatSet<qint64> userIds = m_textMessageDao->selectUserIdsWhoCreatedTextMessagesInRoom(roomId);
  m_roomIdToUserIds.insert(roomId, userIds);
  return userIds;
}

void UserIdsByRoomIdCache::onTextMessageInserted(const TextMessage& textMessage) {
  // A room not held yet is read from the table here, with the message just written already in it,
  // so the check below returns early.
  FlatSet<qint64> userIds = userIdsByRoomId(textMessage.roomId());
  if (userIds.contains(textMessage.userId()))
    return;
  userIds.insert(textMessage.userId());
  m_roomIdToUserIds.insert(textMessage.roomId(), userIds);
}

void UserIdsByRoomIdCache::onTextMessageUpdated(const TextMessage& newTextMessage, const TextMessage& oldTextMessage) {
  if (TextMessage::isEqualByDatabaseKeysAndParent(newTextMessage, oldTextMessage))
    return;
  m_roomIdToUserIds.remove(oldTextMessage.roomId());
  onTextMessageInserted(newTextMessage);
}

void UserIdsByRoomIdCache::onTextMessageDeleted(const TextMessage& textMessage) {
  // The author may have other messages in the room; the set is read again on next use.
  m_roomIdToUserIds.remove(textMessage.roomId());
}

}  // namespace storage_cache_impl
