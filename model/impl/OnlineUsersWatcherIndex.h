#pragma once
// The online-users watchers of one model by room, and the presence changes of the runtime users
// routed to the watchers of the user's rooms alone. The changes of statuses set together (the
// server's answer after a reconnect, the reset when the connection drops) come as one event, which
// is applied as one change per watcher. The sets follow the members who changed, unless the room's
// members changed since they were computed; a room whose members changed is read again once on
// the next turn.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QList>

#include "model/InRoomOnlineUsersWatcher.h"
#include "model/impl/RoomsWithChangedMembers.h"
class EngineEvent;
class Model;
class ModelEvent;

namespace model_impl {

class OnlineUsersWatcherIndex : public QObject {
 public:
  explicit OnlineUsersWatcherIndex(Model* model);

  InRoomOnlineUsersWatcher* find(qint64 roomId) const { return m_watchers.value(roomId).data(); }
  void add(InRoomOnlineUsersWatcher* watcher);

 private:
  void onModelEvent(const ModelEvent& event);
  // Whether finding the watched rooms of those who changed costs less from the rooms' members.
  bool isCheaperByRoom(const FlatSet<qint64>& changed) const;
  // The users among those who changed, by watched room they are members of.
  QHash<qint64, QList<qint64>> changedMembersByUser(const FlatSet<qint64>& changed) const;
  QHash<qint64, QList<qint64>> changedMembersByRoom(const FlatSet<qint64>& changed) const;
  void onEngineEvent(const EngineEvent& event);
  void markMembersChanged(qint64 roomId);
  void refreshMembersOf(qint64 roomId);

  Model* m_model;
  QHash<qint64, QPointer<InRoomOnlineUsersWatcher>> m_watchers;
  RoomsWithChangedMembers m_roomsWithChangedMembers;
  // A user was deleted in this turn: every watcher waits for the next one already.
  bool m_isEveryRoomMarked = false;
};

}  // namespace model_impl
