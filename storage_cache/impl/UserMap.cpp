#include "storage_cache/impl/UserMap.h"

namespace storage_cache_impl {

void UserMap::insertUser(const User& user) {
  const User previous = m_users.findByUserId(user.userId());
  if (!previous.isNull())
    m_userNameToUserId.remove(previous.userName());
  const qint64 previousHolderOfName = m_userNameToUserId.value(user.userName(), -1);
  if (previousHolderOfName != -1 && previousHolderOfName != user.userId())
    m_users.removeByUserId(previousHolderOfName);
  m_users.insert(user);
  m_userNameToUserId.insert(user.userName(), user.userId());
}

// The index holds each stored user under its name: found by it rather than by a walk over the
// whole index, which a synchronisation deleting thousands of users paid once a user.
void UserMap::removeUser(qint64 userId) {
  const User user = m_users.findByUserId(userId);
  if (user.isNull())
    return;
  const auto entry = m_userNameToUserId.constFind(user.userName());
  if (entry != m_userNameToUserId.cend() && entry.value() == userId)
    m_userNameToUserId.erase(entry);
  m_users.removeByUserId(userId);
}

void UserMap::removeUsers(const QList<qint64>& userIds) {
  for (const qint64 userId : userIds) {
    const User user = m_users.findByUserId(userId);
    if (user.isNull())
      continue;
    const auto entry = m_userNameToUserId.constFind(user.userName());
    if (entry != m_userNameToUserId.cend() && entry.value() == userId)
      m_userNameToUserId.erase(entry);
  }
  m_users.removeByUserIds(userIds);
}

User UserMap::findUserByUserId(qint64 userId) const {
  return m_users.findByUserId(userId);
}

User UserMap::findUserByUserName(const QString& userName) const {
  return m_users.findByUserId(m_userNameToUserId.value(userName, -1));
}

}  // namespace storage_cache_impl
