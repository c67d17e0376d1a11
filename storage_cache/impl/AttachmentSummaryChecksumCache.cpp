#include "storage_cache/impl/AttachmentSummaryChecksumCache.h"

#include <algorithm>
#include <limits>

#include "model_types/Attachment.h"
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
  // The pages are kept current by the writes, so this costs the pages, not the room's attachments.
  // Every size below 1 cuts one entry per page and no room holds 2^31 attachments, so bounding the
  // size to an int changes no page.
  const int attachmentsPerPage = int(std::clamp<qint64>(perPage, 0, std::numeric_limits<int>::max()));
  const QByteArray checksum =
      m_attachmentCache->paginateAttachmentsByRoomId(roomId, attachmentsPerPage).calculateChecksum();
  m_roomIdToPerPageToChecksumMap[roomId].insert(perPage, checksum);
  return checksum;
}

bool AttachmentSummaryChecksumCache::contains(qint64 roomId, qint64 perPage) const {
  const auto room = m_roomIdToPerPageToChecksumMap.constFind(roomId);
  return room != m_roomIdToPerPageToChecksumMap.cend() && room->contains(perPage);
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
