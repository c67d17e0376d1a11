#include "engine/impl/UserSessionSnapshotEngineImpl.h"

#include "engine/Engine.h"
#include "model_types/User.h"
#include "model_types/UserSessionSnapshot.h"
#include "model_types/UserSet.h"
#include "storage/Storage.h"
#include "storage/UserDao.h"
#include "storage/UserSessionSnapshotDao.h"

namespace engine_impl {

UserSessionSnapshotEngineImpl::UserSessionSnapshotEngineImpl(Storage* storage, Engine* engine)
    : UserSessionSnapshotEngine(engine), m_storage(storage), m_engine(engine) {}

QList<UserSessionSnapshot> UserSessionSnapshotEngineImpl::takeAllUserSessionSnapshots() {
  UserSessionSnapshotDao* dao = m_storage->userSessionSnapshotDao();
  const QList<UserSessionSnapshot> snapshots = dao->allUserSessionSnapshots();
  dao->deleteAllUserSessionSnapshots();
  return snapshots;
}

void UserSessionSnapshotEngineImpl::syncUserSessionSnapshots(const QList<UserSessionSnapshot>& snapshots) {
  m_storage->userSessionSnapshotDao()->deleteAllUserSessionSnapshots();
  for (const UserSessionSnapshot& snapshot : snapshots) {
    if (m_storage->userDao()->selectAllUsers().userIds().contains(snapshot.userId()))
      m_storage->userSessionSnapshotDao()->insertUserSessionSnapshot(snapshot);
  }
}

void UserSessionSnapshotEngineImpl::setUserSessionSnapshot(const UserSessionSnapshot& snapshot) {
  m_storage->userSessionSnapshotDao()->deleteUserSessionSnapshotByUserSessionId(snapshot.userSessionId());
  if (!m_storage->userDao()->findUserByUserId(snapshot.userId()).isNull())
    m_storage->userSessionSnapshotDao()->insertUserSessionSnapshot(snapshot);
}

void UserSessionSnapshotEngineImpl::deleteUserSessionSnapshotByUserSessionId(const QByteArray& userSessionId) {
  m_storage->userSessionSnapshotDao()->deleteUserSessionSnapshotByUserSessionId(userSessionId);
}

}  // namespace engine_impl

#include "engine/impl/moc_UserSessionSnapshotEngineImpl.cpp"
