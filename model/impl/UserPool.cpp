#include "model/UserPool.h"

#include <QDebug>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelationSet.h"

UserPool::UserPool(Model* model) : QObject(model), m_model(model) {}

CUser* UserPool::getOrCreateCUser(qint64 userId) {
  if (CUser* existing = m_cUsers.value(userId))
    return existing;
  CUser* cUser = insertCUser(userId);
  emit m_model->modelEvent(CUserCreatedModelEvent(userId));
  return cUser;
}

CUser* UserPool::getOrCreateKnownCUser(qint64 userId) {
  if (CUser* existing = m_cUsers.value(userId))
    return existing;
  // A stored user may have one too: an administrator's client stores the whole company, most of
  // whom share no room with my user, and shows their presence.
  if (!canBeCUser(userId) && !isStoredUser(userId)) {
    qWarning() << "No runtime user for userId=" << userId << "(neither my user nor a stored user)";
    return nullptr;
  }
  return getOrCreateCUser(userId);
}

void UserPool::createCUsers(const QList<qint64>& userIds) {
  FlatSet<qint64> created;
  for (const qint64 userId : userIds) {
    if (m_cUsers.contains(userId)) continue;
    insertCUser(userId);
    created.insert(userId);
  }
  // After every insertion, so that receivers already find each of them.
  if (!created.isEmpty()) emit m_model->modelEvent(CUserCreatedModelEvent(created));
}

CUser* UserPool::insertCUser(qint64 userId) {
  auto* cUser = new CUser(userId, this);
  connect(cUser, &CUser::modelEvent, this, &UserPool::modelEvent, Qt::DirectConnection);
  m_cUsers.insert(userId, cUser);
  return cUser;
}

CUser* UserPool::findCUser(qint64 userId) const {
  return m_cUsers.value(userId);
}

QList<CUser*> UserPool::cUsers() const {
  QList<CUser*> users = m_cUsers.values();
  std::sort(users.begin(), users.end(), [](const CUser* a, const CUser* b) { return a->userId() < b->userId(); });
  return users;
}

void UserPool::setPresenceStatuses(const QMap<qint64, PresenceStatus>& statuses) {
  setPresenceTogether([&] {
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
      if (CUser* cUser = m_cUsers.value(it.key()))
        cUser->setPresenceStatus(it.value());
    }
  });
}

void UserPool::onNetworkStateChangedToNotOnline() {
  const qint64 myUserId = m_model->myUserId();
  // A copy: receivers of the events may create runtime users.
  const QList<CUser*> users = m_cUsers.values();
  setPresenceTogether([&] {
    for (CUser* cUser : users) {
      cUser->setPresenceStatus(cUser->userId() == myUserId ? PresenceStatus::Offline : PresenceStatus::Undefined);
      cUser->setCameraSnapshot(QImage());
      cUser->setUserIntercomSummary(UserIntercomSummary(cUser->userId(), {}, {}, {}, {}));
    }
  });
}

bool UserPool::gatherPresenceChange(qint64 userId, const PresenceStatus& status, const PresenceStatus& oldStatus) {
  if (m_presenceChangesDepth == 0)
    return false;
  // The drop walks the pool in no order: the event's statuses are its smallest id's.
  if (m_presenceChanges.userIds.isEmpty() || userId < m_presenceChanges.firstUserId) {
    m_presenceChanges.firstUserId = userId;
    m_presenceChanges.firstStatus = status;
    m_presenceChanges.firstOldStatus = oldStatus;
  }
  m_presenceChanges.userIds.append(userId);
  return true;
}

// Not from a destructor: a receiver may throw, a damaged cache for one, and the exception must reach
// the application object, which handles it.
void UserPool::setPresenceTogether(const std::function<void()>& setting) {
  ++m_presenceChangesDepth;
  try {
    setting();
  } catch (...) {
    // The statuses set before the failure stand: their receivers hear of them as they would have
    // one by one. Should one of them throw too, its exception goes on instead.
    if (--m_presenceChangesDepth == 0)
      announceGatheredPresenceChanges();
    throw;
  }
  if (--m_presenceChangesDepth == 0)
    announceGatheredPresenceChanges();
}

void UserPool::announceGatheredPresenceChanges() {
  // Taken first: a receiver may set statuses again.
  const GatheredPresenceChanges changes = std::exchange(m_presenceChanges, {});
  if (!changes.userIds.isEmpty())
    emit modelEvent(
        PresenceStatusChangedModelEvent(FlatSet<qint64>(changes.userIds), changes.firstStatus, changes.firstOldStatus));
}

bool UserPool::canBeCUser(qint64 userId) const {
  const qint64 myUserId = m_model->myUserId();
  if (myUserId != -1 && userId == myUserId)
    return true;
  // The memberships as stored, not a set of their rooms made to be looked at once.
  return !m_model->engine()->userToRoomRelationEngine()->userToRoomRelationsByUserId(userId).isEmpty();
}

bool UserPool::isStoredUser(qint64 userId) const {
  // The storage cache holds the user table in memory: a look-up, not a query.
  return !m_model->engine()->userEngine()->findUserByUserId(userId).isNull();
}

#include "model/moc_UserPool.cpp"
