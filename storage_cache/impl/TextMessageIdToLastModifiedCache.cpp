#include "storage_cache/impl/TextMessageIdToLastModifiedCache.h"

#include <QDebug>

#include <optional>
#include <utility>

#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/TextMessage.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

TextMessageIdToLastModifiedCache::TextMessageIdToLastModifiedCache(TextMessageDao* textMessageDao)
    : m_textMessageDao(textMessageDao),
      m_roomsReadInShares([textMessageDao](qint64 roomId, qint64 afterId, int limit) {
        return textMessageDao->textMessageIdToLastModifiedMapAfter(roomId, afterId, limit);
      }) {}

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
  if (std::optional<EntityIdToLastModifiedMap> whole = m_roomsReadInShares.readTheRest(roomId))
    return keepWholeMap(roomId, std::move(*whole));
  return keepWholeMap(roomId, m_textMessageDao->textMessageIdToLastModifiedMap(roomId));
}

bool TextMessageIdToLastModifiedCache::readShareOfTextMessageIdToLastModifiedMap(qint64 roomId, int maxRows,
                                                                                 qint64* rowsRead) {
  if (m_roomIdToTextMessageIdToLastModifiedMap.contains(roomId))
    return true;
  std::optional<EntityIdToLastModifiedMap> whole = m_roomsReadInShares.readNextShare(roomId, maxRows, rowsRead);
  if (!whole)
    return false;
  keepWholeMap(roomId, std::move(*whole));
  return true;
}

EntityIdToLastModifiedMap* TextMessageIdToLastModifiedCache::keepWholeMap(qint64 roomId,
                                                                          EntityIdToLastModifiedMap map) {
  auto* kept = new EntityIdToLastModifiedMap(std::move(map));
  m_roomIdToTextMessageIdToLastModifiedMap.insert(roomId, kept);
  return kept;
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
    m_roomsReadInShares.onWritten(textMessage.roomId(), textMessage.textMessageId(),
                                  textMessage.lastModifiedUtcMillis());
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
  if (!map)
    m_roomsReadInShares.onDeleted(textMessage.roomId(), textMessage.textMessageId());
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
  m_roomsReadInShares.clear();
  m_roomIdToPageSizeToPageListKeeper.clear();
}

}  // namespace storage_cache_impl
