#include "storage_cache/impl/AttachmentIdToLastModifiedCache.h"

#include "model_types/Attachment.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "storage/AttachmentDao.h"

namespace storage_cache_impl {

AttachmentIdToLastModifiedCache::AttachmentIdToLastModifiedCache(AttachmentDao* attachmentDao)
    : m_attachmentDao(attachmentDao) {}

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
  map = new EntityIdToLastModifiedMap(m_attachmentDao->attachmentIdToLastModifiedMap(roomId));
  m_roomIdToAttachmentIdToLastModifiedMap.insert(roomId, map);
  return map;
}

void AttachmentIdToLastModifiedCache::onAttachmentInserted(const Attachment& attachment) {
  EntityIdToLastModifiedMap* map = m_roomIdToAttachmentIdToLastModifiedMap.value(attachment.roomId(), nullptr);
  if (map)
    map->insert(attachment.attachmentId(), attachment.lastModifiedUtcMillis());
}

void AttachmentIdToLastModifiedCache::onAttachmentUpdated(const Attachment& attachment,
                                                          const Attachment& previousAttachment) {
  onAttachmentDeleted(previousAttachment);
  onAttachmentInserted(attachment);
}

void AttachmentIdToLastModifiedCache::onAttachmentDeleted(const Attachment& attachment) {
  EntityIdToLastModifiedMap* map = m_roomIdToAttachmentIdToLastModifiedMap.value(attachment.roomId(), nullptr);
  if (map)
    map->remove(attachment.attachmentId());
}

void AttachmentIdToLastModifiedCache::clear() {
  qDeleteAll(m_roomIdToAttachmentIdToLastModifiedMap);
  m_roomIdToAttachmentIdToLastModifiedMap.clear();
}

}  // namespace storage_cache_impl
