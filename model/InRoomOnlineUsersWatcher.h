#pragma once
// The members of one room that are online, for the room's online-users counter. One watcher per
// room and model, made on first request and kept until the model goes. Users without a runtime
// user are not counted. The model routes the presence changes of a room's members to its watcher
// alone, and a batch of them as one change.
#include <QObject>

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

 signals:
  void changed(const FlatSet<qint64>& onlineUserIds, const FlatSet<qint64>& oldOnlineUserIds);

 private:
  friend class model_impl::OnlineUsersWatcherIndex;

  InRoomOnlineUsersWatcher(qint64 roomId, Model* model);
  // Computes the set and announces it when it differs from the last.
  void refresh();

  qint64 m_roomId;
  Model* m_model;
  FlatSet<qint64> m_onlineUserIds;
};
