/*
 * Writes and deletes lists of relations one by one, in list order, through the single-relation
 * methods; an implementation that can batch them overrides these two loops.
 */
#include "storage/UserToRoomRelationDao.h"

#include "model_types/UserToRoomRelation.h"

void UserToRoomRelationDao::insertOrReplaceUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  for (const UserToRoomRelation& relation : relations)
    insertOrReplaceUserToRoomRelation(relation);
}

void UserToRoomRelationDao::deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  for (const UserToRoomRelation& relation : relations)
    deleteUserToRoomRelationByUserIdAndRoomId(relation.userId(), relation.roomId());
}
