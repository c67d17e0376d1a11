#pragma once
// Users in the caller's order, with the sorting and blanking a view or a response needs.
#include <QList>
#include <QtGlobal>

#include "model_types/User.h"

class UserList {
 public:
  UserList() = default;
  UserList(const QList<User>& users) : m_users(users) {}

  const QList<User>& users() const { return m_users; }
  qsizetype size() const { return m_users.size(); }
  bool isEmpty() const { return m_users.isEmpty(); }

  // Ascending by display name, case-sensitive by UTF-16 code units. Not stable.
  void sortByUserDisplayName();
  void clearPasswordHashesForAllUsers();
  // Blanks the personal details of every user but those with the given ids, for a viewer who may
  // not see them; a blanked user's display name is its user name.
  void clearPersonalDetailsForAllUsers(const QList<qint64>& exceptUserIds);

  bool operator==(const UserList& other) const { return m_users == other.m_users; }
  bool operator!=(const UserList& other) const { return !(*this == other); }

 private:
  QList<User> m_users;
};
