#include "model/impl/RoomIntercomSummaryWatcherIndex.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomIntercomSummaryWatcher.h"

namespace model_impl {

RoomIntercomSummaryWatcherIndex::RoomIntercomSummaryWatcherIndex(Model* model) : QObject(model) {
  connect(model, &Model::modelEvent, this, &RoomIntercomSummaryWatcherIndex::onModelEvent, Qt::DirectConnection);
  connect(model->engine(), &Engine::engineEvent, this, &RoomIntercomSummaryWatcherIndex::onEngineEvent,
          Qt::DirectConnection);
}

void RoomIntercomSummaryWatcherIndex::add(RoomIntercomSummaryWatcher* watcher) {
  m_watchers.insert(watcher->roomId(), watcher);
}

void RoomIntercomSummaryWatcherIndex::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::UserIntercomSummaryChanged || m_watchers.isEmpty())
    return;
  // Copied: a watcher's change may reach a receiver that makes another watcher.
  const FlatSet<qint64> roomIds = static_cast<const UserIntercomSummaryChangedModelEvent&>(event).m_affectedRoomIds;
  for (const qint64 roomId : roomIds) {
    if (RoomIntercomSummaryWatcher* watcher = find(roomId))
      watcher->refresh();
  }
}

void RoomIntercomSummaryWatcherIndex::onEngineEvent(const EngineEvent& event) {
  if (m_watchers.isEmpty())
    return;
  qint64 roomId = -1;
  if (event.type() == EngineEventType::UserToRoomRelationCreated)
    roomId = static_cast<const UserToRoomRelationCreatedEngineEvent&>(event).roomId();
  else if (event.type() == EngineEventType::UserToRoomRelationDeleted)
    roomId = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event).roomId();
  if (roomId < 0 || !find(roomId))
    return;
  // Each membership is an event of its own: the members are read once they have all come.
  if (m_roomsWithChangedMembers.isEmpty())
    QMetaObject::invokeMethod(this, &RoomIntercomSummaryWatcherIndex::refreshRoomsWithChangedMembers,
                              Qt::QueuedConnection);
  m_roomsWithChangedMembers.insert(roomId);
}

void RoomIntercomSummaryWatcherIndex::refreshRoomsWithChangedMembers() {
  const FlatSet<qint64> roomIds = std::exchange(m_roomsWithChangedMembers, FlatSet<qint64>());
  for (const qint64 roomId : roomIds) {
    if (RoomIntercomSummaryWatcher* watcher = find(roomId))
      watcher->refresh();
  }
}

}  // namespace model_impl
