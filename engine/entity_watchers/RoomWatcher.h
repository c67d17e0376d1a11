#pragma once
// Follows one room: its updates and its deletion. Its creation is not watched, so a watcher may be
// made for a room that does not exist yet.
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class RoomWatcher : public QObject {
  Q_OBJECT

 public:
  RoomWatcher(qint64 roomId, Engine* engine, QObject* parent);

 signals:
  void roomUpdated();
  void roomDeleted();
  // After either of the two above.
  void roomUpdatedOrDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_roomId;
};
