/*
 * Feeds a generic per-room map cache with two text message queries, one for a whole room and one
 * for a limited stretch after an id, and turns write notices into the plain ids and times that
 * cache works on.
 */
#include "storage_cache/impl/TextMessageIdToLastModifiedCache.h"

#include "model_types/TextMessage.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

// Both queries capture the bare DAO pointer, so the DAO must outlive any read through the maps.
TextMessageIdToLastModifiedCache::TextMessageIdToLastModifiedCache(TextMessageDao* textMessageDao)
    : m_maps([textMessageDao](qint64 roomId) { return textMessageDao->textMessageIdToLastModifiedMap(roomId); },
             [textMessageDao](qint64 roomId, qint64 afterId, int limit) {
               return textMessageDao->textMessageIdToLastModifiedMapAfter(roomId, afterId, limit);
             }) {}

void TextMessageIdToLastModifiedCache::onTextMessageInserted(const TextMessage& textMessage) {
  m_maps.onEntityInserted(textMessage.roomId(), textMessage.textMessageId(), textMessage.lastModifiedUtcMillis());
}

void TextMessageIdToLastModifiedCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                            const TextMessage& previousTextMessage) {
  // The previous room and id go along because an update may change either.
  m_maps.onEntityUpdated(textMessage.roomId(), textMessage.textMessageId(), textMessage.lastModifiedUtcMillis(),
                         previousTextMessage.roomId(), previousTextMessage.textMessageId());
}

void TextMessageIdToLastModifiedCache::onTextMessageDeleted(const TextMessage& textMessage) {
  m_maps.onEntityDeleted(textMessage.roomId(), textMessage.textMessageId());
}

}  // namespace storage_cache_impl
