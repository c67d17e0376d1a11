#pragma once
// Per room, every attachment id with its last-modified time, read once from the database and then
// kept current by the attachment cache's write notices, and the pages of those maps that
// synchronisation compares with the server's, kept current alike: a pass of synchronisation costs
// what changed since the last, not what the room holds.
#include <QHash>

#include "storage_cache/impl/EntityPageListKeeper.h"
#include "storage_cache/impl/RoomMapsReadInShares.h"

class Attachment;
class AttachmentDao;
class EntityIdRange;
class EntityPageList;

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
  // Reads the next share of the room's map from the database, at most maxRows rows (at least
  // one), unless the map is loaded; true once it is. Adds the rows read to *rowsRead. What a room
  // read in shares holds so far is kept current by the notices like a loaded map; its rest comes
  // from the database, which holds the writes. A full read takes up where the shares left off.
  bool readShareOfAttachmentIdToLastModifiedMap(qint64 roomId, int maxRows, qint64* rowsRead);
  // The room's map cut into pages of attachmentsPerPage, equal to paginating it; only the pages
  // that writes touched since the last read are cut again.
  EntityPageList attachmentPages(qint64 roomId, qint64 attachmentsPerPage);

  // The notices never load a map: a room read later comes from the database, which holds the write.
  void onAttachmentInserted(const Attachment& attachment);
  void onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment);
  void onAttachmentDeleted(const Attachment& attachment);

  void clear();
  // Rooms whose map is loaded.
  qint64 size() const { return m_roomIdToAttachmentIdToLastModifiedMap.size(); }

 private:
  // Tells the room's page keepers that the id was added or removed (else its time changed).
  void notePageChange(qint64 roomId, qint64 attachmentId, bool addedOrRemoved);
  // Registers the room's map once the read of its last share succeeded.
  EntityIdToLastModifiedMap* keepWholeMap(qint64 roomId, EntityIdToLastModifiedMap map);

  AttachmentDao* m_attachmentDao;
  QHash<qint64, EntityIdToLastModifiedMap*> m_roomIdToAttachmentIdToLastModifiedMap;  // owns the maps
  // Rooms being read in shares, not yet among the loaded ones.
  RoomMapsReadInShares m_roomsReadInShares;
  // Per room and page size; only rooms whose map is loaded, since only their writes are followed.
  QHash<qint64, QHash<qint64, EntityPageListKeeper>> m_roomIdToPageSizeToPageListKeeper;
};

}  // namespace storage_cache_impl
