#include "storage_cache/impl/TextMessageSummaryChecksumCache.h"

#include <algorithm>
#include <limits>

#include "model_types/EntityPageList.h"
#include "model_types/TextMessage.h"
#include "storage_cache/impl/StorageCacheUtil.h"
#include "storage_cache/impl/TextMessageCache.h"

namespace storage_cache_impl {

TextMessageSummaryChecksumCache::TextMessageSummaryChecksumCache(TextMessageCache* textMessageCache)
    : m_textMessageCache(textMessageCache) {}

QByteArray TextMessageSummaryChecksumCache::textMessageSummaryChecksum(qint64 roomId, qint64 textMessagesPerPage) {
  const auto room = m_roomIdToPerPageToChecksumMap.constFind(roomId);
  if (room != m_roomIdToPerPageToChecksumMap.cend()) {
    const auto memo = room->constFind(textMessagesPerPage);
    if (memo != room->cend())
      return memo.value();
  }
  // The room's entry is made only once the checksum exists, so a failed read memoises nothing.
  // The pages are kept current by the writes, so this costs the pages, not the room's messages.
  // Every size below 1 cuts one entry per page and no room holds 2^31 messages, so bounding the
  // size to an int changes no page.
  const int perPage = int(std::clamp<qint64>(textMessagesPerPage, 0, std::numeric_limits<int>::max()));
  const QByteArray checksum = m_textMessageCache->paginateTextMessagesByRoomId(roomId, perPage).calculateChecksum();
  m_roomIdToPerPageToChecksumMap[roomId].insert(textMessagesPerPage, checksum);
  return checksum;
}

bool TextMessageSummaryChecksumCache::contains(qint64 roomId, qint64 textMessagesPerPage) const {
  const auto room = m_roomIdToPerPageToChecksumMap.constFind(roomId);
  return room != m_roomIdToPerPageToChecksumMap.cend() && room->contains(textMessagesPerPage);
}

void TextMessageSummaryChecksumCache::onTextMessageInserted(const TextMessage& textMessage) {
  m_roomIdToPerPageToChecksumMap.remove(textMessage.roomId());
}

void TextMessageSummaryChecksumCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                           const TextMessage& previousTextMessage) {
  m_roomIdToPerPageToChecksumMap.remove(textMessage.roomId());
  m_roomIdToPerPageToChecksumMap.remove(previousTextMessage.roomId());
}

void TextMessageSummaryChecksumCache::onTextMessageDeleted(const TextMessage& textMessage) {
  m_roomIdToPerPageToChecksumMap.remove(textMessage.roomId());
}

QByteArray TextMessageSummaryChecksumCache::toByteArray() const {
  return StorageCacheUtil::toByteArray(m_roomIdToPerPageToChecksumMap);
}

bool TextMessageSummaryChecksumCache::fromByteArray(const QByteArray& bytes) {
  return StorageCacheUtil::fromByteArray(bytes, &m_roomIdToPerPageToChecksumMap);
}

}  // namespace storage_cache_impl
