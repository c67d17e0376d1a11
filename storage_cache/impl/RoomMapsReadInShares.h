#pragma once
// The rooms' id-to-last-modified maps that are being read from the database a share at a time, so
// that one turn of the window reads a bounded number of rows however large a room is. What a room
// holds so far is every id up to the last one read, kept current by the write notices of the ids
// in it; the rest of the room is the database's, which holds the writes beyond it. Shared by the
// caches of the maps of text messages and of attachments, which keep a room once it is whole.
#include <QHash>

#include <functional>
#include <optional>

#include "model_types/EntityIdToLastModifiedMap.h"

namespace storage_cache_impl {

class RoomMapsReadInShares {
 public:
  // The room's ids above afterId with their last-modified times, the lowest first, at most limit
  // of them (all for a negative limit).
  using ShareReader = std::function<EntityIdToLastModifiedMap(qint64 roomId, qint64 afterId, int limit)>;

  explicit RoomMapsReadInShares(ShareReader readShare);

  // Reads the room's next share, at most maxRows rows (at least one), and adds the rows read to
  // *rowsRead. Once the last share is in, the room's whole map, which then leaves; before, none.
  // A failed read leaves what was read before as it was.
  std::optional<EntityIdToLastModifiedMap> readNextShare(qint64 roomId, int maxRows, qint64* rowsRead);
  // The whole map of a room being read in shares, its rest read at once, and the room leaves;
  // none for a room that is not.
  std::optional<EntityIdToLastModifiedMap> readTheRest(qint64 roomId);

  // Notices of a write of the room's id: followed where the room's share so far holds the id.
  void onWritten(qint64 roomId, qint64 id, qint64 lastModifiedUtcMillis);
  void onDeleted(qint64 roomId, qint64 id);

  void clear() { m_rooms.clear(); }

 private:
  struct PartlyReadMap {
    EntityIdToLastModifiedMap map;
    qint64 readUpToId;
  };
  // The part of the room read so far when it holds the id; null when none does.
  EntityIdToLastModifiedMap* partHolding(qint64 roomId, qint64 id);

  ShareReader m_readShare;
  QHash<qint64, PartlyReadMap> m_rooms;
};

}  // namespace storage_cache_impl
