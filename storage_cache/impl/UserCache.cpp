#include "storage_cache/impl/UserCache.h"

#include "core/prime/StringUtil.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "storage_cache/impl/UserMap.h"

namespace storage_cache_impl {

UserCache::UserCache(UserDao* userDao) : m_userDao(userDao) {}

UserCache::~UserCache() = default;

qint64 UserCache::nextUserId() {
  return m_userDao->nextUserId();
}

void UserCache::insertOrReplaceUser(const User& user) {
  m_userDao->insertOrReplaceUser(user);
  if (!m_userMapPtr) {
    userMap();  // the load reads the row just written
    return;
  }
  // The table keeps the user without the password hash, so memory takes the row as stored. The
  // map is out of the cache while that row is read: should the read fail, the cache is unloaded
  // rather than stale.
  std::unique_ptr<UserMap> map = std::move(m_userMapPtr);
  const User stored = m_userDao->findUserByUserId(user.userId());
  if (stored.isNull())
    map->removeUser(user.userId());
  else
    map->insertUser(stored);
  m_userMapPtr = std::move(map);
}

void UserCache::deleteUserByUserId(qint64 userId) {
  m_userDao->deleteUserByUserId(userId);
  userMap()->removeUser(userId);
}

// One pass over the users in memory for them all: one by one, each took the tail of the sorted
// users along, which a synchronisation deleting a company's thousands paid once a user.
void UserCache::deleteUsersByUserIds(const QList<qint64>& userIds) {
  if (userIds.isEmpty())
    return;
  try {
    m_userDao->deleteUsersByUserIds(userIds);
  } catch (...) {
    // Some of them may be gone from the table: memory is read again from it.
    clear();
    throw;
  }
  userMap()->removeUsers(userIds);
}

User UserCache::findUserByUserId(qint64 userId) {
  return userMap()->findUserByUserId(userId);
}

User UserCache::findUserByUserName(const QString& userName) {
  return userMap()->findUserByUserName(userName);
}

UserSet UserCache::selectAllUsers() {
  return userMap()->allUsers();
}

UserSet UserCache::selectUsersByAdminRole(bool isAdmin) {
  return UserSet(userMap()->allUsers().usersByAdminRole(isAdmin));
}

void UserCache::clear() {
  m_userMapPtr.reset();
}

QString UserCache::toString() const {
  const QString className = StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO);
  return className + "[" + QString::number(m_userMapPtr ? m_userMapPtr->size() : 0) + "]";
}

UserMap* UserCache::userMap() {
  if (!m_userMapPtr) {
    // Kept only once the whole table has been read: a failed read leaves the cache unloaded.
    const UserSet users = m_userDao->selectAllUsers();
    auto map = std::make_unique<UserMap>();
    for (const User& user : users.users())
      map->insertUser(user);
    m_userMapPtr = std::move(map);
  }
  return m_userMapPtr.get();
}

}  // namespace storage_cache_impl
