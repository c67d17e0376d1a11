/*
 * Ties the generic per-room map cache to attachments: it supplies the two queries that load a
 * room's map, whole or a share at a time, and turns each write notice into the room id, attachment
 * id and time the generic cache works with.
 */
#include "storage_cache/impl/AttachmentIdToLastModifiedCache.h"

#include "model_types/Attachment.h"
#include "storage/AttachmentDao.h"

namespace storage_cache_impl {

// The queries hold a copy of the DAO pointer, so the DAO must outlive this cache.
AttachmentIdToLastModifiedCache::AttachmentIdToLastModifiedCache(AttachmentDao* attachmentDao)
    : m_maps([attachmentDao](qint64 roomId) { return attachmentDao->attachmentIdToLastModifiedMap(roomId); },
             [attachmentDao](qint64 roomId, qint64 afterId, int limit) {
               return attachmentDao->attachmentIdToLastModifiedMapAfter(roomId, afterId, limit);
             }) {}

void AttachmentIdToLastModifiedCache::onAttachmentInserted(const Attachment& attachment) {
  m_maps.onEntityInserted(attachment.roomId(), attachment.attachmentId(), attachment.lastModifiedUtcMillis());
}

// The previous room and id go along because the attachment may have changed rooms, which concerns
// the maps of both.
void AttachmentIdToLastModifiedCache::onAttachmentUpdated(const Attachment& attachment,
                                                          const Attachment& previousAttachment) {
  m_maps.onEntityUpdated(attachment.roomId(), attachment.attachmentId(), attachment.lastModifiedUtcMillis(),
                         previousAttachment.roomId(), previousAttachment.attachmentId());
}

void AttachmentIdToLastModifiedCache::onAttachmentDeleted(const Attachment& attachment) {
  m_maps.onEntityDeleted(attachment.roomId(), attachment.attachmentId());
}

}  // namespace storage_cache_impl
