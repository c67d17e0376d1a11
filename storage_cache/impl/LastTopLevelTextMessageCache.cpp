/*
 * Remembers the latest top-level message of recently used rooms, with the null message as a valid
 * answer. Notices act on held rooms alone: they replace the message when the notice itself settles
 * the answer and drop the room when it does not, so that the next ask reads the database.
 */
#include "storage_cache/impl/LastTopLevelTextMessageCache.h"

#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

LastTopLevelTextMessageCache::LastTopLevelTextMessageCache(TextMessageDao* textMessageDao)
    : m_textMessageDao(textMessageDao), m_roomIdToTextMessage(kCapacity) {}

// Whether the room is held is asked separately, since value returns the null message both for a
// miss and for a room known to have no top-level message.
TextMessage LastTopLevelTextMessageCache::lastTopLevelTextMessageInRoom(qint64 roomId) {
  // A room without top-level messages is held too, as the null message.
  if (m_roomIdToTextMessage.contains(roomId))
    return m_roomIdToTextMessage.value(roomId);
  const TextMessage textMessage = m_textMessageDao->lastTopLevelTextMessageInRoom(roomId);
  m_roomIdToTextMessage.insert(roomId, textMessage);
  return textMessage;
}

void LastTopLevelTextMessageCache::keepIfLatest(const TextMessage& textMessage) {
  const qint64 roomId = textMessage.roomId();
  // A room not held stays that way: this message need not be its latest, and storing it would
  // claim so.
  if (textMessage.isComment() || !m_roomIdToTextMessage.contains(roomId))
    return;
  const TextMessage held = m_roomIdToTextMessage.value(roomId);
  // With 40 held, 35 is ignored and 41 takes its place. A held null message gives way to whichever
  // comes first.
  if (held.isNull() || textMessage.textMessageId() > held.textMessageId())
    m_roomIdToTextMessage.insert(roomId, textMessage);
}

void LastTopLevelTextMessageCache::onTextMessageInserted(const TextMessage& textMessage) {
  keepIfLatest(textMessage);
}

void LastTopLevelTextMessageCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                        const TextMessage& previousTextMessage) {
  const qint64 previousRoomId = previousTextMessage.roomId();
  // If 40 is held and becomes a comment or moves to another room, the old room is dropped; an edit
  // that leaves it in place just replaces the copy.
  if (m_roomIdToTextMessage.contains(previousRoomId) &&
      m_roomIdToTextMessage.value(previousRoomId).textMessageId() == previousTextMessage.textMessageId()) {
    // Still the latest when it stays a top-level message of the room; otherwise the one before it
    // is the latest, which only the database knows.
    if (!textMessage.isComment() && textMessage.roomId() == previousRoomId)
      m_roomIdToTextMessage.insert(previousRoomId, textMessage);
    else
      m_roomIdToTextMessage.remove(previousRoomId);
  }
  // Covers messages that newly qualify, such as a comment turned top-level or a message moved into
  // a held room. After an in-place replacement above it changes nothing, as the ids are equal.
  keepIfLatest(textMessage);
}

void LastTopLevelTextMessageCache::onTextMessageDeleted(const TextMessage& textMessage) {
  const qint64 roomId = textMessage.roomId();
  // Deleting an older message leaves the latest one as it was.
  if (m_roomIdToTextMessage.contains(roomId) &&
      m_roomIdToTextMessage.value(roomId).textMessageId() == textMessage.textMessageId())
    m_roomIdToTextMessage.remove(roomId);
}

void LastTopLevelTextMessageCache::onReadTimestampsChanged(const FlatSet<qint64>& textMessageIds) {
  if (textMessageIds.isEmpty())
    return;
  // The notice brings ids without the new marks, so the records are dropped instead of patched.
  // Null messages are passed over, which keeps rooms known to be empty.
  m_roomIdToTextMessage.removeIf([&textMessageIds](const TextMessage& textMessage) {
    return !textMessage.isNull() && textMessageIds.contains(textMessage.textMessageId());
  });
}

}  // namespace storage_cache_impl
