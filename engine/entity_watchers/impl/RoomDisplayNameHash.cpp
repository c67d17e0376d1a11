/*
 * Looks names up in two steps: a hash lookup by room, then a linear scan of that room's short
 * viewer list. Insertion keeps at most one entry per viewer in a room.
 */
#include "engine/entity_watchers/RoomDisplayNameHash.h"

QString RoomDisplayNameHash::value(qint64 roomId, qint64 userId) const {
  const auto room = m_namesByRoomId.constFind(roomId);
  if (room == m_namesByRoomId.cend())
    return QString();
  for (const ViewerName& viewer : *room) {
    if (viewer.userId == userId)
      return viewer.displayName;
  }
  return QString();
}

void RoomDisplayNameHash::insert(qint64 roomId, qint64 userId, const QString& displayName) {
  // The subscript creates an empty list for a new room, which the append below fills at once.
  ViewerNames& viewers = m_namesByRoomId[roomId];
  for (ViewerName& viewer : viewers) {
    if (viewer.userId == userId) {
      viewer.displayName = displayName;
      return;
    }
  }
  viewers.append(ViewerName{userId, displayName});
}

void RoomDisplayNameHash::removeByRoomId(qint64 roomId) { m_namesByRoomId.remove(roomId); }

QList<qint64> RoomDisplayNameHash::userIdsByRoomId(qint64 roomId) const {
  QList<qint64> userIds;
  const auto room = m_namesByRoomId.constFind(roomId);
  // An unknown room gives an empty list and adds no entry.
  if (room == m_namesByRoomId.cend())
    return userIds;
  userIds.reserve(room->size());
  for (const ViewerName& viewer : *room) userIds.append(viewer.userId);
  return userIds;
}
