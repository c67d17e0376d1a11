#pragma once
// All users of the profile with an index from user name to user id.
#include <QHash>
#include <QString>

#include "model_types/UserSet.h"

namespace storage_cache_impl {

class UserMap {
 public:
  // Replaces the user of the same id. A name held by another user is taken over, and that user
  // leaves the map, as the name is unique in the user table, where the write replaced that row.
  void insertUser(const User& user);
  void removeUser(qint64 userId);
  // As removeUser of each in turn, in one pass over the users.
  void removeUsers(const QList<qint64>& userIds);

  User findUserByUserId(qint64 userId) const;
  // Exact, case-sensitive; the null user for an unknown name.
  User findUserByUserName(const QString& userName) const;
  UserSet allUsers() const { return m_users; }
  qint64 size() const { return m_users.size(); }

 private:
  UserSet m_users;
  QHash<QString, qint64> m_userNameToUserId;
};

}  // namespace storage_cache_impl
