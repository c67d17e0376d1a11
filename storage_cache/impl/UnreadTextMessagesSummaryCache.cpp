#include "storage_cache/impl/UnreadTextMessagesSummaryCache.h"

#include <QDebug>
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

UnreadTextMessagesSummaryCache::UnreadTextMessagesSummaryCache(TextMessageDao* textMessageDao,
                                                               StorageCache* storageCache)
    : m_textMessageDao(textMessageDao), m_storageCache(storageCache) {}

UnreadTextMessagesSummaryCache::~UnreadTextMessagesSummaryCache() {
  clear();
}

UnreadTextMessagesSummary UnreadTextMessagesSummaryCache::unreadTextMessagesSummaryByUserId(qint64 userId) {
  return UnreadTextMessagesSummary(userId, *getOrCreateRoomIdToUnreadTextMessageIdsMap(userId));
}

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
  if (m_userIdToRoomIdToUnreadTextMessageIdsMap.isEmpty())
    return;  // nobody to patch: spare the membership look-up
  const UserToRoomRelationSet members =
      m_storageCache->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(textMessage.roomId());
  const TextMessageReadTimestamps& readTimestamps = textMessage.properties().textMessageReadTimestamps();
  const auto patch = [&](qint64 userId, RoomIdToUnreadTextMessageIdsMap* map) {
    FlatSet<qint64>& unreadIds = (*map)[textMessage.roomId()];
    if (readTimestamps.contains(userId))
      unreadIds.remove(textMessage.textMessageId());
    else
      unreadIds.insert(textMessage.textMessageId());
    if (unreadIds.isEmpty())
      map->remove(textMessage.roomId());
  };
  // The shorter walk, as this runs for every message stored: each member looked up among the
  // loaded users, or every bucket of the loaded users' hash (128 even for one user) checked
  // against the members, who are sorted by user id.
  const QList<UserToRoomRelation>& relations = members.list();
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
  onTextMessageDeleted(previousTextMessage);
  onTextMessageInserted(textMessage);
}

void UnreadTextMessagesSummaryCache::onTextMessageDeleted(const TextMessage& textMessage) {
  for (RoomIdToUnreadTextMessageIdsMap* map : std::as_const(m_userIdToRoomIdToUnreadTextMessageIdsMap)) {
    const auto room = map->find(textMessage.roomId());
    if (room == map->end())
      continue;
    room->remove(textMessage.textMessageId());
    if (room->isEmpty())
      map->erase(room);
  }
}

void UnreadTextMessagesSummaryCache::removeAllTextMessageIds(qint64 userId, const FlatSet<qint64>& textMessageIds) {
  RoomIdToUnreadTextMessageIdsMap* map = m_userIdToRoomIdToUnreadTextMessageIdsMap.value(userId, nullptr);
  if (!map)
    return;
  for (auto room = map->begin(); room != map->end();) {
    for (const qint64 textMessageId : textMessageIds)
      room->remove(textMessageId);
    if (room->isEmpty())
      room = map->erase(room);
    else
      ++room;
  }
}

void UnreadTextMessagesSummaryCache::removeTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  RoomIdToUnreadTextMessageIdsMap* map = m_userIdToRoomIdToUnreadTextMessageIdsMap.value(userId, nullptr);
  if (map)
    map->remove(roomId);
}

void UnreadTextMessagesSummaryCache::removeUser(qint64 userId) {
  delete m_userIdToRoomIdToUnreadTextMessageIdsMap.take(userId);
}

void UnreadTextMessagesSummaryCache::clear() {
  qDeleteAll(m_userIdToRoomIdToUnreadTextMessageIdsMap);
  m_userIdToRoomIdToUnreadTextMessageIdsMap.clear();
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
  QHash<qint64, RoomIdToUnreadTextMessageIdsMap> userIdToMap;
  while (reader.hasNext()) {
    const UnreadTextMessagesSummary summary = UnreadTextMessagesSummary::fromByteArray(reader.nextByteArray());
    if (summary.isNull())
      return false;
    userIdToMap.insert(summary.userId(), summary.roomIdToUnreadTextMessageIdsMap());
  }
  if (reader.hasError()) {
    qCritical() << reader.errorText();
    return false;
  }
  clear();
  for (auto it = userIdToMap.cbegin(); it != userIdToMap.cend(); ++it)
    m_userIdToRoomIdToUnreadTextMessageIdsMap.insert(it.key(), new RoomIdToUnreadTextMessageIdsMap(it.value()));
  return true;
}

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
