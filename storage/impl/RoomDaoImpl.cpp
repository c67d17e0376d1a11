/*
 * Maps Room objects to rows of the table ROOM and back. Writing binds the fields in the order of
 * the column list, and both reading methods go through fromRow, which relies on the column order
 * of CREATE TABLE. A new column therefore has to be added to the table, the insert and fromRow
 * alike.
 */
#include "storage/impl/RoomDaoImpl.h"

#include "model_types/EntityType.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"

namespace storage_impl {

RoomDaoImpl::RoomDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS ROOM (ROOM_ID INTEGER PRIMARY KEY, ROOM_TYPE INTEGER NOT NULL, ROOM_NAME TEXT, "
      "PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL)");
}

RoomDaoImpl::~RoomDaoImpl() {}

qint64 RoomDaoImpl::nextRoomId() {
  return m_daoImplNeeds->entityIdCounter()->nextEntityId(EntityType::Room);
}

// The primary key decides: a room with a known ROOM_ID replaces the whole row, so a caller must
// pass all fields, not just the changed ones.
void RoomDaoImpl::insertOrReplaceRoom(const Room& room) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT OR REPLACE INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, PROPERTIES, CREATED_UTC_MILLIS, "
      "LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?)"));
  statement.bind(room.roomId());
  statement.bind(int(room.roomType().value()));
  statement.bind(room.roomName());
  statement.bind(room.properties().toByteArray());
  statement.bind(room.createdUtcMillis());
  statement.bind(room.lastModifiedUtcMillis());
  statement.exec();
}

Room RoomDaoImpl::findRoomByRoomId(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM ROOM WHERE ROOM_ID = ?"));
  statement.bind(roomId);
  // An unknown id gives a default-constructed Room, not an exception.
  return statement.nextRow() ? fromRow(&statement) : Room();
}

RoomSet RoomDaoImpl::selectAllRooms() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM ROOM ORDER BY ROOM_ID ASC"));
  RoomSet rooms;
  while (statement.nextRow())
    rooms.insert(fromRow(&statement));
  return rooms;
}

void RoomDaoImpl::deleteRoomByRoomId(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM ROOM WHERE ROOM_ID = ?"));
  statement.bind(roomId);
  statement.exec();
}

// Each next call moves on one column, so the reads must stay separate statements in this order; as
// constructor arguments they could run in any order.
Room RoomDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  const qint64 roomId = row->nextInt64();
  const RoomType roomType = RoomType::fromInt(row->nextInt32());
  const QString roomName = row->nextString();
  const RoomProperties properties = RoomProperties::fromByteArray(row->nextByteArray());
  const qint64 createdUtcMillis = row->nextInt64();
  const qint64 lastModifiedUtcMillis = row->nextInt64();
  return Room(roomId, roomType, roomName, properties, createdUtcMillis, lastModifiedUtcMillis);
}

}  // namespace storage_impl
