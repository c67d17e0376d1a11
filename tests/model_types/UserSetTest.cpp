/*
 * Checks that a UserSet holds one user per id in ascending id order, whatever order the input came
 * in. The tests build their users with user() and reduce results with ids(), so a comparison shows
 * order and duplicates without spelling out whole users.
 */
#include <gtest/gtest.h>

#include "model_types/UserSet.h"

namespace user_set_test {

// Only a null userName gets the default, so user(7) is named "user7"; an empty but non-null name
// is kept as given.
User user(qint64 id, bool isAdmin = false, const QString& userName = QString()) {
  return User(id, userName.isNull() ? QStringLiteral("user%1").arg(id) : userName, QString(), UserStatus::Active,
              isAdmin, UserProperties(), 0, 0);
}

QList<qint64> ids(const QList<User>& users) {
  QList<qint64> result;
  for (const User& u : users)
    result.append(u.userId());
  return result;
}

TEST(UserSetTest, SortedByIdOnePerId) {
  const UserSet set({user(7), user(2), user(7)});
  EXPECT_EQ(ids(set.users()), QList<qint64>({2, 7}));
  EXPECT_EQ(set.userIds(), FlatSet<qint64>({2, 7}));
  EXPECT_EQ(ids(set.usersByUserIds({7, 9})), QList<qint64>({7}));
  // The result follows the order of the set, not of the argument, and the unknown id 9 is skipped.
  EXPECT_EQ(ids(set.usersByUserIds({9, 7, 2})), QList<qint64>({2, 7}));
  EXPECT_EQ(set.toString(), "QString UserSet[2, 7]");
  EXPECT_EQ(UserSet().toString(), "QString UserSet[]");
  EXPECT_EQ(UserSet({user(-3), user(8), user(3)}).toString(), "QString UserSet[-3, 3, 8]");
}

TEST(UserSetTest, InsertFindRemove) {
  UserSet set({user(2), user(5), user(9)});
  // Replaces a middle and the last element, then adds before the first and after the last, so each
  // insert position is met.
  set.insert(user(5, true, "replaced"));
  set.insert(user(9, false, "last replaced"));
  set.insert(user(1));
  set.insert(user(12));
  EXPECT_EQ(ids(set.users()), QList<qint64>({1, 2, 5, 9, 12}));
  EXPECT_EQ(set.findByUserId(5).userName(), "replaced");
  EXPECT_EQ(set.findByUserId(9).userName(), "last replaced");
  EXPECT_EQ(set.findByUserId(4), User());
  EXPECT_TRUE(set.findByUserId(4).isNull());

  set.removeByUserId(4);
  EXPECT_EQ(set.size(), 5);
  set.removeByUserId(2);
  EXPECT_EQ(ids(set.users()), QList<qint64>({1, 5, 9, 12}));
}

TEST(UserSetTest, UsersByAdminRole) {
  const UserSet set({user(4, true), user(1), user(3, true), user(2)});
  EXPECT_EQ(ids(set.usersByAdminRole(true)), QList<qint64>({3, 4}));
  EXPECT_EQ(ids(set.usersByAdminRole(false)), QList<qint64>({1, 2}));
  EXPECT_TRUE(UserSet().usersByAdminRole(true).isEmpty());
}

}  // namespace user_set_test
