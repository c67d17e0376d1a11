#include "model/impl/OnlineUsersWatcherIndex.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"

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
  const qint64 userId = static_cast<const PresenceStatusChangedModelEvent&>(event).m_userId;
  const FlatSet<qint64> roomIds = m_model->engine()->userToRoomRelationEngine()->roomIdsByUserId(userId);
  for (const qint64 roomId : roomIds) {
    InRoomOnlineUsersWatcher* watcher = find(roomId);
    if (!watcher)
      continue;
    if (m_batchDepth > 0)
      m_touchedUserIdsByRoomId[roomId].append(userId);
    else
      watcher->followPresenceOf({userId});
  }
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

void OnlineUsersWatcherIndex::finishBatch() {
  const QHash<qint64, QList<qint64>> touched = std::exchange(m_touchedUserIdsByRoomId, {});
  QList<qint64> roomIds = touched.keys();
  std::sort(roomIds.begin(), roomIds.end());
  for (const qint64 roomId : roomIds) {
    if (InRoomOnlineUsersWatcher* watcher = find(roomId))
      watcher->followPresenceOf(touched.value(roomId));
  }
}

OnlineUsersWatcherIndex::Batch::Batch(OnlineUsersWatcherIndex* index) : m_index(index) { ++m_index->m_batchDepth; }

OnlineUsersWatcherIndex::Batch::~Batch() {
  if (--m_index->m_batchDepth == 0)
    m_index->finishBatch();
}

}  // namespace model_impl
