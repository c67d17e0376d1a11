#include "model/impl/RoomIntercomSummaryWatcherIndex.h"

#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomIntercomSummaryWatcher.h"

namespace model_impl {

RoomIntercomSummaryWatcherIndex::RoomIntercomSummaryWatcherIndex(Model* model) : QObject(model) {
  connect(model, &Model::modelEvent, this, &RoomIntercomSummaryWatcherIndex::onModelEvent, Qt::DirectConnection);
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
      watcher->onUserIntercomSummaryChanged();
  }
}

}  // namespace model_impl
