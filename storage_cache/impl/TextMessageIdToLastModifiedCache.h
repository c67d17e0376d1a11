#pragma once
// Per room, every text message id (main thread and discussions) with its last-modified time, kept
// current by the text message cache's write notices, and the pages of those maps that
// synchronisation compares with the server's (EntityIdToLastModifiedCache over the text message
// queries).
#include "storage_cache/impl/EntityIdToLastModifiedCache.h"

class TextMessage;
class TextMessageDao;

namespace storage_cache_impl {

class TextMessageIdToLastModifiedCache {
 public:
  explicit TextMessageIdToLastModifiedCache(TextMessageDao* textMessageDao);

  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) {
    return m_maps.idToLastModifiedMap(roomId);
  }
  // Both ends of the range included.
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) {
    return m_maps.idToLastModifiedMap(roomId, range);
  }
  // See EntityIdToLastModifiedCache::readShareOfIdToLastModifiedMap.
  bool readShareOfTextMessageIdToLastModifiedMap(qint64 roomId, int maxRows, qint64* rowsRead) {
    return m_maps.readShareOfIdToLastModifiedMap(roomId, maxRows, rowsRead);
  }
  EntityPageList textMessagePages(qint64 roomId, qint64 textMessagesPerPage) {
    return m_maps.pages(roomId, textMessagesPerPage);
  }

  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);

  // For developers: compares every loaded map with the database and logs each room that differs.
  // Repairs nothing.
  void assertConsistency() { m_maps.assertConsistency(); }

  void clear() { m_maps.clear(); }
  // Rooms whose map is loaded.
  qint64 size() const { return m_maps.size(); }

 private:
  EntityIdToLastModifiedCache m_maps;
};

}  // namespace storage_cache_impl
