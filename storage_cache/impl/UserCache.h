/*
 * Finds and selects are answered from a UserMap, while writes go to the wrapped UserDao first and
 * then to memory. A change made to the table by another path stays unseen until clear().
 */
#pragma once
// All users in memory in front of the user table, loaded whole on first use.
#include <QString>

#include <memory>

#include "storage/UserDao.h"

namespace storage_cache_impl {

class UserMap;

class UserCache : public UserDao {
 public:
  explicit UserCache(UserDao* userDao);
  // Defined in the .cpp, where UserMap is complete, as the unique_ptr needs to delete it.
  ~UserCache() override;
  UserCache(const UserCache&) = delete;
  UserCache& operator=(const UserCache&) = delete;

  qint64 nextUserId() override;
  void insertOrReplaceUser(const User& user) override;
  void deleteUserByUserId(qint64 userId) override;
  void deleteUsersByUserIds(const QList<qint64>& userIds) override;
  User findUserByUserId(qint64 userId) override;
  User findUserByUserName(const QString& userName) override;
  UserSet selectAllUsers() override;
  UserSet selectUsersByAdminRole(bool isAdmin) override;

  void clear();
  QString toString() const;

 private:
  UserMap* userMap();

  UserDao* m_userDao;
  std::unique_ptr<UserMap> m_userMapPtr;
};

}  // namespace storage_cache_impl
