#pragma once
// The room intercom summary watchers of one model by room, and the intercom summary changes of the
// users routed to the watchers of the rooms they touch alone. The room list makes a watcher for
// every room it ever painted, and each of them heard every event of the model otherwise. A room's
// members joining or leaving recompute its watcher once, on the next turn, however many came: a
// new room of thousands gets its members a share a turn.
#include <QHash>
#include <QObject>

#include "model/impl/RoomsWithChangedMembers.h"

class EngineEvent;
class Model;
class ModelEvent;
class RoomIntercomSummaryWatcher;

namespace model_impl {

class RoomIntercomSummaryWatcherIndex : public QObject {
 public:
  explicit RoomIntercomSummaryWatcherIndex(Model* model);

  RoomIntercomSummaryWatcher* find(qint64 roomId) const { return m_watchers.value(roomId); }
  // The watchers are the model's children too and live as long as it: none is ever taken out.
  void add(RoomIntercomSummaryWatcher* watcher);

 private:
  void onModelEvent(const ModelEvent& event);
  void onEngineEvent(const EngineEvent& event);
  void refreshMembersOf(qint64 roomId);

  QHash<qint64, RoomIntercomSummaryWatcher*> m_watchers;
  RoomsWithChangedMembers m_roomsWithChangedMembers;
};

}  // namespace model_impl
