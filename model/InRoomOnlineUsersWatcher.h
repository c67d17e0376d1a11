#pragma once
// The members of one room that are online, for the room's online-users counter. One watcher per
// room and model, made on first request and kept until the model goes. Users without a runtime
// user are not counted. The model routes the presence changes of a room's members to its watcher
// alone, and a batch of them as one change.
#include <QList>
#include <QObject>

#include <functional>

#include "core/prime/FlatSet.h"

class Model;

namespace model_impl {
class OnlineUsersWatcherIndex;
}

class InRoomOnlineUsersWatcher : public QObject {
  Q_OBJECT

 public:
  static InRoomOnlineUsersWatcher* instance(qint64 roomId, Model* model);

  qint64 roomId() const { return m_roomId; }
  // Computes the set anew from the room's members.
  FlatSet<qint64> getOnlineUserIds() const;
  // The set last computed.
  const FlatSet<qint64>& onlineUserIds() const { return m_onlineUserIds; }
  // How many times the set was computed from the room's members, for the tests of its cost.
  qint64 memberReadCount() const { return m_memberReadCount; }

 signals:
  void changed(const FlatSet<qint64>& onlineUserIds, const FlatSet<qint64>& oldOnlineUserIds);

 private:
  friend class model_impl::OnlineUsersWatcherIndex;

  InRoomOnlineUsersWatcher(qint64 roomId, Model* model);
  // Computes the set and announces it when it differs from the last.
  void refresh();
  // Members' presence changed: the set follows those members alone, unless the room's members
  // changed since it was computed, and announces itself once when it differs from the last.
  void followPresenceOf(const QList<qint64>& userIds);
  // The set with the members who changed taken out, and put back where they are online now.
  FlatSet<qint64> mergePresenceOf(const FlatSet<qint64>& whoChanged, const std::function<bool(qint64)>& isOnline) const;
  // The next presence change, or the index on the next turn, computes the set from the members again.
  void markMembersChanged() { m_areMembersChanged = true; }

  qint64 m_roomId;
  Model* m_model;
  FlatSet<qint64> m_onlineUserIds;
  bool m_areMembersChanged = false;
  mutable qint64 m_memberReadCount = 0;
};
