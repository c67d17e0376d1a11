#include "engine/entity_watchers/RoomDisplayNameHash.h"

QString RoomDisplayNameHash::value(qint64 roomId, qint64 userId) const {
  const auto room = m_namesByRoomId.constFind(roomId);
  if (room == m_namesByRoomId.cend())
    return QString();
  return room->value(userId);
}

void RoomDisplayNameHash::insert(qint64 roomId, qint64 userId, const QString& displayName) {
  m_namesByRoomId[roomId].insert(userId, displayName);
}

void RoomDisplayNameHash::removeByRoomId(qint64 roomId) { m_namesByRoomId.remove(roomId); }

QList<qint64> RoomDisplayNameHash::userIdsByRoomId(qint64 roomId) const { return m_namesByRoomId.value(roomId).keys(); }
