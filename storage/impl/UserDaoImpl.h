#pragma once
// The table USER: the profile's copy of the server's user accounts.
#include "storage/UserDao.h"

class SQLiteStatementWrapper;
class User;

namespace storage_impl {

class DaoImplNeeds;

class UserDaoImpl : public UserDao {
 public:
  // Creates the table and its indexes when missing; throws.
  explicit UserDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~UserDaoImpl() override;

  qint64 nextUserId() override;
  // The password hash is not kept: the client never checks a password, and a copy of the hash
  // on disk would only be something to steal. The column holds an empty text.
  void insertOrReplaceUser(const User& user) override;
  void deleteUserByUserId(qint64 userId) override;
  User findUserByUserId(qint64 userId) override;
  User findUserByUserName(const QString& userName) override;
  UserSet selectAllUsers() override;
  UserSet selectUsersByAdminRole(bool isAdmin) override;

 private:
  static User fromRow(SQLiteStatementWrapper* row);
  UserSet selectUsers(const char* sql);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
