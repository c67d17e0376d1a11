/*
 * Holds the watchers in a hash by room id and subscribes to the engine's name changes once, when
 * the first watcher is added. A change then costs one lookup instead of a call to each watcher.
 */
#include "model/impl/RoomDisplayNameWatcherIndex.h"

#include "engine/entity_watchers/RoomsDisplayNamesWatcher.h"
#include "model/Model.h"
#include "model/RoomDisplayNameWatcher.h"

namespace model_impl {

RoomDisplayNameWatcherIndex::RoomDisplayNameWatcherIndex(Model* model) : QObject(model), m_model(model) {}

void RoomDisplayNameWatcherIndex::add(RoomDisplayNameWatcher* watcher) {
  m_watchers.insert(watcher->roomId(), watcher);
  if (m_isListening)
    return;
  // From the first watcher on: the engine's watcher of the names is made when first needed.
  m_isListening = true;
  connect(RoomsDisplayNamesWatcher::instance(m_model->engine()), &RoomsDisplayNamesWatcher::roomDisplayNameChanged,
          this, &RoomDisplayNameWatcherIndex::onRoomDisplayNameChanged, Qt::DirectConnection);
}

void RoomDisplayNameWatcherIndex::onRoomDisplayNameChanged(qint64 roomId, qint64 myUserId) {
  // A room without a watcher finds null and its change is dropped. The user id is passed on for
  // the watcher to compare with its own model's user.
  if (RoomDisplayNameWatcher* watcher = find(roomId))
    watcher->onRoomDisplayNameChanged(roomId, myUserId);
}

}  // namespace model_impl
