/*
 * Keeps a map of unread message ids by room for each loaded user and patches it on every write
 * notice and read mark. A map arrives in one of three ways: read on the calling thread, read aside
 * through prepare(), or restored from snapshot bytes. While a read aside runs, each notice is also
 * recorded as a change, and the changes are replayed on the result before it is kept. A clear or a
 * membership change marks the running read stale instead, and it is started again when it ends.
 * The containers have no lock, so all methods belong on one thread.
 */
#include "storage_cache/impl/UnreadTextMessagesSummaryCache.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "core/prime/StringUtil.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/StorageCache.h"

namespace storage_cache_impl {

namespace {

using RoomIdToUnreadTextMessageIdsMap = UnreadTextMessagesSummaryCache::RoomIdToUnreadTextMessageIdsMap;

// Adds the message to the user's unread ids, or takes it out if the user is among its readers.
// Membership is not checked here; the callers do that first.
void applyInserted(RoomIdToUnreadTextMessageIdsMap* map, qint64 userId, const TextMessage& textMessage) {
  // The index operator creates the room's entry if it is absent, so a message already read can
  // leave an empty set behind. The check at the end removes it, as a room without unread messages
  // has no entry.
  FlatSet<qint64>& unreadIds = (*map)[textMessage.roomId()];
  if (textMessage.properties().textMessageReadTimestamps().contains(userId))
    unreadIds.remove(textMessage.textMessageId());
  else
    unreadIds.insert(textMessage.textMessageId());
  if (unreadIds.isEmpty())
    map->remove(textMessage.roomId());
}

// Needs no membership check: a map without the room or the id is simply left as it was.
void applyDeleted(RoomIdToUnreadTextMessageIdsMap* map, const TextMessage& textMessage) {
  const auto room = map->find(textMessage.roomId());
  if (room == map->end())
    return;
  room->remove(textMessage.textMessageId());
  if (room->isEmpty())
    map->erase(room);
}

// The ids come without their rooms, so each room is tried for each id. Erasing yields the next
// room, which is why the loop header does not advance the iterator.
void applyRead(RoomIdToUnreadTextMessageIdsMap* map, const FlatSet<qint64>& textMessageIds) {
  for (auto room = map->begin(); room != map->end();) {
    for (const qint64 textMessageId : textMessageIds)
      room->remove(textMessageId);
    if (room->isEmpty())
      room = map->erase(room);
    else
      ++room;
  }
}

}  // namespace

// The read of one user's map on a worker thread, the changes made since it began and who waits.
struct UnreadTextMessagesSummaryCache::AsideRead {
  // Deleted later when it has reported: it is in the middle of reporting.
  QFutureWatcher<UnreadTextMessagesSummary>* watcher = nullptr;
  // In order of arrival, as a later change may undo an earlier one.
  QList<Change> changes;
  QList<std::function<void()>> whenReady;
  // What counts for the user changed since it began: it reads again.
  bool isStale = false;
};

UnreadTextMessagesSummaryCache::UnreadTextMessagesSummaryCache(TextMessageDao* textMessageDao,
                                                               StorageCache* storageCache)
    : m_textMessageDao(textMessageDao), m_storageCache(storageCache) {}

UnreadTextMessagesSummaryCache::~UnreadTextMessagesSummaryCache() {
  // No worker reads the file once its storage is gone.
  for (AsideRead* read : std::as_const(m_asideReads)) {
    QFuture<UnreadTextMessagesSummary> future = read->watcher->future();
    // Cancelling alone does not end a read that is already running, so the wait follows it.
    // Deleting the watcher then drops its connection, and onAsideReadDone cannot run on a
    // destroyed cache. Callbacks still waiting are not run.
    future.cancel();
    future.waitForFinished();
    delete read->watcher;
  }
  qDeleteAll(m_asideReads);
  // Emptied before clear(), which walks the reads in flight and would otherwise touch the deleted
  // ones.
  m_asideReads.clear();
  clear();
}

// When this returns true, whenReady is not called: the caller can go on at once. After false it
// runs later, from onAsideReadDone.
bool UnreadTextMessagesSummaryCache::prepare(qint64 userId, const std::function<void()>& whenReady) {
  if (m_userIdToRoomIdToUnreadTextMessageIdsMap.contains(userId) || m_readHere.contains(userId))
    return true;
  if (AsideRead* read = m_asideReads.value(userId, nullptr)) {
    // One read per user is enough; later callers join those already waiting.
    read->whenReady.append(whenReady);
    return false;
  }
  // A store that cannot read aside has read it already.
  return startAsideRead(userId, {whenReady});
}

bool UnreadTextMessagesSummaryCache::startAsideRead(qint64 userId, QList<std::function<void()>> whenReady) {
  const QFuture<UnreadTextMessagesSummary> future = m_textMessageDao->readUnreadTextMessagesSummaryAside(userId);
  // A future without a result counts as a failed read and passes on a null summary, which
  // keepReadSummary tells apart from a summary without rooms.
  if (future.isFinished()) {
    // A store that cannot read aside read it here: it is kept at once.
    keepReadSummary(userId, future.resultCount() > 0 ? future.result() : UnreadTextMessagesSummary(), {});
    return true;
  }
  auto* read = new AsideRead;
  read->whenReady = std::move(whenReady);
  read->watcher = new QFutureWatcher<UnreadTextMessagesSummary>();
  QObject::connect(read->watcher, &QFutureWatcherBase::finished, read->watcher,
                   [this, userId] { onAsideReadDone(userId); });
  // The finished handler finds the read by user id, so it is registered before the watcher gets
  // its future.
  m_asideReads.insert(userId, read);
  read->watcher->setFuture(future);
  return false;
}

void UnreadTextMessagesSummaryCache::keepReadSummary(qint64 userId, const UnreadTextMessagesSummary& summary,
                                                     const QList<Change>& changesSince) {
  // A request that would not wait may have read the map here meanwhile.
  if (m_userIdToRoomIdToUnreadTextMessageIdsMap.contains(userId))
    return;
  // Registering an empty map here would show 0 unread. The user is noted instead, so that
  // prepare() answers true and the next request reads on the calling thread, where a failure
  // reaches the caller.
  if (summary.isNull()) {
    m_readHere.insert(userId);
    return;
  }
  auto* map = new RoomIdToUnreadTextMessageIdsMap(summary.roomIdToUnreadTextMessageIdsMap());
  // The read may already have seen some of these writes. Replaying them does no harm, since each
  // change only puts ids into sets or takes them out: inserting message 8 twice leaves one 8, and
  // a later delete still removes it.
  for (const Change& change : changesSince)
    change(userId, map);
  m_userIdToRoomIdToUnreadTextMessageIdsMap.insert(userId, map);
}

void UnreadTextMessagesSummaryCache::onAsideReadDone(qint64 userId) {
  // Taken out of the hash first, so that a restart below or a callback calling prepare() can
  // register a new read for the same user. The pointer frees this one on return.
  std::unique_ptr<AsideRead> read(m_asideReads.take(userId));
  if (!read)
    return;
  read->watcher->deleteLater();
  if (read->isStale) {
    // The waiting callbacks move on to the new read. If the store read at once, no finished signal
    // will follow, so they are run here.
    if (startAsideRead(userId, read->whenReady))
      runWhenReady(read->whenReady);
    return;
  }
  const QFuture<UnreadTextMessagesSummary> future = read->watcher->future();
  keepReadSummary(userId, future.resultCount() > 0 ? future.result() : UnreadTextMessagesSummary(), read->changes);
  // Runs after a failed read too; the callbacks learn only that waiting is over.
  runWhenReady(read->whenReady);
}

void UnreadTextMessagesSummaryCache::runWhenReady(const QList<std::function<void()>>& whenReady) {
  for (const std::function<void()>& ready : whenReady) {
    if (ready)
      ready();
  }
}

// Each read gets its own copy of the change, which is called with that read's user id. A stale
// read takes none, since its result will be thrown away.
void UnreadTextMessagesSummaryCache::rememberForAsideReads(const Change& change) {
  for (AsideRead* read : std::as_const(m_asideReads)) {
    if (!read->isStale)
      read->changes.append(change);
  }
}

void UnreadTextMessagesSummaryCache::restartAsideRead(qint64 userId) {
  if (AsideRead* read = m_asideReads.value(userId, nullptr)) {
    // The worker is left to finish; only its result is dropped. The replacement starts after that
    // and reads the database afresh, so the changes collected so far are not needed.
    read->isStale = true;
    read->changes.clear();
  }
}

bool UnreadTextMessagesSummaryCache::isMember(qint64 userId, qint64 roomId) const {
  return !m_storageCache->userToRoomRelationDao()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId).isNull();
}

UnreadTextMessagesSummary UnreadTextMessagesSummaryCache::unreadTextMessagesSummaryByUserId(qint64 userId) {
  return UnreadTextMessagesSummary(userId, *getOrCreateRoomIdToUnreadTextMessageIdsMap(userId));
}

// The pointer is borrowed: removeUser(), clear() and a successful fromByteArray() delete the map
// behind it. A request during a read aside does not wait for it but reads here, and the later
// result is then ignored.
UnreadTextMessagesSummaryCache::RoomIdToUnreadTextMessageIdsMap*
UnreadTextMessagesSummaryCache::getOrCreateRoomIdToUnreadTextMessageIdsMap(qint64 userId) {
  RoomIdToUnreadTextMessageIdsMap* map = m_userIdToRoomIdToUnreadTextMessageIdsMap.value(userId, nullptr);
  if (map)
    return map;
  map = new RoomIdToUnreadTextMessageIdsMap(
      m_textMessageDao->unreadTextMessagesSummaryByUserId(userId).roomIdToUnreadTextMessageIdsMap());
  m_userIdToRoomIdToUnreadTextMessageIdsMap.insert(userId, map);
  return map;
}

void UnreadTextMessagesSummaryCache::onTextMessageInserted(const TextMessage& textMessage) {
  if (!m_asideReads.isEmpty()) {
    // The message is captured by value because the change runs after this call has returned.
    // Membership is looked up at that time, per user; had it changed meanwhile, removeUser() would
    // have discarded this change.
    rememberForAsideReads([this, textMessage](qint64 userId, RoomIdToUnreadTextMessageIdsMap* map) {
      if (isMember(userId, textMessage.roomId()))
        applyInserted(map, userId, textMessage);
    });
  }
  if (m_userIdToRoomIdToUnreadTextMessageIdsMap.isEmpty())
    return;  // nobody to patch: spare the membership look-up
  const UserToRoomRelationSet members =
      m_storageCache->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(textMessage.roomId());
  const auto patch = [&](qint64 userId, RoomIdToUnreadTextMessageIdsMap* map) {
    applyInserted(map, userId, textMessage);
  };
  // The shorter walk, as this runs for every message stored: each member looked up among the
  // loaded users, or every bucket of the loaded users' hash (128 even for one user) checked
  // against the members, who are sorted by user id.
  const QList<UserToRoomRelation>& relations = members.list();
  // With one loaded user and 128 buckets the limit is the larger of 32 and 1, so a room of 32
  // members walks its members and a room of 33 walks the hash.
  if (relations.size() <= qMax(m_userIdToRoomIdToUnreadTextMessageIdsMap.capacity() / 4,
                               m_userIdToRoomIdToUnreadTextMessageIdsMap.size())) {
    for (const UserToRoomRelation& relation : relations) {
      const qint64 userId = relation.userId();
      if (RoomIdToUnreadTextMessageIdsMap* map = m_userIdToRoomIdToUnreadTextMessageIdsMap.value(userId, nullptr))
        patch(userId, map);
    }
    return;
  }
  for (auto it = m_userIdToRoomIdToUnreadTextMessageIdsMap.cbegin();
       it != m_userIdToRoomIdToUnreadTextMessageIdsMap.cend(); ++it) {
    // Finds the first member whose id is not below the key. For members 3, 7 and 9 and the loaded
    // user 8 that is 9, which differs, so user 8 is not patched.
    const auto member = std::lower_bound(relations.cbegin(), relations.cend(), it.key(),
                                         [](const UserToRoomRelation& relation, qint64 userId) {
                                           return relation.userId() < userId;
                                         });
    if (member != relations.cend() && member->userId() == it.key())
      patch(it.key(), it.value());
  }
}

void UnreadTextMessagesSummaryCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                          const TextMessage& previousTextMessage) {
  // Removing first covers a message that changed its room or id, and the insert then judges its
  // readers anew. Reads in flight record both steps in this order.
  onTextMessageDeleted(previousTextMessage);
  onTextMessageInserted(textMessage);
}

void UnreadTextMessagesSummaryCache::onTextMessageDeleted(const TextMessage& textMessage) {
  if (!m_asideReads.isEmpty()) {
    rememberForAsideReads(
        [textMessage](qint64, RoomIdToUnreadTextMessageIdsMap* map) { applyDeleted(map, textMessage); });
  }
  for (RoomIdToUnreadTextMessageIdsMap* map : std::as_const(m_userIdToRoomIdToUnreadTextMessageIdsMap))
    applyDeleted(map, textMessage);
}

void UnreadTextMessagesSummaryCache::removeAllTextMessageIds(qint64 userId, const FlatSet<qint64>& textMessageIds) {
  // Recorded even if the user's map is loaded or another user's is being read; the id comparison
  // inside makes it count for this user alone.
  if (!m_asideReads.isEmpty()) {
    rememberForAsideReads([userId, textMessageIds](qint64 readUserId, RoomIdToUnreadTextMessageIdsMap* map) {
      if (readUserId == userId)
        applyRead(map, textMessageIds);
    });
  }
  RoomIdToUnreadTextMessageIdsMap* map = m_userIdToRoomIdToUnreadTextMessageIdsMap.value(userId, nullptr);
  if (map)
    applyRead(map, textMessageIds);
}

void UnreadTextMessagesSummaryCache::removeTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  if (!m_asideReads.isEmpty()) {
    rememberForAsideReads([userId, roomId](qint64 readUserId, RoomIdToUnreadTextMessageIdsMap* map) {
      if (readUserId == userId)
        map->remove(roomId);
    });
  }
  RoomIdToUnreadTextMessageIdsMap* map = m_userIdToRoomIdToUnreadTextMessageIdsMap.value(userId, nullptr);
  if (map)
    map->remove(roomId);
}

void UnreadTextMessagesSummaryCache::removeUser(qint64 userId) {
  // Taking an absent user yields null, which delete accepts.
  delete m_userIdToRoomIdToUnreadTextMessageIdsMap.take(userId);
  m_readHere.remove(userId);
  restartAsideRead(userId);
}

void UnreadTextMessagesSummaryCache::clear() {
  qDeleteAll(m_userIdToRoomIdToUnreadTextMessageIdsMap);
  m_userIdToRoomIdToUnreadTextMessageIdsMap.clear();
  m_readHere.clear();
  // Reads in flight are not cancelled, as their callbacks still have to run; each begins again
  // when it ends.
  for (auto it = m_asideReads.cbegin(); it != m_asideReads.cend(); ++it)
    restartAsideRead(it.key());
}

QByteArray UnreadTextMessagesSummaryCache::toByteArray() const {
  ArgList args;
  for (auto it = m_userIdToRoomIdToUnreadTextMessageIdsMap.cbegin();
       it != m_userIdToRoomIdToUnreadTextMessageIdsMap.cend(); ++it)
    args.appendByteArray(UnreadTextMessagesSummary(it.key(), *it.value()).toByteArray());
  return args.data();
}

bool UnreadTextMessagesSummaryCache::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  // Collected apart from the cache, so that a bad element halfway through leaves the loaded maps
  // as they are. If a user occurs twice, the last element counts.
  QHash<qint64, RoomIdToUnreadTextMessageIdsMap> userIdToMap;
  while (reader.hasNext()) {
    const UnreadTextMessagesSummary summary = UnreadTextMessagesSummary::fromByteArray(reader.nextByteArray());
    if (summary.isNull())
      return false;
    userIdToMap.insert(summary.userId(), summary.roomIdToUnreadTextMessageIdsMap());
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  // Also marks the reads in flight stale. When their replacements end, a user restored here keeps
  // the restored map.
  clear();
  for (auto it = userIdToMap.cbegin(); it != userIdToMap.cend(); ++it)
    m_userIdToRoomIdToUnreadTextMessageIdsMap.insert(it.key(), new RoomIdToUnreadTextMessageIdsMap(it.value()));
  return true;
}

// Prints the number of unread messages per room, not their ids. Each loaded user costs a look-up
// of the name.
QString UnreadTextMessagesSummaryCache::toString() const {
  QStringList users;
  for (auto it = m_userIdToRoomIdToUnreadTextMessageIdsMap.cbegin();
       it != m_userIdToRoomIdToUnreadTextMessageIdsMap.cend(); ++it) {
    QStringList rooms;
    for (auto room = it.value()->cbegin(); room != it.value()->cend(); ++room)
      rooms << QString::number(room.key()) + ':' + QString::number(room.value().size());
    const QString userName = m_storageCache->userDao()->findUserByUserId(it.key()).userName();
    users << userName + '(' + rooms.join(QStringLiteral(", ")) + ')';
  }
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + '[' + users.join(QStringLiteral(", ")) + ']';
}

}  // namespace storage_cache_impl
