/*
 * Two kinds of change lead to a watcher's refresh(). A changed intercom summary refreshes the
 * affected rooms at once, within the model's event, while a changed membership just queues the
 * room id, and refreshMembersOf() runs for it on the next turn.
 */
#include "model/impl/RoomIntercomSummaryWatcherIndex.h"

#include "engine/Engine.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomIntercomSummaryWatcher.h"

namespace model_impl {

// The index is also the context of the queued call, so a pending refresh is dropped if the index
// is destroyed first.
RoomIntercomSummaryWatcherIndex::RoomIntercomSummaryWatcherIndex(Model* model)
    : QObject(model), m_roomsWithChangedMembers(this, [this](qint64 roomId) { refreshMembersOf(roomId); }) {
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
  const qint64 roomId = RoomsWithChangedMembers::roomOf(event);
  // roomOf() gives -1 for events that are not about memberships. Rooms without a watcher are left
  // out here, so they never schedule a turn.
  if (roomId >= 0 && find(roomId))
    m_roomsWithChangedMembers.add(roomId);
}

void RoomIntercomSummaryWatcherIndex::refreshMembersOf(qint64 roomId) {
  if (RoomIntercomSummaryWatcher* watcher = find(roomId))
    watcher->refresh();
}

}  // namespace model_impl
