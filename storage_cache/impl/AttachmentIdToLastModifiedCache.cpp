#include "storage_cache/impl/AttachmentIdToLastModifiedCache.h"

#include "model_types/Attachment.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "storage/AttachmentDao.h"

#include <optional>
#include <utility>

namespace storage_cache_impl {

AttachmentIdToLastModifiedCache::AttachmentIdToLastModifiedCache(AttachmentDao* attachmentDao)
    : m_attachmentDao(attachmentDao),
      m_roomsReadInShares([attachmentDao](qint64 roomId, qint64 afterId, int limit) {
        return attachmentDao->attachmentIdToLastModifiedMapAfter(roomId, afterId, limit);
      }) {}

AttachmentIdToLastModifiedCache::~AttachmentIdToLastModifiedCache() {
  clear();
}

EntityIdToLastModifiedMap AttachmentIdToLastModifiedCache::attachmentIdToLastModifiedMap(qint64 roomId) {
  return *getOrCreateAttachmentIdToLastModifiedMap(roomId);
}

EntityIdToLastModifiedMap AttachmentIdToLastModifiedCache::attachmentIdToLastModifiedMap(qint64 roomId,
                                                                                        const EntityIdRange& range) {
  return getOrCreateAttachmentIdToLastModifiedMap(roomId)->submap(range);
}

EntityIdToLastModifiedMap* AttachmentIdToLastModifiedCache::getOrCreateAttachmentIdToLastModifiedMap(qint64 roomId) {
  EntityIdToLastModifiedMap* map = m_roomIdToAttachmentIdToLastModifiedMap.value(roomId, nullptr);
  if (map)
    return map;
  if (std::optional<EntityIdToLastModifiedMap> whole = m_roomsReadInShares.readTheRest(roomId))
    return keepWholeMap(roomId, std::move(*whole));
  return keepWholeMap(roomId, m_attachmentDao->attachmentIdToLastModifiedMap(roomId));
}

bool AttachmentIdToLastModifiedCache::readShareOfAttachmentIdToLastModifiedMap(qint64 roomId, int maxRows,
                                                                               qint64* rowsRead) {
  if (m_roomIdToAttachmentIdToLastModifiedMap.contains(roomId))
    return true;
  std::optional<EntityIdToLastModifiedMap> whole = m_roomsReadInShares.readNextShare(roomId, maxRows, rowsRead);
  if (!whole)
    return false;
  keepWholeMap(roomId, std::move(*whole));
  return true;
}

EntityIdToLastModifiedMap* AttachmentIdToLastModifiedCache::keepWholeMap(qint64 roomId,
                                                                         EntityIdToLastModifiedMap map) {
  auto* kept = new EntityIdToLastModifiedMap(std::move(map));
  m_roomIdToAttachmentIdToLastModifiedMap.insert(roomId, kept);
  return kept;
}

EntityPageList AttachmentIdToLastModifiedCache::attachmentPages(qint64 roomId, qint64 attachmentsPerPage) {
  const EntityIdToLastModifiedMap* map = getOrCreateAttachmentIdToLastModifiedMap(roomId);
  QHash<qint64, EntityPageListKeeper>& keepers = m_roomIdToPageSizeToPageListKeeper[roomId];
  auto keeper = keepers.find(attachmentsPerPage);
  if (keeper == keepers.end())
    keeper = keepers.insert(attachmentsPerPage, EntityPageListKeeper(attachmentsPerPage));
  return keeper->pages(*map);
}

void AttachmentIdToLastModifiedCache::onAttachmentInserted(const Attachment& attachment) {
  EntityIdToLastModifiedMap* map = m_roomIdToAttachmentIdToLastModifiedMap.value(attachment.roomId(), nullptr);
  if (!map) {
    // No page keeper follows a room that is not loaded yet.
    m_roomsReadInShares.onWritten(attachment.roomId(), attachment.attachmentId(), attachment.lastModifiedUtcMillis());
    return;
  }
  const qint64 attachmentId = attachment.attachmentId();
  const auto stored = map->constFind(attachmentId);
  const bool added = stored == map->cend();
  if (!added && stored.value() == attachment.lastModifiedUtcMillis())
    return;
  map->insert(attachmentId, attachment.lastModifiedUtcMillis());
  notePageChange(attachment.roomId(), attachmentId, added);
}

void AttachmentIdToLastModifiedCache::onAttachmentUpdated(const Attachment& attachment,
                                                          const Attachment& previousAttachment) {
  // An attachment that stays in its room keeps its place in the pages: only its time may change,
  // and only its own page with it.
  if (attachment.roomId() == previousAttachment.roomId() &&
      attachment.attachmentId() == previousAttachment.attachmentId()) {
    onAttachmentInserted(attachment);
    return;
  }
  onAttachmentDeleted(previousAttachment);
  onAttachmentInserted(attachment);
}

void AttachmentIdToLastModifiedCache::onAttachmentDeleted(const Attachment& attachment) {
  EntityIdToLastModifiedMap* map = m_roomIdToAttachmentIdToLastModifiedMap.value(attachment.roomId(), nullptr);
  if (map && map->remove(attachment.attachmentId()) > 0)
    notePageChange(attachment.roomId(), attachment.attachmentId(), true);
  if (!map)
    m_roomsReadInShares.onDeleted(attachment.roomId(), attachment.attachmentId());
}

void AttachmentIdToLastModifiedCache::notePageChange(qint64 roomId, qint64 attachmentId, bool addedOrRemoved) {
  const auto keepers = m_roomIdToPageSizeToPageListKeeper.find(roomId);
  if (keepers == m_roomIdToPageSizeToPageListKeeper.end())
    return;
  for (EntityPageListKeeper& keeper : *keepers) {
    if (addedOrRemoved)
      keeper.onEntityAddedOrRemoved(attachmentId);
    else
      keeper.onLastModifiedChanged(attachmentId);
  }
}

void AttachmentIdToLastModifiedCache::clear() {
  qDeleteAll(m_roomIdToAttachmentIdToLastModifiedMap);
  m_roomIdToAttachmentIdToLastModifiedMap.clear();
  m_roomsReadInShares.clear();
  m_roomIdToPageSizeToPageListKeeper.clear();
}

}  // namespace storage_cache_impl
