#include "storage_cache/impl/TextMessageIdToLastModifiedCache.h"

#include <QDebug>

#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/TextMessage.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

TextMessageIdToLastModifiedCache::TextMessageIdToLastModifiedCache(TextMessageDao* textMessageDao)
    : m_textMessageDao(textMessageDao) {}

TextMessageIdToLastModifiedCache::~TextMessageIdToLastModifiedCache() {
  clear();
}

EntityIdToLastModifiedMap TextMessageIdToLastModifiedCache::textMessageIdToLastModifiedMap(qint64 roomId) {
  return *getOrCreateTextMessageIdToLastModifiedMap(roomId);
}

EntityIdToLastModifiedMap TextMessageIdToLastModifiedCache::textMessageIdToLastModifiedMap(
    qint64 roomId, const EntityIdRange& range) {
  return getOrCreateTextMessageIdToLastModifiedMap(roomId)->submap(range);
}

EntityIdToLastModifiedMap* TextMessageIdToLastModifiedCache::getOrCreateTextMessageIdToLastModifiedMap(
    qint64 roomId) {
  EntityIdToLastModifiedMap* map = m_roomIdToTextMessageIdToLastModifiedMap.value(roomId, nullptr);
  if (map)
    return map;
  map = new EntityIdToLastModifiedMap(m_textMessageDao->textMessageIdToLastModifiedMap(roomId));
  m_roomIdToTextMessageIdToLastModifiedMap.insert(roomId, map);
  return map;
}

void TextMessageIdToLastModifiedCache::onTextMessageInserted(const TextMessage& textMessage) {
  EntityIdToLastModifiedMap* map = m_roomIdToTextMessageIdToLastModifiedMap.value(textMessage.roomId(), nullptr);
  if (map)
    map->insert(textMessage.textMessageId(), textMessage.lastModifiedUtcMillis());
}

void TextMessageIdToLastModifiedCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                            const TextMessage& previousTextMessage) {
  onTextMessageDeleted(previousTextMessage);
  onTextMessageInserted(textMessage);
}

void TextMessageIdToLastModifiedCache::onTextMessageDeleted(const TextMessage& textMessage) {
  EntityIdToLastModifiedMap* map = m_roomIdToTextMessageIdToLastModifiedMap.value(textMessage.roomId(), nullptr);
  if (map)
    map->remove(textMessage.textMessageId());
}

void TextMessageIdToLastModifiedCache::assertConsistency() {
  for (auto it = m_roomIdToTextMessageIdToLastModifiedMap.cbegin();
       it != m_roomIdToTextMessageIdToLastModifiedMap.cend(); ++it) {
    const qint64 roomId = it.key();
    const EntityIdToLastModifiedMap fromDao = m_textMessageDao->textMessageIdToLastModifiedMap(roomId);
    const EntityIdToLastModifiedMap& fromCache = *it.value();
    if (fromCache == fromDao)
      continue;
    qCritical() << roomId << ": fromCache=" << fromCache.toString();
    qCritical() << roomId << ":   fromDao=" << fromDao.toString();
  }
}

void TextMessageIdToLastModifiedCache::clear() {
  qDeleteAll(m_roomIdToTextMessageIdToLastModifiedMap);
  m_roomIdToTextMessageIdToLastModifiedMap.clear();
}

}  // namespace storage_cache_impl
