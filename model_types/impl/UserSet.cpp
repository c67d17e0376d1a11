/*
 * Keeps users in a list sorted by id without duplicates, and leaves the work on that order to
 * EntitySetAlgorithms with User::userId as the key. The constructor establishes the order, and the
 * mutators go through the same helpers to keep it.
 */
#include "model_types/UserSet.h"

#include "model_types/EntitySetAlgorithms.h"
#include "model_types/RecordText.h"

namespace {
using UserSetAlgorithms = EntitySetAlgorithms<User, qint64, &User::userId>;
}

UserSet::UserSet(const QList<User>& users) : m_users(users) {
  UserSetAlgorithms::sortByPrimaryKeyAndRemoveDuplicates(&m_users);
}

void UserSet::insert(const User& user) {
  UserSetAlgorithms::sortedInsert(&m_users, user);
}

User UserSet::findByUserId(qint64 userId) const {
  return UserSetAlgorithms::findByPrimaryKey(m_users, userId);
}

void UserSet::removeByUserId(qint64 userId) {
  UserSetAlgorithms::removeByPrimaryKey(&m_users, userId);
}

void UserSet::removeByUserIds(const QList<qint64>& userIds) {
  UserSetAlgorithms::removeByPrimaryKeys(&m_users, userIds);
}

FlatSet<qint64> UserSet::userIds() const {
  QList<qint64> ids;
  ids.reserve(m_users.size());
  for (const User& user : m_users)
    ids.append(user.userId());
  return FlatSet<qint64>(ids);
}

QList<User> UserSet::usersByUserIds(const FlatSet<qint64>& userIds) const {
  return UserSetAlgorithms::entitiesByPrimaryKeys(m_users, userIds);
}

// False selects the users who are not admins rather than everyone. The result keeps the ascending
// id order of m_users.
QList<User> UserSet::usersByAdminRole(bool isAdmin) const {
  QList<User> result;
  for (const User& user : m_users) {
    if (user.isAdmin() == isAdmin)
      result.append(user);
  }
  return result;
}

QString UserSet::toString() const {
  QStringList ids;
  for (const User& user : m_users)
    ids.append(QString::number(user.userId()));
  // Users 3 and 7 give the label followed by [3, 7]; an empty set gives [].
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + ids.join(QLatin1String(", ")) + QLatin1Char(']');
}
