#include "model/impl/OnlineUsersWatcherIndex.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"

namespace model_impl {

OnlineUsersWatcherIndex::OnlineUsersWatcherIndex(Model* model) : QObject(model), m_model(model) {
  connect(model->userPool(), &UserPool::modelEvent, this, &OnlineUsersWatcherIndex::onModelEvent,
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
      m_touchedRoomIds.insert(roomId);
    else
      watcher->refresh();
  }
}

void OnlineUsersWatcherIndex::finishBatch() {
  QList<qint64> roomIds(m_touchedRoomIds.cbegin(), m_touchedRoomIds.cend());
  m_touchedRoomIds.clear();
  std::sort(roomIds.begin(), roomIds.end());
  for (const qint64 roomId : roomIds) {
    if (InRoomOnlineUsersWatcher* watcher = find(roomId))
      watcher->refresh();
  }
}

OnlineUsersWatcherIndex::Batch::Batch(OnlineUsersWatcherIndex* index) : m_index(index) { ++m_index->m_batchDepth; }

OnlineUsersWatcherIndex::Batch::~Batch() {
  if (--m_index->m_batchDepth == 0)
    m_index->finishBatch();
}

}  // namespace model_impl
