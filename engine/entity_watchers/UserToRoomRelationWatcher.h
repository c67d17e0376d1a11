#pragma once
// Follows one user's membership of one room.
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class UserToRoomRelationWatcher : public QObject {
  Q_OBJECT

 public:
  UserToRoomRelationWatcher(qint64 userId, qint64 roomId, Engine* engine, QObject* parent);

 signals:
  void userToRoomRelationUpdated();
  void userToRoomRelationDeleted();
  // After either of the two above.
  void userToRoomRelationUpdatedOrDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_userId;
  qint64 m_roomId;
};
