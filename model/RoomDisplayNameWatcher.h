#pragma once
// Tells that one room's display name as my user sees it has changed; read it again with
// Model::roomDisplayName. One watcher per room and model, made on first request.
#include <QObject>

class Model;

namespace model_impl {
class RoomDisplayNameWatcherIndex;
}

class RoomDisplayNameWatcher : public QObject {
  Q_OBJECT

 public:
  static RoomDisplayNameWatcher* instance(qint64 roomId, Model* model);

  qint64 roomId() const { return m_roomId; }

 signals:
  void changed();

 private:
  friend class model_impl::RoomDisplayNameWatcherIndex;

  RoomDisplayNameWatcher(qint64 roomId, Model* model);
  void onRoomDisplayNameChanged(qint64 roomId, qint64 myUserId);

  qint64 m_roomId;
  Model* m_model;
};
