#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

class User;
class UserSet;

class UserDao {
 public:
  virtual ~UserDao() {}

  virtual qint64 nextUserId() = 0;
  // Replaces the user of the same id, and a user of another id with the same name.
  virtual void insertOrReplaceUser(const User& user) = 0;
  virtual void deleteUserByUserId(qint64 userId) = 0;
  // As deleteUserByUserId of each in turn; memory in front of the table lets them go together.
  virtual void deleteUsersByUserIds(const QList<qint64>& userIds);
  virtual User findUserByUserId(qint64 userId) = 0;
  // Exact, case-sensitive match.
  virtual User findUserByUserName(const QString& userName) = 0;
  virtual UserSet selectAllUsers() = 0;
  virtual UserSet selectUsersByAdminRole(bool isAdmin) = 0;
};
