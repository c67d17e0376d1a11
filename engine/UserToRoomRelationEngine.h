#pragma once
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UserToRoomRelation;
class UserToRoomRelationSet;

class UserToRoomRelationEngine : public QObject {
 public:
  explicit UserToRoomRelationEngine(QObject* parent) : QObject(parent) {}

  virtual void createUserToRoomRelation(const UserToRoomRelation& relation) = 0;
  // As createUserToRoomRelation of each in turn, the events in the same order, all of them sent
  // once every membership is stored.
  virtual void createUserToRoomRelations(const QList<UserToRoomRelation>& relations) = 0;
  virtual void updateUserToRoomRelation(const UserToRoomRelation& relation) = 0;
  // As updateUserToRoomRelation of each in turn, the events in the same order, all of them sent
  // once every membership is stored.
  virtual void updateUserToRoomRelations(const QList<UserToRoomRelation>& relations) = 0;
  virtual void deleteUserToRoomRelationsByUserId(qint64 userId) = 0;
  virtual void deleteUserToRoomRelationsByRoomId(qint64 roomId) = 0;
  virtual void deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
  // As deleteUserToRoomRelationByUserIdAndRoomId of each relation's pair in turn, each event naming
  // the users it would name deleted one by one, all of them sent once every membership is gone.
  virtual void deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) = 0;
  virtual FlatSet<qint64> roomIdsByUserId(qint64 userId) const = 0;
  virtual FlatSet<qint64> userIdsByRoomId(qint64 roomId) const = 0;
  virtual FlatSet<qint64> userIdsByMutualRooms(qint64 userId) const = 0;
  virtual UserToRoomRelation findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) const = 0;
  virtual UserToRoomRelationSet userToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) const = 0;
  virtual UserToRoomRelationSet userToRoomRelationsByUserId(qint64 userId) const = 0;
  virtual UserToRoomRelationSet userToRoomRelationsByRoomId(qint64 roomId) const = 0;
  virtual FlatSet<qint64> moderatorUserIdsByRoomId(qint64 roomId) const = 0;
  virtual UserToRoomRelationSet allUserToRoomRelations() const = 0;
};
