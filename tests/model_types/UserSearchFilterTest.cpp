#include <gtest/gtest.h>

#include "model_types/UserSearchFilter.h"

namespace user_search_filter_test {

User user(qint64 id, const QString& userName, const QString& nickname = QString(),
          const QString& firstName = QString(), const QString& lastName = QString()) {
  UserProperties properties;
  properties.setNickname(nickname);
  properties.setFirstName(firstName);
  properties.setLastName(lastName);
  return User(id, userName, QString(), UserStatus::Active, false, properties, 0, 0);
}

QList<qint64> ids(const QList<User>& users) {
  QList<qint64> result;
  for (const User& u : users)
    result.append(u.userId());
  return result;
}

TEST(UserSearchFilterTest, Distance) {
  struct Case {
    User user;
    QString phrase;
    int distance;
  };
  const QList<Case> cases = {
      {user(1, "joANNa"), "ann", 2},
      {user(2, "al", QString(), "Ann", "Lee"), "ann", 0},
      {user(3, "xann", "Ann"), "ann", 1},  // the user name wins though the display name has it earlier
      {user(4, "bob", "Robert"), "ERT", 3},
      {user(5, "bob", "Robert"), "zed", -1},
      {user(6, "bob", QString(), "Mary", "Ann"), "y a", 3},
      {user(7, "bob", "Mid Ann"), "", 0},  // the caller trims and rejects empty phrases
  };
  for (const Case& c : cases)
    EXPECT_EQ(UserSearchFilter::distance(c.user, c.phrase), c.distance) << c.user.userId();

  // Only the nickname, first and last name make the display name: a middle name does not match.
  UserProperties middle;
  middle.setMiddleName("Annette");
  EXPECT_EQ(UserSearchFilter::distance(User(8, "m", QString(), UserStatus::Active, false, middle, 0, 0), "ann"), -1);
}

TEST(UserSearchFilterTest, FiltersAndOrdersByDistance) {
  const QList<User> users = {
      user(1, "joANNa"),                            // 2
      user(2, "al", QString(), "Ann", "Lee"),       // 0
      user(3, "bob"),                               // no match
      user(4, "mariann"),                           // 4
      user(5, "zed", "Hanna"),                      // 1
  };
  EXPECT_EQ(ids(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "  ann ", 10)), QList<qint64>({2, 5, 1, 4}));
  EXPECT_EQ(ids(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "ann", 1)), QList<qint64>({2}));
  EXPECT_EQ(ids(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "ANN", 2)), QList<qint64>({2, 5}));
  EXPECT_EQ(ids(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "bo", 10)), QList<qint64>({3}));

  for (int maxCount : {0, -1, -100})
    EXPECT_TRUE(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "ann", maxCount).isEmpty()) << maxCount;
  for (const QString& blank : {QString(), QString(""), QString("   \t ")})
    EXPECT_TRUE(UserSearchFilter::filteredAndSortedBySearchPhrase(users, blank, 10).isEmpty());
  EXPECT_TRUE(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "qqq", 10).isEmpty());
  EXPECT_TRUE(UserSearchFilter::filteredAndSortedBySearchPhrase({}, "ann", 10).isEmpty());
}

TEST(UserSearchFilterTest, EqualDistancesKeepEveryMatchWithinTheLimit) {
  const QList<User> users = {user(1, "anna"), user(2, "annette"), user(3, "anne"), user(4, "xx")};
  const QList<User> all = UserSearchFilter::filteredAndSortedBySearchPhrase(users, "ann", 10);
  QList<qint64> found = ids(all);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, QList<qint64>({1, 2, 3}));
  EXPECT_EQ(UserSearchFilter::filteredAndSortedBySearchPhrase(users, "ann", 2).size(), 2);
}

}  // namespace user_search_filter_test
