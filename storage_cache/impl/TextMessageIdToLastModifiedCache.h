#pragma once
// Per room, every text message id (main thread and discussions) with its last-modified time, read
// once from the database and then kept current by the text message cache's write notices, and the
// pages of those maps that synchronisation compares with the server's, kept current alike: a pass
// of synchronisation costs what changed since the last, not what the room holds.
#include <QHash>

#include "model_types/EntityIdToLastModifiedMap.h"

#include "storage_cache/impl/EntityPageListKeeper.h"
#include "storage_cache/impl/RoomMapsReadInShares.h"

class EntityIdRange;
class EntityPageList;
class TextMessage;
class TextMessageDao;

namespace storage_cache_impl {

class TextMessageIdToLastModifiedCache {
 public:
  explicit TextMessageIdToLastModifiedCache(TextMessageDao* textMessageDao);
  ~TextMessageIdToLastModifiedCache();
  TextMessageIdToLastModifiedCache(const TextMessageIdToLastModifiedCache&) = delete;
  TextMessageIdToLastModifiedCache& operator=(const TextMessageIdToLastModifiedCache&) = delete;

  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId);
  // Both ends of the range included.
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range);
  // The room's map, read from the database on first use. A room is registered only once its read
  // succeeded: a failed read must not leave an empty map that tells synchronisation "no messages".
  EntityIdToLastModifiedMap* getOrCreateTextMessageIdToLastModifiedMap(qint64 roomId);
  // Reads the next share of the room's map from the database, at most maxRows rows (at least
  // one), unless the map is loaded; true once it is. Adds the rows read to *rowsRead. What a room
  // read in shares holds so far is kept current by the notices like a loaded map; its rest comes
  // from the database, which holds the writes. A full read takes up where the shares left off.
  bool readShareOfTextMessageIdToLastModifiedMap(qint64 roomId, int maxRows, qint64* rowsRead);
  // The room's map cut into pages of textMessagesPerPage, equal to paginating it; only the pages
  // that writes touched since the last read are cut again.
  EntityPageList textMessagePages(qint64 roomId, qint64 textMessagesPerPage);

  // The notices never load a map: a room read later comes from the database, which holds the write.
  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);

  // For developers: compares every loaded map with the database and logs each room that differs.
  // Repairs nothing.
  void assertConsistency();

  void clear();
  // Rooms whose map is loaded.
  qint64 size() const { return m_roomIdToTextMessageIdToLastModifiedMap.size(); }

 private:
  // Tells the room's page keepers that the id was added or removed (else its time changed).
  void notePageChange(qint64 roomId, qint64 textMessageId, bool addedOrRemoved);
  // Registers the room's map once the read of its last share succeeded.
  EntityIdToLastModifiedMap* keepWholeMap(qint64 roomId, EntityIdToLastModifiedMap map);

  TextMessageDao* m_textMessageDao;
  QHash<long long, EntityIdToLastModifiedMap*> m_roomIdToTextMessageIdToLastModifiedMap;  // owns the maps
  // Rooms being read in shares, not yet among the loaded ones.
  RoomMapsReadInShares m_roomsReadInShares;
  // Per room and page size; only rooms whose map is loaded, since only their writes are followed.
  QHash<qint64, QHash<qint64, EntityPageListKeeper>> m_roomIdToPageSizeToPageListKeeper;
};

}  // namespace storage_cache_impl
