#pragma once
// Users kept sorted by user id, one per id.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/User.h"

class UserSet {
 public:
  UserSet() = default;
  // Sorted by user id; of several users with one id, one is kept.
  UserSet(const QList<User>& users);

  const QList<User>& users() const { return m_users; }
  qsizetype size() const { return m_users.size(); }
  bool isEmpty() const { return m_users.isEmpty(); }

  // A user with the same id is replaced.
  void insert(const User& user);
  // The user, or the null user.
  User findByUserId(qint64 userId) const;
  void removeByUserId(qint64 userId);
  // As removeByUserId of each in turn, in one pass.
  void removeByUserIds(const QList<qint64>& userIds);

  FlatSet<qint64> userIds() const;
  // Ascending by id; ids the set lacks are skipped.
  QList<User> usersByUserIds(const FlatSet<qint64>& userIds) const;
  // Ascending by id.
  QList<User> usersByAdminRole(bool isAdmin) const;

  // The label and the ids: "QString UserSet[3, 8]".
  QString toString() const;

  bool operator==(const UserSet& other) const { return m_users == other.m_users; }
  bool operator!=(const UserSet& other) const { return !(*this == other); }

 private:
  QList<User> m_users;
};
