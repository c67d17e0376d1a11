#pragma once
// Per room, every attachment id with its last-modified time, read once from the database and then
// kept current by the attachment cache's write notices. Synchronisation compares these maps with
// the server's.
#include <QHash>

class Attachment;
class AttachmentDao;
class EntityIdRange;
class EntityIdToLastModifiedMap;

namespace storage_cache_impl {

class AttachmentIdToLastModifiedCache {
 public:
  explicit AttachmentIdToLastModifiedCache(AttachmentDao* attachmentDao);
  ~AttachmentIdToLastModifiedCache();
  AttachmentIdToLastModifiedCache(const AttachmentIdToLastModifiedCache&) = delete;
  AttachmentIdToLastModifiedCache& operator=(const AttachmentIdToLastModifiedCache&) = delete;

  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId);
  // Both ends of the range included.
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range);
  // The room's map, read from the database on first use. A room is registered only once its read
  // succeeded: a failed read must not leave an empty map that answers "no attachments".
  EntityIdToLastModifiedMap* getOrCreateAttachmentIdToLastModifiedMap(qint64 roomId);

  // The notices never load a map: a room read later comes from the database, which holds the write.
  void onAttachmentInserted(const Attachment& attachment);
  void onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment);
  void onAttachmentDeleted(const Attachment& attachment);

  void clear();
  // Rooms whose map is loaded.
  qint64 size() const { return m_roomIdToAttachmentIdToLastModifiedMap.size(); }

 private:
  AttachmentDao* m_attachmentDao;
  QHash<qint64, EntityIdToLastModifiedMap*> m_roomIdToAttachmentIdToLastModifiedMap;  // owns the maps
};

}  // namespace storage_cache_impl
