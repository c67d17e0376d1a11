/*
 * Assembles a room's map out of reads that each start above the highest id read so far. m_rooms
 * holds the unfinished rooms, and a room leaves it at the moment its whole map is returned, by
 * whichever of the two reading methods completes it. Write notices and shares meet at readUpToId:
 * ids up to it are corrected in memory, higher ones come with a later read.
 */
#include "storage_cache/impl/RoomMapsReadInShares.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace storage_cache_impl {

namespace {

void append(EntityIdToLastModifiedMap* map, const EntityIdToLastModifiedMap& higherIds) {
  // The hint at the end fits because the ids added are higher than those already in the map.
  for (auto it = higherIds.cbegin(); it != higherIds.cend(); ++it)
    map->insert(map->cend(), it.key(), it.value());
}

}  // namespace

RoomMapsReadInShares::RoomMapsReadInShares(ShareReader readShare) : m_readShare(std::move(readShare)) {}

std::optional<EntityIdToLastModifiedMap> RoomMapsReadInShares::readNextShare(qint64 roomId, int maxRows,
                                                                              qint64* rowsRead) {
  const int limit = std::max(1, maxRows);
  auto part = m_rooms.find(roomId);
  const qint64 after = part == m_rooms.end() ? std::numeric_limits<qint64>::min() : part->readUpToId;
  // Read before the room is registered, so that a failed read leaves nothing behind.
  const EntityIdToLastModifiedMap share = m_readShare(roomId, after, limit);
  *rowsRead += share.size();
  if (part == m_rooms.end())
    part = m_rooms.insert(roomId, PartlyReadMap{EntityIdToLastModifiedMap(), after});
  append(&part->map, share);
  // A full share may have more rows behind it: with a limit of 100, a room of 200 rows takes reads
  // of 100, 100 and 0 rows. The limit is at least 1, so a full share has a last key.
  if (share.size() == limit) {
    part->readUpToId = share.lastKey();
    return std::nullopt;
  }
  EntityIdToLastModifiedMap whole = std::move(part->map);
  m_rooms.erase(part);
  return whole;
}

std::optional<EntityIdToLastModifiedMap> RoomMapsReadInShares::readTheRest(qint64 roomId) {
  const auto part = m_rooms.find(roomId);
  if (part == m_rooms.end())
    return std::nullopt;
  // Read before the room leaves, so that a failed read keeps what the shares read.
  const EntityIdToLastModifiedMap rest = m_readShare(roomId, part->readUpToId, -1);
  EntityIdToLastModifiedMap whole = std::move(part->map);
  m_rooms.erase(part);
  append(&whole, rest);
  return whole;
}

void RoomMapsReadInShares::onWritten(qint64 roomId, qint64 id, qint64 lastModifiedUtcMillis) {
  if (EntityIdToLastModifiedMap* part = partHolding(roomId, id))
    part->insert(id, lastModifiedUtcMillis);
}

void RoomMapsReadInShares::onDeleted(qint64 roomId, qint64 id) {
  if (EntityIdToLastModifiedMap* part = partHolding(roomId, id))
    part->remove(id);
}

EntityIdToLastModifiedMap* RoomMapsReadInShares::partHolding(qint64 roomId, qint64 id) {
  const auto part = m_rooms.find(roomId);
  // An id beyond the part is left out; inserting it would break the ascending order append()
  // relies on.
  if (part == m_rooms.end() || id > part->readUpToId)
    return nullptr;
  return &part->map;
}

}  // namespace storage_cache_impl
