#include "storage_cache/impl/AttachmentSummaryChecksumCache.h"

#include "model_types/Attachment.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "storage_cache/impl/AttachmentCache.h"

namespace storage_cache_impl {

AttachmentSummaryChecksumCache::AttachmentSummaryChecksumCache(AttachmentCache* attachmentCache)
    : m_attachmentCache(attachmentCache) {}

QByteArray AttachmentSummaryChecksumCache::attachmentSummaryChecksum(qint64 roomId, qint64 perPage) {
  const auto room = m_roomIdToPerPageToChecksumMap.constFind(roomId);
  if (room != m_roomIdToPerPageToChecksumMap.cend()) {
    const auto memo = room->constFind(perPage);
    if (memo != room->cend())
      return memo.value();
  }
  // The room's entry is made only once the checksum exists, so a failed read memoises nothing.
  const QByteArray checksum =
      m_attachmentCache->attachmentIdToLastModifiedMap(roomId).paginate(perPage).calculateChecksum();
  m_roomIdToPerPageToChecksumMap[roomId].insert(perPage, checksum);
  return checksum;
}

void AttachmentSummaryChecksumCache::onAttachmentInserted(const Attachment& attachment) {
  m_roomIdToPerPageToChecksumMap.remove(attachment.roomId());
}

void AttachmentSummaryChecksumCache::onAttachmentUpdated(const Attachment& attachment,
                                                         const Attachment& previousAttachment) {
  m_roomIdToPerPageToChecksumMap.remove(attachment.roomId());
  m_roomIdToPerPageToChecksumMap.remove(previousAttachment.roomId());
}

void AttachmentSummaryChecksumCache::onAttachmentDeleted(const Attachment& attachment) {
  m_roomIdToPerPageToChecksumMap.remove(attachment.roomId());
}

}  // namespace storage_cache_impl
