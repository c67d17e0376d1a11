#pragma once
// The members of one room that are online, for the room's online-users counter. One watcher per
// room and model, made on first request and kept until the model goes. Users without a runtime
// user are not counted.
#include <QObject>

#include "core/prime/FlatSet.h"

class Model;
class ModelEvent;

class InRoomOnlineUsersWatcher : public QObject {
  Q_OBJECT

 public:
  static InRoomOnlineUsersWatcher* instance(qint64 roomId, Model* model);

  qint64 roomId() const { return m_roomId; }
  // Computes the set anew.
  FlatSet<qint64> getOnlineUserIds() const;
  // The set last computed.
  const FlatSet<qint64>& onlineUserIds() const { return m_onlineUserIds; }

 signals:
  void changed(const FlatSet<qint64>& onlineUserIds, const FlatSet<qint64>& oldOnlineUserIds);

 private slots:
  void onModelEvent(const ModelEvent& event);

 private:
  InRoomOnlineUsersWatcher(qint64 roomId, Model* model);

  qint64 m_roomId;
  Model* m_model;
  FlatSet<qint64> m_onlineUserIds;
};
