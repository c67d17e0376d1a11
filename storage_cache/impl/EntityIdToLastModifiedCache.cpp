/*
 * Serves each room's map of entity ids to last-modified times, and the pages cut from it, out of
 * memory. A room starts unknown, may be read piecemeal in m_roomsReadInShares, and ends loaded
 * through keepWholeMap; reads move it forward, notices do not. A notice for a loaded room changes
 * the map and then marks its page keepers, while one for a room not loaded goes to the partial
 * read. Page keepers exist for loaded rooms alone, so clear drops the maps, partial reads and
 * keepers together.
 */
#include "storage_cache/impl/EntityIdToLastModifiedCache.h"

#include <QDebug>

#include <optional>
#include <utility>

#include "model_types/EntityIdRange.h"
#include "model_types/EntityPageList.h"

namespace storage_cache_impl {

EntityIdToLastModifiedCache::EntityIdToLastModifiedCache(MapReader readMap,
                                                         RoomMapsReadInShares::ShareReader readShare)
    : m_readMap(std::move(readMap)), m_roomsReadInShares(std::move(readShare)) {}

// The hash holds plain pointers, so its own destructor would not free the maps.
EntityIdToLastModifiedCache::~EntityIdToLastModifiedCache() {
  clear();
}

EntityIdToLastModifiedMap EntityIdToLastModifiedCache::idToLastModifiedMap(qint64 roomId) {
  return *getOrCreateIdToLastModifiedMap(roomId);
}

// Even a narrow range loads the room's whole map on first use; the range is then cut from memory.
EntityIdToLastModifiedMap EntityIdToLastModifiedCache::idToLastModifiedMap(qint64 roomId,
                                                                           const EntityIdRange& range) {
  return getOrCreateIdToLastModifiedMap(roomId)->submap(range);
}

// A read begun in shares is finished first, so the rows it already holds are not read again; the
// whole map is read at once when there is no such rest to take up. The pointer stays owned by the
// cache and is valid until clear.
EntityIdToLastModifiedMap* EntityIdToLastModifiedCache::getOrCreateIdToLastModifiedMap(qint64 roomId) {
  EntityIdToLastModifiedMap* map = m_roomIdToIdToLastModifiedMap.value(roomId, nullptr);
  if (map)
    return map;
  if (std::optional<EntityIdToLastModifiedMap> whole = m_roomsReadInShares.readTheRest(roomId))
    return keepWholeMap(roomId, std::move(*whole));
  return keepWholeMap(roomId, m_readMap(roomId));
}

bool EntityIdToLastModifiedCache::readShareOfIdToLastModifiedMap(qint64 roomId, int maxRows, qint64* rowsRead) {
  // A loaded room leaves *rowsRead as it is, since no row is read for it.
  if (m_roomIdToIdToLastModifiedMap.contains(roomId))
    return true;
  std::optional<EntityIdToLastModifiedMap> whole = m_roomsReadInShares.readNextShare(roomId, maxRows, rowsRead);
  if (!whole)
    return false;
  keepWholeMap(roomId, std::move(*whole));
  return true;
}

// The room must not be loaded yet: insert would overwrite the old pointer without deleting its
// map. The map lives on the heap so that the returned pointer survives a rehash of the hash.
EntityIdToLastModifiedMap* EntityIdToLastModifiedCache::keepWholeMap(qint64 roomId, EntityIdToLastModifiedMap map) {
  auto* kept = new EntityIdToLastModifiedMap(std::move(map));
  m_roomIdToIdToLastModifiedMap.insert(roomId, kept);
  return kept;
}

EntityPageList EntityIdToLastModifiedCache::pages(qint64 roomId, qint64 entitiesPerPage) {
  // The map is loaded before any keeper is made. A keeper of a room that is not loaded would hear
  // of no writes and go on answering old pages.
  const EntityIdToLastModifiedMap* map = getOrCreateIdToLastModifiedMap(roomId);
  QHash<qint64, EntityPageListKeeper>& keepers = m_roomIdToPageSizeToPageListKeeper[roomId];
  // Page sizes have separate keepers: after reads with 100 and 500 entities per page the room has
  // two, and notePageChange tells both of each change.
  auto keeper = keepers.find(entitiesPerPage);
  if (keeper == keepers.end())
    keeper = keepers.insert(entitiesPerPage, EntityPageListKeeper(entitiesPerPage));
  return keeper->pages(*map);
}

void EntityIdToLastModifiedCache::onEntityInserted(qint64 roomId, qint64 entityId, qint64 lastModifiedUtcMillis) {
  EntityIdToLastModifiedMap* map = m_roomIdToIdToLastModifiedMap.value(roomId, nullptr);
  if (!map) {
    // No page keeper follows a room that is not loaded yet.
    m_roomsReadInShares.onWritten(roomId, entityId, lastModifiedUtcMillis);
    return;
  }
  // Serves new ids and new times alike. With 7 stored at time 1000, a notice of 7 at 1000 changes
  // nothing, 7 at 2000 marks the page of 7 alone, and a new id 8 marks its page and those after
  // it. The iterator is used before the insert, which may invalidate it.
  const auto stored = map->constFind(entityId);
  const bool added = stored == map->cend();
  if (!added && stored.value() == lastModifiedUtcMillis)
    return;
  map->insert(entityId, lastModifiedUtcMillis);
  notePageChange(roomId, entityId, added);
}

void EntityIdToLastModifiedCache::onEntityUpdated(qint64 roomId, qint64 entityId, qint64 lastModifiedUtcMillis,
                                                  qint64 previousRoomId, qint64 previousEntityId) {
  // An entity that stays in its room keeps its place in the pages: only its time may change, and
  // only its own page with it.
  if (roomId == previousRoomId && entityId == previousEntityId) {
    onEntityInserted(roomId, entityId, lastModifiedUtcMillis);
    return;
  }
  // The two rooms may be in different states, so each half looks up its own. Moving an entity from
  // a loaded room to one that is not takes it out of the first map and marks those pages, then
  // hands the write to the second room's partial read.
  onEntityDeleted(previousRoomId, previousEntityId);
  onEntityInserted(roomId, entityId, lastModifiedUtcMillis);
}

void EntityIdToLastModifiedCache::onEntityDeleted(qint64 roomId, qint64 entityId) {
  EntityIdToLastModifiedMap* map = m_roomIdToIdToLastModifiedMap.value(roomId, nullptr);
  // An id the map lacks shifts no page boundary, so the keepers hear of real removals alone.
  if (map && map->remove(entityId) > 0)
    notePageChange(roomId, entityId, true);
  if (!map)
    m_roomsReadInShares.onDeleted(roomId, entityId);
}

// Called after the map has changed. The keepers just mark pages here and cut them on the next call
// of pages, so many writes in a row stay cheap. The lookup uses find because operator[] would add
// an empty entry for a room whose pages nobody asked for.
void EntityIdToLastModifiedCache::notePageChange(qint64 roomId, qint64 entityId, bool addedOrRemoved) {
  const auto keepers = m_roomIdToPageSizeToPageListKeeper.find(roomId);
  if (keepers == m_roomIdToPageSizeToPageListKeeper.end())
    return;
  for (EntityPageListKeeper& keeper : *keepers) {
    if (addedOrRemoved)
      keeper.onEntityAddedOrRemoved(entityId);
    else
      keeper.onLastModifiedChanged(entityId);
  }
}

void EntityIdToLastModifiedCache::assertConsistency() {
  for (auto it = m_roomIdToIdToLastModifiedMap.cbegin(); it != m_roomIdToIdToLastModifiedMap.cend(); ++it) {
    const qint64 roomId = it.key();
    // Goes straight to the reader, past the loaded map, or the cache would be compared with
    // itself. Rooms still being read in shares are not checked.
    const EntityIdToLastModifiedMap fromDao = m_readMap(roomId);
    const EntityIdToLastModifiedMap& fromCache = *it.value();
    if (fromCache == fromDao)
      continue;
    qCritical() << roomId << ": fromCache=" << fromCache.toString();
    qCritical() << roomId << ":   fromDao=" << fromDao.toString();
  }
}

void EntityIdToLastModifiedCache::clear() {
  qDeleteAll(m_roomIdToIdToLastModifiedMap);
  m_roomIdToIdToLastModifiedMap.clear();
  m_roomsReadInShares.clear();
  // A keeper that outlived its map would miss the writes made until the room is loaded again, and
  // then pass off its old pages as current.
  m_roomIdToPageSizeToPageListKeeper.clear();
}

}  // namespace storage_cache_impl
