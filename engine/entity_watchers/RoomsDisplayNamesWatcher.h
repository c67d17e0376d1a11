#pragma once
// The names rooms are shown under: a private room under the other member's name, a public room
// without a name under its members' names. One watcher per engine caches the names per room and
// viewer and signals each cached name that a room or user change alters.
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "engine/entity_watchers/RoomDisplayNameHash.h"

class Engine;
class EngineEvent;

class RoomsDisplayNamesWatcher : public QObject {
  Q_OBJECT

 public:
  // The engine's watcher, made on first use as a child of the engine.
  static RoomsDisplayNamesWatcher* instance(Engine* engine);

  explicit RoomsDisplayNamesWatcher(Engine* engine);

  QString roomDisplayName(qint64 roomId, qint64 myUserId);
  // Leaves every cache alone.
  static QString composeRoomDisplayName(qint64 roomId, qint64 myUserId, Engine* engine);

  // How many cached names were checked against a change since the start, for the tests of its cost.
  qint64 viewerVisitCount() const { return m_viewerVisitCount; }

 signals:
  // The new name is cached already.
  void roomDisplayNameChanged(qint64 roomId, qint64 myUserId);

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  void checkRoomDisplayNameChanged(qint64 roomId);

  Engine* m_engine;
  RoomDisplayNameHash m_roomDisplayNameHash;
  qint64 m_viewerVisitCount = 0;
};
