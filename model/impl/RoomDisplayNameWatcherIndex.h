#pragma once
// The room display name watchers of one model by room, and the engine's name changes routed to
// the watcher of the room they name alone. The room list makes a watcher for every room it ever
// painted: found among the model's children, each was a search through all of them, and each
// heard the change of every room's name.
#include <QHash>
#include <QObject>

class Model;
class RoomDisplayNameWatcher;

namespace model_impl {

class RoomDisplayNameWatcherIndex : public QObject {
 public:
  explicit RoomDisplayNameWatcherIndex(Model* model);

  RoomDisplayNameWatcher* find(qint64 roomId) const { return m_watchers.value(roomId); }
  // The watchers are the model's children too and live as long as it: none is ever taken out.
  void add(RoomDisplayNameWatcher* watcher);

 private:
  void onRoomDisplayNameChanged(qint64 roomId, qint64 myUserId);

  Model* m_model;
  QHash<qint64, RoomDisplayNameWatcher*> m_watchers;
  bool m_isListening = false;
};

}  // namespace model_impl
