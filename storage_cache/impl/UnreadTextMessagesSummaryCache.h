#pragma once
// Per user, the ids of the text messages the user has not read yet, by room: a message is unread
// for a user who is a member of its room and not among its readers. A user's map is computed once
// from the database and then patched by the text message cache's write notices and read marks, so
// that the client model can ask after every change without a query. Part of the storage cache's
// snapshot.
#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

#include "core/prime/FlatSet.h"

class StorageCache;
class TextMessage;
class TextMessageDao;
class UnreadTextMessagesSummary;

namespace storage_cache_impl {

class UnreadTextMessagesSummaryCache {
 public:
  using RoomIdToUnreadTextMessageIdsMap = QMap<long long, FlatSet<long long>>;

  // The storage cache gives the memberships (and the user names of toString()).
  UnreadTextMessagesSummaryCache(TextMessageDao* textMessageDao, StorageCache* storageCache);
  ~UnreadTextMessagesSummaryCache();
  UnreadTextMessagesSummaryCache(const UnreadTextMessagesSummaryCache&) = delete;
  UnreadTextMessagesSummaryCache& operator=(const UnreadTextMessagesSummaryCache&) = delete;

  // Never null; a user without unread messages gets a summary without rooms.
  UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId);
  // The user's map, read from the database on first use. A user is registered only once the read
  // succeeded: a failed read must not leave an empty map that shows 0 unread until the next clear.
  RoomIdToUnreadTextMessageIdsMap* getOrCreateRoomIdToUnreadTextMessageIdsMap(qint64 userId);

  // An inserted message counts against the memberships current at that moment.
  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);
  // After the user's read time stamps were set on these messages.
  void removeAllTextMessageIds(qint64 userId, const FlatSet<qint64>& textMessageIds);
  // After the user read everything in the room.
  void removeTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId);
  // After a membership of the user was written: the rooms that count for the user changed, so the
  // user's map is dropped and read again on the next request.
  void removeUser(qint64 userId);

  void clear();
  // Empty bytes when no user is loaded.
  QByteArray toByteArray() const;
  // Replaces the content only when every element reads; false otherwise, the cache unchanged.
  bool fromByteArray(const QByteArray& bytes);
  // "UnreadTextMessagesSummaryCache[alice(12:3, 15:1), bob()]"
  QString toString() const;
  // Users whose map is loaded.
  qint64 size() const { return m_userIdToRoomIdToUnreadTextMessageIdsMap.size(); }

 private:
  TextMessageDao* m_textMessageDao;
  QHash<long long, RoomIdToUnreadTextMessageIdsMap*> m_userIdToRoomIdToUnreadTextMessageIdsMap;  // owns the maps
  StorageCache* m_storageCache;
};

}  // namespace storage_cache_impl
