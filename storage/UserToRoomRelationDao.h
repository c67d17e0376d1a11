#pragma once
#include <QList>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UserToRoomRelation;
class UserToRoomRelationSet;

// A relation is the membership of one user in one room.
class UserToRoomRelationDao {
 public:
  virtual ~UserToRoomRelationDao() {}

  virtual void insertOrReplaceUserToRoomRelation(const UserToRoomRelation& relation) = 0;
  // As insertOrReplaceUserToRoomRelation of each in turn; a table writes them fewer statements.
  virtual void insertOrReplaceUserToRoomRelations(const QList<UserToRoomRelation>& relations);
  virtual void deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
  // As deleteUserToRoomRelationByUserIdAndRoomId of each relation's pair in turn (its properties
  // are not looked at); a table deletes them fewer statements.
  virtual void deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations);
  virtual UserToRoomRelationSet selectUserToRoomRelationsByUserId(qint64 userId) = 0;
  virtual UserToRoomRelationSet selectUserToRoomRelationsByRoomId(qint64 roomId) = 0;
  virtual UserToRoomRelationSet selectUserToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) = 0;
  virtual UserToRoomRelationSet selectAllUserToRoomRelations() = 0;
  virtual UserToRoomRelation findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
  // The users who share at least one room with the user.
  virtual FlatSet<qint64> userIdsByMutualRooms(qint64 userId) = 0;
};
