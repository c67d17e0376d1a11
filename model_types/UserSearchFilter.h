#pragma once
// The search of users by a phrase typed by the user: users whose user name or display name holds
// the phrase, the earliest match first.
#include <QList>
#include <QString>

#include "model_types/User.h"

class UserSearchFilter {
 public:
  UserSearchFilter() = delete;

  // At most maxCount users, ascending by distance(); users with equal distances come in no defined
  // order. The phrase is trimmed; an empty one matches nobody.
  static QList<User> filteredAndSortedBySearchPhrase(const QList<User>& users, const QString& searchPhrase,
                                                     int maxCount);
  // Where the phrase starts in the user name, ignoring letter case; else where it starts in the
  // display name; -1 when in neither. A match in the user name wins even if the display name has
  // the phrase earlier.
  static int distance(const User& user, const QString& searchPhrase);
};
