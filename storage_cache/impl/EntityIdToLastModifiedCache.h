#pragma once
// Per room, every id of one kind of entity with its last-modified time, read once from the database
// and then kept current by the write notices of the entity's cache, and the pages of those maps
// that synchronisation compares with the server's, kept current alike: a pass of synchronisation
// costs what changed since the last, not what the room holds. The maps of text messages and of
// attachments are each one of these over their own queries.
#include <QHash>

#include <functional>

#include "model_types/EntityIdToLastModifiedMap.h"

#include "storage_cache/impl/EntityPageListKeeper.h"
#include "storage_cache/impl/RoomMapsReadInShares.h"

class EntityIdRange;
class EntityPageList;

namespace storage_cache_impl {

class EntityIdToLastModifiedCache {
 public:
  // The room's whole map, as the database holds it.
  using MapReader = std::function<EntityIdToLastModifiedMap(qint64 roomId)>;

  EntityIdToLastModifiedCache(MapReader readMap, RoomMapsReadInShares::ShareReader readShare);
  ~EntityIdToLastModifiedCache();
  EntityIdToLastModifiedCache(const EntityIdToLastModifiedCache&) = delete;
  EntityIdToLastModifiedCache& operator=(const EntityIdToLastModifiedCache&) = delete;

  EntityIdToLastModifiedMap idToLastModifiedMap(qint64 roomId);
  // Both ends of the range included.
  EntityIdToLastModifiedMap idToLastModifiedMap(qint64 roomId, const EntityIdRange& range);
  // Reads the next share of the room's map from the database, at most maxRows rows (at least
  // one), unless the map is loaded; true once it is. Adds the rows read to *rowsRead. What a room
  // read in shares holds so far is kept current by the notices like a loaded map; its rest comes
  // from the database, which holds the writes. A full read takes up where the shares left off.
  bool readShareOfIdToLastModifiedMap(qint64 roomId, int maxRows, qint64* rowsRead);
  // The room's map cut into pages of entitiesPerPage, equal to paginating it; only the pages that
  // writes touched since the last read are cut again.
  EntityPageList pages(qint64 roomId, qint64 entitiesPerPage);

  // The notices never load a map: a room read later comes from the database, which holds the write.
  void onEntityInserted(qint64 roomId, qint64 entityId, qint64 lastModifiedUtcMillis);
  void onEntityUpdated(qint64 roomId, qint64 entityId, qint64 lastModifiedUtcMillis, qint64 previousRoomId,
                       qint64 previousEntityId);
  void onEntityDeleted(qint64 roomId, qint64 entityId);

  // For developers: compares every loaded map with the database and logs each room that differs.
  // Repairs nothing.
  void assertConsistency();

  void clear();
  // Rooms whose map is loaded.
  qint64 size() const { return m_roomIdToIdToLastModifiedMap.size(); }

 private:
  // The room's map, read from the database on first use. A room is registered only once its read
  // succeeded: a failed read must not leave an empty map that tells synchronisation the room holds
  // nothing.
  EntityIdToLastModifiedMap* getOrCreateIdToLastModifiedMap(qint64 roomId);
  // Tells the room's page keepers that the id was added or removed (else its time changed).
  void notePageChange(qint64 roomId, qint64 entityId, bool addedOrRemoved);
  // Registers the room's map once the read of its last share succeeded.
  EntityIdToLastModifiedMap* keepWholeMap(qint64 roomId, EntityIdToLastModifiedMap map);

  MapReader m_readMap;
  QHash<qint64, EntityIdToLastModifiedMap*> m_roomIdToIdToLastModifiedMap;  // owns the maps
  // Rooms being read in shares, not yet among the loaded ones.
  RoomMapsReadInShares m_roomsReadInShares;
  // Per room and page size; only rooms whose map is loaded, since only their writes are followed.
  QHash<qint64, QHash<qint64, EntityPageListKeeper>> m_roomIdToPageSizeToPageListKeeper;
};

}  // namespace storage_cache_impl
