#pragma once
// The table ROOM: the profile's copy of the server's rooms.
#include "storage/RoomDao.h"

class Room;
class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class RoomDaoImpl : public RoomDao {
 public:
  // Creates the table when missing; throws.
  explicit RoomDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~RoomDaoImpl() override;

  qint64 nextRoomId() override;
  void insertOrReplaceRoom(const Room& room) override;
  Room findRoomByRoomId(qint64 roomId) override;
  RoomSet selectAllRooms() override;
  void deleteRoomByRoomId(qint64 roomId) override;

 private:
  static Room fromRow(SQLiteStatementWrapper* row);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
