#pragma once
// Memo of each room's text message summary checksum per page size. A room's checksums are
// forgotten on any write of one of its messages; read marks leave them, since they do not change
// last-modified times. The memo is part of the storage cache's snapshot.
#include <QByteArray>
#include <QHash>

class TextMessage;

namespace storage_cache_impl {

class TextMessageCache;

class TextMessageSummaryChecksumCache {
 public:
  // The pages behind the checksums are read through the text message cache, so they come from
  // memory and are cut again only where writes touched them.
  explicit TextMessageSummaryChecksumCache(TextMessageCache* textMessageCache);

  QByteArray textMessageSummaryChecksum(qint64 roomId, qint64 textMessagesPerPage);
  // Whether the room's checksum for the page size is memoised.
  bool contains(qint64 roomId, qint64 textMessagesPerPage) const;

  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);

  void clear() { m_roomIdToPerPageToChecksumMap.clear(); }
  // Empty bytes for an empty memo.
  QByteArray toByteArray() const;
  // Replaces the whole memo; false (logged) on malformed bytes, the memo then unchanged.
  bool fromByteArray(const QByteArray& bytes);
  // Rooms with memoised checksums.
  qint64 size() const { return m_roomIdToPerPageToChecksumMap.size(); }

 private:
  TextMessageCache* m_textMessageCache;
  QHash<qint64, QHash<qint64, QByteArray>> m_roomIdToPerPageToChecksumMap;
};

}  // namespace storage_cache_impl
