#include "engine/impl/UserEngineImpl.h"

#include <QDebug>
#include <QSet>
#include <QTimer>

#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/RoomType.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/AttachmentDao.h"
#include "storage/Storage.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"

namespace engine_impl {

UserEngineImpl::UserEngineImpl(Storage* storage, Engine* engine)
    : UserEngine(engine), m_storage(storage), m_engine(engine) {}

qint64 UserEngineImpl::nextUserId() { return m_storage->userDao()->nextUserId(); }

void UserEngineImpl::createUser(const User& user) {
  if (!findUserByUserId(user.userId()).isNull()) {
    qCritical() << "User already exists with userId=" << user.userId();
    return;
  }
  m_storage->userDao()->insertOrReplaceUser(user);
  emit engineEvent(UserCreatedEngineEvent(user.userId()));
}

void UserEngineImpl::updateUser(const User& user) {
  const User old = findUserByUserId(user.userId());
  if (old.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(user.userId());
    return;
  }
  m_storage->userDao()->insertOrReplaceUser(user);
  emit engineEvent(UserUpdatedEngineEvent(user, old));
  if (Engine::isServerSide() && user.status() == UserStatus::DeletionInProgress) {
    const qint64 userId = user.userId();
    QTimer::singleShot(kDelayedDeletionMillis, this, [this, userId] {
      // The account may have been restored in the meantime.
      const User current = findUserByUserId(userId);
      if (!current.isNull() && current.status() == UserStatus::DeletionInProgress)
        deleteUserByUserId(userId);
    });
  }
}

struct UserEngineImpl::LeavingUser {
  User user;
  FlatSet<qint64> usersToNotify;
  FlatSet<qint64> deletedAttachmentIds;
};

void UserEngineImpl::deleteUserByUserId(qint64 userId) { deleteUsersByUserIds({userId}); }

// The users' rows go together: the users in memory are sorted by id, and taking them out one by
// one moved the tail of that list once a user, which a synchronisation deleting a company's
// thousands of colleagues paid for each of them.
void UserEngineImpl::deleteUsersByUserIds(const QList<qint64>& userIds) {
  QList<LeavingUser> leaving;
  QSet<qint64> leavingIds;
  // Every administrator hears of each deletion: read once for the batch rather than from every
  // user once a user, less those of the batch who went before, as their rows are still there.
  FlatSet<qint64> admins = m_storage->userDao()->selectUsersByAdminRole(true).userIds();
  try {
    for (const qint64 userId : userIds) {
      // A user named twice is gone by the second time.
      const User user = leavingIds.contains(userId) ? User() : findUserByUserId(userId);
      if (user.isNull()) {
        qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
        continue;
      }
      // By id and name only: the record carries personal details.
      qDebug() << "Starting to delete a user:" << userId << user.userName();
      FlatSet<qint64> usersToNotify = admins;
      usersToNotify.unite(m_storage->userToRoomRelationDao()->userIdsByMutualRooms(userId));
      const FlatSet<qint64> deletedAttachmentIds = deleteWhatHangsOnUser(userId);
      leaving.append(LeavingUser{user, usersToNotify, deletedAttachmentIds});
      leavingIds.insert(userId);
      admins.remove(userId);
    }
  } catch (...) {
    // Those before the failure go all the way, as they would have one by one.
    deleteUserRows(leaving);
    throw;
  }
  deleteUserRows(leaving);
}

FlatSet<qint64> UserEngineImpl::deleteWhatHangsOnUser(qint64 userId) {
  const FlatSet<qint64> deletedAttachmentIds = m_storage->attachmentDao()->attachmentIdsByUserId(userId);
  m_engine->attachmentUploadTaskEngine()->deleteAttachmentUploadTasksByAttachmentIds(deletedAttachmentIds);
  m_engine->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTasksByAttachmentIds(deletedAttachmentIds);
  m_storage->attachmentDao()->deleteAttachmentsByUserId(userId);
  m_storage->textMessageDao()->deleteTextMessagesByUserId(userId);
  RoomEngine* roomEngine = m_engine->roomEngine();
  for (const qint64 roomId : roomEngine->roomIdsByUserIdAndRoomType(userId, RoomType::Private))
    roomEngine->deleteRoomByRoomId(roomId);
  m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationsByUserId(userId);
  m_engine->userPictureEngine()->deleteUserPictureByUserId(userId);
  return deletedAttachmentIds;
}

void UserEngineImpl::deleteUserRows(const QList<LeavingUser>& leaving) {
  if (leaving.isEmpty())
    return;
  QList<qint64> userIds;
  userIds.reserve(leaving.size());
  for (const LeavingUser& user : leaving)
    userIds.append(user.user.userId());
  try {
    m_storage->userDao()->deleteUsersByUserIds(userIds);
  } catch (...) {
    // The rows gone before the failure are announced all the same, as they were one by one.
    announceDeletedUsers(leaving, false);
    throw;
  }
  announceDeletedUsers(leaving, true);
}

void UserEngineImpl::announceDeletedUsers(const QList<LeavingUser>& leaving, bool isEveryRowDeleted) {
  for (const LeavingUser& gone : leaving) {
    const qint64 userId = gone.user.userId();
    if (!findUserByUserId(userId).isNull()) {
      if (isEveryRowDeleted)
        qCritical() << "Cannot delete user:" << userId << gone.user.userName();
      continue;
    }
    qDebug() << "User deleted successfully:" << userId << gone.user.userName();
    emit engineEvent(UserDeletedEngineEvent(userId, gone.deletedAttachmentIds, gone.usersToNotify));
  }
}

UserSet UserEngineImpl::allUsers() const { return m_storage->userDao()->selectAllUsers(); }

User UserEngineImpl::findUserByUserId(qint64 userId) const { return m_storage->userDao()->findUserByUserId(userId); }

User UserEngineImpl::findUserByUserName(const QString& userName) const {
  return m_storage->userDao()->findUserByUserName(userName);
}

User UserEngineImpl::findUserByEmailAddress(const QString& emailAddress) const {
  const QString wanted = emailAddress.trimmed().toLower();
  // Users without an address would all match an empty one.
  if (wanted.isEmpty())
    return User();
  const UserSet users = allUsers();
  for (const User& user : users.users()) {
    if (user.properties().emailAddress().trimmed().toLower() == wanted)
      return user;
  }
  return User();
}

UserSet UserEngineImpl::usersByUserIds(const FlatSet<qint64>& userIds) const {
  return UserSet(allUsers().usersByUserIds(userIds));
}

UserSet UserEngineImpl::usersByRoomId(qint64 roomId) const { return usersByUserIds(userIdsByRoomId(roomId)); }

FlatSet<qint64> UserEngineImpl::userIdsByRoomId(qint64 roomId) const {
  return m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(roomId).userIds();
}

FlatSet<qint64> UserEngineImpl::usersToNotifyAboutUserEvent(qint64 userId) const {
  FlatSet<qint64> userIds = m_storage->userDao()->selectUsersByAdminRole(true).userIds();
  userIds.unite(m_storage->userToRoomRelationDao()->userIdsByMutualRooms(userId));
  return userIds;
}

}  // namespace engine_impl

#include "engine/impl/moc_UserEngineImpl.cpp"
