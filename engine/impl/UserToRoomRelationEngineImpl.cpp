#include "engine/impl/UserToRoomRelationEngineImpl.h"

#include <QDebug>
#include <QSet>

#include <utility>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/impl/LeavingMemberships.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/Storage.h"
#include "storage/UserToRoomRelationDao.h"

namespace engine_impl {

UserToRoomRelationEngineImpl::UserToRoomRelationEngineImpl(Storage* storage, Engine* engine)
    : UserToRoomRelationEngine(engine), m_storage(storage), m_engine(engine) {}

void UserToRoomRelationEngineImpl::createUserToRoomRelation(const UserToRoomRelation& relation) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  if (!dao->findUserToRoomRelationByUserIdAndRoomId(relation.userId(), relation.roomId()).isNull()) {
    qCritical() << "UserToRoomRelation already exists";
    return;
  }
  dao->insertOrReplaceUserToRoomRelation(relation);
  emit engineEvent(UserToRoomRelationCreatedEngineEvent(relation.userId(), relation.roomId()));
}

void UserToRoomRelationEngineImpl::createUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  QList<UserToRoomRelation> absent;
  absent.reserve(relations.size());
  QSet<std::pair<qint64, qint64>> pairsInBatch;
  for (const UserToRoomRelation& relation : relations) {
    const std::pair<qint64, qint64> pair(relation.userId(), relation.roomId());
    if (pairsInBatch.contains(pair) || !dao->findUserToRoomRelationByUserIdAndRoomId(pair.first, pair.second).isNull()) {
      qCritical() << "UserToRoomRelation already exists";
      continue;
    }
    pairsInBatch.insert(pair);
    absent.append(relation);
  }
  dao->insertOrReplaceUserToRoomRelations(absent);
  for (const UserToRoomRelation& relation : std::as_const(absent))
    emit engineEvent(UserToRoomRelationCreatedEngineEvent(relation.userId(), relation.roomId()));
}

void UserToRoomRelationEngineImpl::updateUserToRoomRelation(const UserToRoomRelation& relation) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  if (dao->findUserToRoomRelationByUserIdAndRoomId(relation.userId(), relation.roomId()).isNull()) {
    qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(relation.userId(), relation.roomId());
    return;
  }
  dao->insertOrReplaceUserToRoomRelation(relation);
  emit engineEvent(UserToRoomRelationUpdatedEngineEvent(relation.userId(), relation.roomId()));
}

void UserToRoomRelationEngineImpl::updateUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  QList<UserToRoomRelation> present;
  present.reserve(relations.size());
  for (const UserToRoomRelation& relation : relations) {
    if (dao->findUserToRoomRelationByUserIdAndRoomId(relation.userId(), relation.roomId()).isNull()) {
      qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(relation.userId(), relation.roomId());
      continue;
    }
    present.append(relation);
  }
  dao->insertOrReplaceUserToRoomRelations(present);
  for (const UserToRoomRelation& relation : std::as_const(present))
    emit engineEvent(UserToRoomRelationUpdatedEngineEvent(relation.userId(), relation.roomId()));
}

void UserToRoomRelationEngineImpl::deleteUserToRoomRelationsByUserId(qint64 userId) {
  // Taken once before the first deletion: every event names everyone who shared a room with the
  // user, including the members of rooms whose membership is already gone.
  const FlatSet<qint64> usersToNotify = userIdsByMutualRooms(userId);
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  const UserToRoomRelationSet relations = dao->selectUserToRoomRelationsByUserId(userId);
  for (const UserToRoomRelation& relation : relations) {
    dao->deleteUserToRoomRelationByUserIdAndRoomId(relation.userId(), relation.roomId());
    emit engineEvent(UserToRoomRelationDeletedEngineEvent(relation.userId(), relation.roomId(), usersToNotify));
  }
}

void UserToRoomRelationEngineImpl::deleteUserToRoomRelationsByRoomId(qint64 roomId) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  const UserToRoomRelationSet relations = dao->selectUserToRoomRelationsByRoomId(roomId);
  const FlatSet<qint64> usersToNotify = relations.userIds();
  for (const UserToRoomRelation& relation : relations) {
    dao->deleteUserToRoomRelationByUserIdAndRoomId(relation.userId(), relation.roomId());
    emit engineEvent(UserToRoomRelationDeletedEngineEvent(relation.userId(), relation.roomId(), usersToNotify));
  }
}

void UserToRoomRelationEngineImpl::deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  if (dao->findUserToRoomRelationByUserIdAndRoomId(userId, roomId).isNull()) {
    qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(userId, roomId);
    return;
  }
  const FlatSet<qint64> usersToNotify = m_engine->userToRoomRelationEngine()->userIdsByMutualRooms(userId);
  dao->deleteUserToRoomRelationByUserIdAndRoomId(userId, roomId);
  emit engineEvent(UserToRoomRelationDeletedEngineEvent(userId, roomId, usersToNotify));
}

void UserToRoomRelationEngineImpl::deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  QList<UserToRoomRelation> present;
  present.reserve(relations.size());
  QSet<std::pair<qint64, qint64>> pairsInBatch;
  for (const UserToRoomRelation& relation : relations) {
    const std::pair<qint64, qint64> pair(relation.userId(), relation.roomId());
    // The batch's second of a pair finds the first one's deletion done, as one by one.
    if (pairsInBatch.contains(pair) || dao->findUserToRoomRelationByUserIdAndRoomId(pair.first, pair.second).isNull()) {
      qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(pair.first, pair.second);
      continue;
    }
    pairsInBatch.insert(pair);
    present.append(relation);
  }
  if (present.isEmpty())
    return;
  LeavingMemberships leaving(dao, present);
  dao->deleteUserToRoomRelations(present);
  for (const UserToRoomRelation& relation : std::as_const(present)) {
    emit engineEvent(UserToRoomRelationDeletedEngineEvent(relation.userId(), relation.roomId(),
                                                         leaving.usersSharingARoomWith(relation.userId())));
    // After the event is gone, so that the room's members are not copied for it.
    leaving.leave(relation.userId(), relation.roomId());
  }
}

FlatSet<qint64> UserToRoomRelationEngineImpl::roomIdsByUserId(qint64 userId) const {
  return m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByUserId(userId).roomIds();
}

FlatSet<qint64> UserToRoomRelationEngineImpl::userIdsByRoomId(qint64 roomId) const {
  return m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(roomId).userIds();
}

FlatSet<qint64> UserToRoomRelationEngineImpl::userIdsByMutualRooms(qint64 userId) const {
  return m_storage->userToRoomRelationDao()->userIdsByMutualRooms(userId);
}

UserToRoomRelation UserToRoomRelationEngineImpl::findUserToRoomRelationByUserIdAndRoomId(qint64 userId,
                                                                                         qint64 roomId) const {
  return m_storage->userToRoomRelationDao()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId);
}

UserToRoomRelationSet UserToRoomRelationEngineImpl::userToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) const {
  return m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByRoomIds(roomIds);
}

UserToRoomRelationSet UserToRoomRelationEngineImpl::userToRoomRelationsByUserId(qint64 userId) const {
  return m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByUserId(userId);
}

UserToRoomRelationSet UserToRoomRelationEngineImpl::userToRoomRelationsByRoomId(qint64 roomId) const {
  return m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(roomId);
}

FlatSet<qint64> UserToRoomRelationEngineImpl::moderatorUserIdsByRoomId(qint64 roomId) const {
  FlatSet<qint64> moderatorUserIds;
  for (const UserToRoomRelation& relation : userToRoomRelationsByRoomId(roomId)) {
    if (relation.properties().isModerator())
      moderatorUserIds.insert(relation.userId());
  }
  return moderatorUserIds;
}

UserToRoomRelationSet UserToRoomRelationEngineImpl::allUserToRoomRelations() const {
  return m_storage->userToRoomRelationDao()->selectAllUserToRoomRelations();
}

}  // namespace engine_impl

#include "engine/impl/moc_UserToRoomRelationEngineImpl.cpp"
