#include "model/impl/OnlineUsersWatcherIndex.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"

namespace model_impl {

OnlineUsersWatcherIndex::OnlineUsersWatcherIndex(Model* model)
    : QObject(model),
      m_model(model),
      m_roomsWithChangedMembers(this, [this](qint64 roomId) { refreshMembersOf(roomId); }) {
  connect(model->userPool(), &UserPool::modelEvent, this, &OnlineUsersWatcherIndex::onModelEvent,
          Qt::DirectConnection);
  connect(model->engine(), &Engine::engineEvent, this, &OnlineUsersWatcherIndex::onEngineEvent,
          Qt::DirectConnection);
}

void OnlineUsersWatcherIndex::add(InRoomOnlineUsersWatcher* watcher) { m_watchers.insert(watcher->roomId(), watcher); }

void OnlineUsersWatcherIndex::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::PresenceStatusChanged || m_watchers.isEmpty())
    return;
  const FlatSet<qint64>& changed = static_cast<const PresenceStatusChangedModelEvent&>(event).m_userIds;
  // Found from the users, or from the watched rooms' members when those are fewer: an answer or a
  // drop names thousands of users, and the window watches the rooms it shows.
  const QHash<qint64, QList<qint64>> changedUserIdsByRoomId =
      isCheaperByRoom(changed) ? changedMembersByRoom(changed) : changedMembersByUser(changed);
  QList<qint64> roomIds = changedUserIdsByRoomId.keys();
  std::sort(roomIds.begin(), roomIds.end());
  for (const qint64 roomId : roomIds) {
    // A watcher's receiver may have let another watcher go.
    if (InRoomOnlineUsersWatcher* watcher = find(roomId))
      watcher->followPresenceOf(changedUserIdsByRoomId.value(roomId));
  }
}

bool OnlineUsersWatcherIndex::isCheaperByRoom(const FlatSet<qint64>& changed) const {
  if (changed.size() < m_watchers.size())
    return false;
  // A user's memberships cost a query of the index each, a room's members a row of one query.
  constexpr qsizetype kMembersPerUserLookup = 4;
  const UserToRoomRelationEngine* memberships = m_model->engine()->userToRoomRelationEngine();
  qsizetype watchedMembers = 0;
  for (auto it = m_watchers.cbegin(); it != m_watchers.cend(); ++it) {
    if (it.value())
      watchedMembers += memberships->userToRoomRelationsByRoomId(it.key()).size();
  }
  return watchedMembers < kMembersPerUserLookup * changed.size();
}

QHash<qint64, QList<qint64>> OnlineUsersWatcherIndex::changedMembersByUser(const FlatSet<qint64>& changed) const {
  QHash<qint64, QList<qint64>> byRoomId;
  const UserToRoomRelationEngine* memberships = m_model->engine()->userToRoomRelationEngine();
  for (const qint64 userId : changed) {
    // The memberships as stored, not a set of their rooms made for each user.
    for (const UserToRoomRelation& membership : memberships->userToRoomRelationsByUserId(userId)) {
      if (find(membership.roomId()))
        byRoomId[membership.roomId()].append(userId);
    }
  }
  return byRoomId;
}

QHash<qint64, QList<qint64>> OnlineUsersWatcherIndex::changedMembersByRoom(const FlatSet<qint64>& changed) const {
  QHash<qint64, QList<qint64>> byRoomId;
  const UserToRoomRelationEngine* memberships = m_model->engine()->userToRoomRelationEngine();
  for (auto it = m_watchers.cbegin(); it != m_watchers.cend(); ++it) {
    if (!it.value())
      continue;
    QList<qint64> changedMembers;
    for (const UserToRoomRelation& membership : memberships->userToRoomRelationsByRoomId(it.key())) {
      if (changed.contains(membership.userId()))
        changedMembers.append(membership.userId());
    }
    if (!changedMembers.isEmpty())
      byRoomId.insert(it.key(), changedMembers);
  }
  return byRoomId;
}

// What a watcher's set was computed from: the members of its room.
void OnlineUsersWatcherIndex::onEngineEvent(const EngineEvent& event) {
  if (m_watchers.isEmpty())
    return;
  if (const qint64 roomId = RoomsWithChangedMembers::roomOf(event); roomId >= 0) {
    markMembersChanged(roomId);
    return;
  }
  switch (event.type().value()) {
    case EngineEventType::RoomDeleted:
      markMembersChanged(static_cast<const RoomDeletedEngineEvent&>(event).roomId());
      break;
    case EngineEventType::UserDeleted:
      // Its memberships may go with it without an announcement of their own. Every watcher is
      // marked once a turn, however many users go in it.
      if (m_isEveryRoomMarked)
        break;
      m_isEveryRoomMarked = true;
      for (auto it = m_watchers.cbegin(); it != m_watchers.cend(); ++it) {
        if (InRoomOnlineUsersWatcher* watcher = it.value())
          watcher->markMembersChanged();
        m_roomsWithChangedMembers.add(it.key());
      }
      break;
    default:
      break;
  }
}

// Members who join with their presence known bring no presence change: the set is read from the
// members again once, on the next turn, however many joined or left in this one (a new room of
// thousands gets its members a share a turn).
void OnlineUsersWatcherIndex::markMembersChanged(qint64 roomId) {
  InRoomOnlineUsersWatcher* watcher = find(roomId);
  if (!watcher)
    return;
  watcher->markMembersChanged();
  m_roomsWithChangedMembers.add(roomId);
}

void OnlineUsersWatcherIndex::refreshMembersOf(qint64 roomId) {
  m_isEveryRoomMarked = false;
  InRoomOnlineUsersWatcher* watcher = find(roomId);
  // A presence change since may have read them already.
  if (watcher && watcher->m_areMembersChanged)
    watcher->refresh();
}

}  // namespace model_impl
