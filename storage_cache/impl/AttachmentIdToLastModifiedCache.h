#pragma once
// Per room, every attachment id with its last-modified time, kept current by the attachment cache's
// write notices, and the pages of those maps that synchronisation compares with the server's
// (EntityIdToLastModifiedCache over the attachment queries).
#include "storage_cache/impl/EntityIdToLastModifiedCache.h"

class Attachment;
class AttachmentDao;

namespace storage_cache_impl {

class AttachmentIdToLastModifiedCache {
 public:
  explicit AttachmentIdToLastModifiedCache(AttachmentDao* attachmentDao);

  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) { return m_maps.idToLastModifiedMap(roomId); }
  // Both ends of the range included.
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) {
    return m_maps.idToLastModifiedMap(roomId, range);
  }
  // See EntityIdToLastModifiedCache::readShareOfIdToLastModifiedMap.
  bool readShareOfAttachmentIdToLastModifiedMap(qint64 roomId, int maxRows, qint64* rowsRead) {
    return m_maps.readShareOfIdToLastModifiedMap(roomId, maxRows, rowsRead);
  }
  EntityPageList attachmentPages(qint64 roomId, qint64 attachmentsPerPage) {
    return m_maps.pages(roomId, attachmentsPerPage);
  }

  void onAttachmentInserted(const Attachment& attachment);
  void onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment);
  void onAttachmentDeleted(const Attachment& attachment);

  void clear() { m_maps.clear(); }
  // Rooms whose map is loaded.
  qint64 size() const { return m_maps.size(); }

 private:
  EntityIdToLastModifiedCache m_maps;
};

}  // namespace storage_cache_impl
