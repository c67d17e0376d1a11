#pragma once
// The table USER_TO_ROOM_RELATION: who is a member of which room, one row per pair.
#include "storage/UserToRoomRelationDao.h"

class SQLiteStatementWrapper;
class UserToRoomRelation;

namespace storage_impl {

class DaoImplNeeds;

class UserToRoomRelationDaoImpl : public UserToRoomRelationDao {
 public:
  // Creates the table and its indexes when missing; throws.
  explicit UserToRoomRelationDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~UserToRoomRelationDaoImpl() override;

  void insertOrReplaceUserToRoomRelation(const UserToRoomRelation& relation) override;
  void insertOrReplaceUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  void deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  void deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  UserToRoomRelationSet selectUserToRoomRelationsByUserId(qint64 userId) override;
  UserToRoomRelationSet selectUserToRoomRelationsByRoomId(qint64 roomId) override;
  UserToRoomRelationSet selectUserToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) override;
  // Logs its progress every 50000 rows at debug level.
  UserToRoomRelationSet selectAllUserToRoomRelations() override;
  UserToRoomRelation findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  // Always holds the user: a user without rooms shares a room with no one but himself.
  FlatSet<qint64> userIdsByMutualRooms(qint64 userId) override;

 private:
  static UserToRoomRelation fromRow(SQLiteStatementWrapper* row);
  static UserToRoomRelationSet readAll(SQLiteStatementWrapper* statement);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
