#pragma once
// Memo of each room's attachment summary checksum per page size. A room's checksums are forgotten
// on any write of one of its attachments.
#include <QByteArray>
#include <QHash>

class Attachment;

namespace storage_cache_impl {

class AttachmentCache;

class AttachmentSummaryChecksumCache {
 public:
  // The pages behind the checksums are read through the attachment cache, so they come from memory
  // and are cut again only where writes touched them.
  explicit AttachmentSummaryChecksumCache(AttachmentCache* attachmentCache);

  QByteArray attachmentSummaryChecksum(qint64 roomId, qint64 perPage);
  // Whether the room's checksum for the page size is memoised.
  bool contains(qint64 roomId, qint64 perPage) const;

  void onAttachmentInserted(const Attachment& attachment);
  void onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment);
  void onAttachmentDeleted(const Attachment& attachment);

  void clear() { m_roomIdToPerPageToChecksumMap.clear(); }
  // Rooms with memoised checksums.
  qint64 size() const { return m_roomIdToPerPageToChecksumMap.size(); }

 private:
  AttachmentCache* m_attachmentCache;
  QHash<qint64, QHash<qint64, QByteArray>> m_roomIdToPerPageToChecksumMap;
};

}  // namespace storage_cache_impl
