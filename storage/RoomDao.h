#pragma once
#include <QList>
#include <QtGlobal>

class Room;
class RoomSet;

class RoomDao {
 public:
  virtual ~RoomDao() {}

  virtual qint64 nextRoomId() = 0;
  virtual void insertOrReplaceRoom(const Room& room) = 0;
  virtual Room findRoomByRoomId(qint64 roomId) = 0;
  virtual RoomSet selectAllRooms() = 0;
  virtual void deleteRoomByRoomId(qint64 roomId) = 0;
  // As deleteRoomByRoomId of each in turn; memory in front of the table lets them go together.
  virtual void deleteRoomsByRoomIds(const QList<qint64>& roomIds);
};
