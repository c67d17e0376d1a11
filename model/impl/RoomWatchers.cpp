#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CUser.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomDisplayNameWatcher.h"
#include "model/UserPool.h"
#include "model/impl/OnlineUsersWatcherIndex.h"
#include "model/impl/RoomDisplayNameWatcherIndex.h"

namespace {

const QLatin1String kInRoomOnlineUsersWatcherName("InRoomOnlineUsersWatcher:");
const QLatin1String kRoomDisplayNameWatcherName("RoomDisplayNameWatcher:");

}  // namespace

// Found by room in the model's index rather than among the model's children, which are one per
// watched room and more.
InRoomOnlineUsersWatcher* InRoomOnlineUsersWatcher::instance(qint64 roomId, Model* model) {
  model_impl::OnlineUsersWatcherIndex* index = model->onlineUsersWatcherIndex();
  if (InRoomOnlineUsersWatcher* existing = index->find(roomId))
    return existing;
  auto* watcher = new InRoomOnlineUsersWatcher(roomId, model);
  watcher->setObjectName(kInRoomOnlineUsersWatcherName + QString::number(roomId));
  index->add(watcher);
  return watcher;
}

InRoomOnlineUsersWatcher::InRoomOnlineUsersWatcher(qint64 roomId, Model* model)
    : QObject(model), m_roomId(roomId), m_model(model) {
  m_onlineUserIds = getOnlineUserIds();
}

FlatSet<qint64> InRoomOnlineUsersWatcher::getOnlineUserIds() const {
  ++m_memberReadCount;
  const FlatSet<qint64> memberIds = m_model->engine()->userToRoomRelationEngine()->userIdsByRoomId(m_roomId);
  const UserPool* pool = m_model->userPool();
  FlatSet<qint64> online;
  // Members come in ascending order, so each insertion appends.
  for (const qint64 userId : memberIds) {
    const CUser* user = pool->findCUser(userId);
    if (user && user->presenceStatus().isOnline())
      online.insert(userId);
  }
  return online;
}

void InRoomOnlineUsersWatcher::refresh() {
  m_areMembersChanged = false;
  const FlatSet<qint64> old = m_onlineUserIds;
  const FlatSet<qint64> online = getOnlineUserIds();
  if (online == old)
    return;
  m_onlineUserIds = online;
  emit changed(online, old);
}

// A room of thousands has as many presence changes: each costs the members who changed, while
// the members are the ones the set was computed from. A few are put in or taken out one by one;
// many (an answer, a drop) are merged in, in one pass over the set.
void InRoomOnlineUsersWatcher::followPresenceOf(const QList<qint64>& userIds) {
  if (m_areMembersChanged) {
    refresh();
    return;
  }
  const UserPool* pool = m_model->userPool();
  const auto isOnline = [pool](qint64 userId) {
    const CUser* user = pool->findCUser(userId);
    return user && user->presenceStatus().isOnline();
  };
  constexpr qsizetype kFewChanges = 16;
  FlatSet<qint64> online;
  if (userIds.size() <= kFewChanges) {
    online = m_onlineUserIds;
    for (const qint64 userId : userIds) {
      if (isOnline(userId))
        online.insert(userId);
      else
        online.remove(userId);
    }
  } else {
    online = mergePresenceOf(FlatSet<qint64>(userIds), isOnline);
  }
  if (online == m_onlineUserIds)
    return;
  const FlatSet<qint64> old = m_onlineUserIds;
  m_onlineUserIds = online;
  emit changed(online, old);
}

FlatSet<qint64> InRoomOnlineUsersWatcher::mergePresenceOf(const FlatSet<qint64>& whoChanged,
                                                          const std::function<bool(qint64)>& isOnline) const {
  QList<qint64> nowOnline;
  for (const qint64 userId : whoChanged) {
    if (isOnline(userId))
      nowOnline.append(userId);
  }
  QList<qint64> unchanged;
  unchanged.reserve(m_onlineUserIds.size());
  std::set_difference(m_onlineUserIds.begin(), m_onlineUserIds.end(), whoChanged.begin(), whoChanged.end(),
                      std::back_inserter(unchanged));
  QList<qint64> merged;
  merged.reserve(unchanged.size() + nowOnline.size());
  std::merge(unchanged.cbegin(), unchanged.cend(), nowOnline.cbegin(), nowOnline.cend(), std::back_inserter(merged));
  return FlatSet<qint64>(merged);
}

// Found by room in the model's index, which also hands each name change to its room's watcher.
RoomDisplayNameWatcher* RoomDisplayNameWatcher::instance(qint64 roomId, Model* model) {
  model_impl::RoomDisplayNameWatcherIndex* index = model->roomDisplayNameWatcherIndex();
  if (RoomDisplayNameWatcher* existing = index->find(roomId))
    return existing;
  auto* watcher = new RoomDisplayNameWatcher(roomId, model);
  watcher->setObjectName(kRoomDisplayNameWatcherName + QString::number(roomId));
  index->add(watcher);
  return watcher;
}

RoomDisplayNameWatcher::RoomDisplayNameWatcher(qint64 roomId, Model* model)
    : QObject(model), m_roomId(roomId), m_model(model) {}

void RoomDisplayNameWatcher::onRoomDisplayNameChanged(qint64 roomId, qint64 myUserId) {
  if (roomId == m_roomId && myUserId == m_model->myUserId())
    emit changed();
}

#include "model/moc_InRoomOnlineUsersWatcher.cpp"
#include "model/moc_RoomDisplayNameWatcher.cpp"
