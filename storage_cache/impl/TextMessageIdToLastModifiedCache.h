#pragma once
// Per room, every text message id (main thread and discussions) with its last-modified time, read
// once from the database and then kept current by the text message cache's write notices.
// Synchronisation compares these maps with the server's.
#include <QHash>

class EntityIdRange;
class EntityIdToLastModifiedMap;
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
  TextMessageDao* m_textMessageDao;
  QHash<long long, EntityIdToLastModifiedMap*> m_roomIdToTextMessageIdToLastModifiedMap;  // owns the maps
};

}  // namespace storage_cache_impl
