#include "storage_cache/impl/TextMessageIdToLastModifiedCache.h"

#include <QDebug>

#include <algorithm>
#include <limits>

#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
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
  const auto part = m_partlyReadMaps.find(roomId);
  if (part == m_partlyReadMaps.end())
    return keepWholeMap(roomId, m_textMessageDao->textMessageIdToLastModifiedMap(roomId));
  const EntityIdToLastModifiedMap rest =
      m_textMessageDao->textMessageIdToLastModifiedMapAfter(roomId, part->readUpToId, -1);
  EntityIdToLastModifiedMap whole = std::move(part->map);
  m_partlyReadMaps.erase(part);
  for (auto it = rest.cbegin(); it != rest.cend(); ++it)
    whole.insert(whole.cend(), it.key(), it.value());
  return keepWholeMap(roomId, std::move(whole));
}

bool TextMessageIdToLastModifiedCache::readShareOfTextMessageIdToLastModifiedMap(qint64 roomId, int maxRows,
                                                                                 qint64* rowsRead) {
  if (m_roomIdToTextMessageIdToLastModifiedMap.contains(roomId))
    return true;
  const int limit = std::max(1, maxRows);
  auto part = m_partlyReadMaps.find(roomId);
  const qint64 after = part == m_partlyReadMaps.end() ? std::numeric_limits<qint64>::min() : part->readUpToId;
  // Read before the room is registered, so that a failed read leaves nothing behind.
  const EntityIdToLastModifiedMap share = m_textMessageDao->textMessageIdToLastModifiedMapAfter(roomId, after, limit);
  *rowsRead += share.size();
  if (part == m_partlyReadMaps.end())
    part = m_partlyReadMaps.insert(roomId, PartlyReadMap{EntityIdToLastModifiedMap(), after});
  for (auto it = share.cbegin(); it != share.cend(); ++it)
    part->map.insert(part->map.cend(), it.key(), it.value());
  if (share.size() == limit) {
    part->readUpToId = share.lastKey();
    return false;
  }
  EntityIdToLastModifiedMap whole = std::move(part->map);
  m_partlyReadMaps.erase(part);
  keepWholeMap(roomId, std::move(whole));
  return true;
}

EntityIdToLastModifiedMap* TextMessageIdToLastModifiedCache::keepWholeMap(qint64 roomId,
                                                                          EntityIdToLastModifiedMap map) {
  auto* kept = new EntityIdToLastModifiedMap(std::move(map));
  m_roomIdToTextMessageIdToLastModifiedMap.insert(roomId, kept);
  return kept;
}

EntityIdToLastModifiedMap* TextMessageIdToLastModifiedCache::partlyReadMapHolding(qint64 roomId,
                                                                                  qint64 textMessageId) {
  const auto part = m_partlyReadMaps.find(roomId);
  if (part == m_partlyReadMaps.end() || textMessageId > part->readUpToId)
    return nullptr;
  return &part->map;
}

EntityPageList TextMessageIdToLastModifiedCache::textMessagePages(qint64 roomId, qint64 textMessagesPerPage) {
  const EntityIdToLastModifiedMap* map = getOrCreateTextMessageIdToLastModifiedMap(roomId);
  QHash<qint64, EntityPageListKeeper>& keepers = m_roomIdToPageSizeToPageListKeeper[roomId];
  auto keeper = keepers.find(textMessagesPerPage);
  if (keeper == keepers.end())
    keeper = keepers.insert(textMessagesPerPage, EntityPageListKeeper(textMessagesPerPage));
  return keeper->pages(*map);
}

void TextMessageIdToLastModifiedCache::onTextMessageInserted(const TextMessage& textMessage) {
  EntityIdToLastModifiedMap* map = m_roomIdToTextMessageIdToLastModifiedMap.value(textMessage.roomId(), nullptr);
  if (!map) {
    // No page keeper follows a room that is not loaded yet.
    if (EntityIdToLastModifiedMap* part = partlyReadMapHolding(textMessage.roomId(), textMessage.textMessageId()))
      part->insert(textMessage.textMessageId(), textMessage.lastModifiedUtcMillis());
    return;
  }
  const qint64 textMessageId = textMessage.textMessageId();
  const auto stored = map->constFind(textMessageId);
  const bool added = stored == map->cend();
  if (!added && stored.value() == textMessage.lastModifiedUtcMillis())
    return;
  map->insert(textMessageId, textMessage.lastModifiedUtcMillis());
  notePageChange(textMessage.roomId(), textMessageId, added);
}

void TextMessageIdToLastModifiedCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                            const TextMessage& previousTextMessage) {
  // A message that stays in its room keeps its place in the pages: only its time may change, and
  // only its own page with it.
  if (textMessage.roomId() == previousTextMessage.roomId() &&
      textMessage.textMessageId() == previousTextMessage.textMessageId()) {
    onTextMessageInserted(textMessage);
    return;
  }
  onTextMessageDeleted(previousTextMessage);
  onTextMessageInserted(textMessage);
}

void TextMessageIdToLastModifiedCache::onTextMessageDeleted(const TextMessage& textMessage) {
  EntityIdToLastModifiedMap* map = m_roomIdToTextMessageIdToLastModifiedMap.value(textMessage.roomId(), nullptr);
  if (map && map->remove(textMessage.textMessageId()) > 0)
    notePageChange(textMessage.roomId(), textMessage.textMessageId(), true);
  if (!map) {
    if (EntityIdToLastModifiedMap* part = partlyReadMapHolding(textMessage.roomId(), textMessage.textMessageId()))
      part->remove(textMessage.textMessageId());
  }
}

void TextMessageIdToLastModifiedCache::notePageChange(qint64 roomId, qint64 textMessageId, bool addedOrRemoved) {
  const auto keepers = m_roomIdToPageSizeToPageListKeeper.find(roomId);
  if (keepers == m_roomIdToPageSizeToPageListKeeper.end())
    return;
  for (EntityPageListKeeper& keeper : *keepers) {
    if (addedOrRemoved)
      keeper.onEntityAddedOrRemoved(textMessageId);
    else
      keeper.onLastModifiedChanged(textMessageId);
  }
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
  m_partlyReadMaps.clear();
  m_roomIdToPageSizeToPageListKeeper.clear();
}

}  // namespace storage_cache_impl
