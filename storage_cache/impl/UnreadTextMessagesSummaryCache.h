#pragma once
// Per user, the ids of the text messages the user has not read yet, by room: a message is unread
// for a user who is a member of its room and not among its readers. A user's map is computed once
// from the database and then patched by the text message cache's write notices and read marks, so
// that the client model can ask after every change without a query. Part of the storage cache's
// snapshot. That first computation reads every message of the user's rooms: prepare() has it read
// on a worker thread, while the changes made meanwhile are kept and applied to what it brings.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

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
  // Whether the user's map is loaded (or must be read when asked, its read aside having failed).
  // When not, its read aside begins, or goes on, and whenReady runs on this thread once it ends.
  bool prepare(qint64 userId, const std::function<void()>& whenReady);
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
  struct AsideRead;
  using Change = std::function<void(qint64 userId, RoomIdToUnreadTextMessageIdsMap* map)>;

  // True when the store read it at once (it cannot read aside).
  bool startAsideRead(qint64 userId, QList<std::function<void()>> whenReady);
  void onAsideReadDone(qint64 userId);
  void keepReadSummary(qint64 userId, const UnreadTextMessagesSummary& summary, const QList<Change>& changesSince);
  static void runWhenReady(const QList<std::function<void()>>& whenReady);
  // Kept for each user whose read aside is in flight; a change of what counts for the user (a
  // clear, a membership) reads again instead.
  void rememberForAsideReads(const Change& change);
  void restartAsideRead(qint64 userId);
  bool isMember(qint64 userId, qint64 roomId) const;

  TextMessageDao* m_textMessageDao;
  QHash<long long, RoomIdToUnreadTextMessageIdsMap*> m_userIdToRoomIdToUnreadTextMessageIdsMap;  // owns the maps
  StorageCache* m_storageCache;
  QHash<long long, AsideRead*> m_asideReads;  // owns them
  // Users whose read aside failed: their map is read on the calling thread when asked.
  QSet<long long> m_readHere;
};

}  // namespace storage_cache_impl
