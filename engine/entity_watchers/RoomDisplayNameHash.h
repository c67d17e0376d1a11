#pragma once
// Display names of rooms as each viewing user sees them: room id to viewer id to name.
#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>

class RoomDisplayNameHash {
 public:
  // Null when the pair is not cached; a cached name is never null.
  QString value(qint64 roomId, qint64 userId) const;
  void insert(qint64 roomId, qint64 userId, const QString& displayName);
  // The viewers whose name of the room is cached, in no particular order.
  QList<qint64> userIdsByRoomId(qint64 roomId) const;
  void removeByRoomId(qint64 roomId);

 private:
  struct ViewerName {
    qint64 userId;
    QString displayName;
  };
  // A room has as many viewers as profiles on this computer that see it, mostly one: their names
  // are kept in the room's own entry, so that filling the cache for every room of a company (the
  // rooms' first filter) costs no allocation per room.
  using ViewerNames = QVarLengthArray<ViewerName, 1>;
  QHash<qint64, ViewerNames> m_namesByRoomId;
};
