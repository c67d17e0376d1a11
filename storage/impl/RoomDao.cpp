/*
 * Deletes the rooms one by one; an empty list does nothing.
 */
#include "storage/RoomDao.h"

void RoomDao::deleteRoomsByRoomIds(const QList<qint64>& roomIds) {
  for (const qint64 roomId : roomIds)
    deleteRoomByRoomId(roomId);
}
