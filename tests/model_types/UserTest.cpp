/*
 * Pins down how the user value types behave: status numbers and transitions, the name shown for a
 * user, the password hash, equality, the text form, and the bulk clearing and sorting in UserList.
 * Most users come from userWith(), and fullProfile() supplies a filled profile wherever a test
 * must notice a lost or surviving field. Status tests also capture the log, because a bad number
 * has to be reported as well as handled.
 */
#include <gtest/gtest.h>

#include "model_types/User.h"
#include "model_types/UserList.h"
#include "model_types/UserStatus.h"
#include "support/LogCapture.h"

namespace user_test {

UserProperties names(const QString& nickname, const QString& firstName, const QString& lastName) {
  UserProperties properties;
  properties.setNickname(nickname);
  properties.setFirstName(firstName);
  properties.setLastName(lastName);
  return properties;
}

// The hash is that of a real word and therefore not empty, which gives the hash-clearing test
// something to clear.
User userWith(qint64 id, const QString& userName, const UserProperties& properties = UserProperties()) {
  return User(id, userName, User::passwordHash("secret"), UserStatus::Active, false, properties, 100, 200);
}

// Gives the fields recognisable values, so that a field dropped by a copy, a comparison or a
// clearing step shows up. The two email addresses matter to the clearing test, which expects one
// null address in their place.
UserProperties fullProfile() {
  UserProperties p = names("Bob", "Robert", "Smith");
  p.setTitle("Dr");
  p.setMiddleName("J");
  p.setDateOfBirth(QDate(1980, 2, 29));
  p.setJobTitle("Engineer");
  p.setJobDepartment("R&D");
  p.setJobDescription("Builds things");
  p.setPhoneNumbers({"+1 555"});
  p.setEmailAddresses({"bob@example.com", "r@example.com"});
  p.setSocialProfileUrls({"https://example.com/bob"});
  p.setPostalAddresses({"Main St 1"});
  p.setPersonalGlobalPermissions(GlobalPermissions::allDenied());
  p.setIsUserForcedToChangeItsPassword(true);
  p.setIsUserFromDirectoryServer(true);
  return p;
}

TEST(UserStatusTest, NamesNumbersAndFallback) {
  EXPECT_EQ(UserStatus(UserStatus::Active).name(), "Active");
  EXPECT_EQ(UserStatus(UserStatus::Suspended).name(), "Suspended");
  EXPECT_EQ(UserStatus(UserStatus::DeletionInProgress).name(), "DeletionInProgress");
  EXPECT_EQ(UserStatus::all(), QList<UserStatus>({UserStatus::Active, UserStatus::Suspended, UserStatus::DeletionInProgress}));
  for (int n : {0, 1, 2})
    EXPECT_EQ(UserStatus::fromInt(n).value(), n);
  // A damaged state must not unlock an account: the fallback is Suspended, not Active.
  for (int n : {-1, 3, 5, 127}) {
    // A new capture for each number keeps the exact list comparison to the one message that this
    // number causes.
    LogCapture log;
    EXPECT_EQ(UserStatus::fromInt(n), UserStatus(UserStatus::Suspended)) << n;
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({QStringLiteral("Unexpected intValue: %1").arg(n)}));
  }
  LogCapture log;
  // The cast gets round fromInt() and its fallback, so name() itself meets the unknown value: it
  // returns the number as text and logs it.
  EXPECT_EQ(UserStatus(static_cast<UserStatus::Value>(9)).name(), "9");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 9"));
}

TEST(UserStatusTest, AllowedTransitions) {
  const UserStatus::Value A = UserStatus::Active, S = UserStatus::Suspended, X = UserStatus::DeletionInProgress;
  struct Case {
    UserStatus::Value from;
    UserStatus::Value to;
    bool allowed;
  };
  // Staying in the same state is refused for all three states. X leads only to S, so an account in
  // deletion must pass through Suspended before it can be Active again.
  const QList<Case> cases = {
      {A, A, false}, {A, S, true},  {A, X, true},
      {S, A, true},  {S, S, false}, {S, X, true},
      {X, A, false}, {X, S, true},  {X, X, false},
      // The current state is not checked.
      {static_cast<UserStatus::Value>(7), X, true},
      {static_cast<UserStatus::Value>(7), A, false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(UserStatus(c.from).isTransitionAllowed(c.to), c.allowed) << int(c.from) << "->" << int(c.to);
    // Even the unknown current state 7 must be handled silently; only an unknown target is logged,
    // as the next loop checks.
    EXPECT_EQ(log.count(), 0);
  }
  for (UserStatus::Value from : {A, S, X}) {
    LogCapture log;
    EXPECT_FALSE(UserStatus(from).isTransitionAllowed(static_cast<UserStatus::Value>(3)));
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Unexpected newValue: 3"}));
  }
}

TEST(UserTest, DisplayName) {
  struct Case {
    QString nickname, firstName, lastName, userName;
    QString displayName, withUserName;
  };
  // The first four columns are input, the last two the expected names. A nickname that is not
  // blank wins, then first and last name joined by one space, then the user name, which is not
  // trimmed. The user name follows in brackets only if it differs from the chosen name. Hidden
  // characters go before the blank check: a nickname made only of them and a space falls through
  // to "Ann". They are also removed from the user name before it is compared or shown.
  const QList<Case> cases = {
      {"  Bob  ", "Robert", "Smith", "robert", "Bob", "Bob (robert)"},
      {"   ", "Ann", "", "ann1", "Ann", "Ann (ann1)"},
      {"", " Ann ", " Lee ", "al", "Ann Lee", "Ann Lee (al)"},
      {"", "", "Lee", "lee", "Lee", "Lee (lee)"},
      {"", "  ", "\t", " padded ", " padded ", " padded "},
      {"", "", "", "alice", "alice", "alice"},
      {"Alice", "", "", "alice", "Alice", "Alice (alice)"},  // letter case counts
      {"alice", "", "", "alice", "alice", "alice"},
      // Characters that reorder or hide what is shown never reach the name.
      {QString::fromUtf16(u"Bob \u202Eexe.txt"), "", "", "bob", "Bob exe.txt", "Bob exe.txt (bob)"},
      {QString::fromUtf16(u"\u200B\u2066\u202E "), "Ann", "", "ann", "Ann", "Ann (ann)"},
      {"", QString::fromUtf16(u"\u202EAnn\uFEFF"), QString::fromUtf16(u" Lee\u200D"), "al", "Ann Lee", "Ann Lee (al)"},
      {"", "", "", QString::fromUtf16(u"ro\u202Ebert"), "robert", "robert"},
      {"Rob", "", "", QString::fromUtf16(u"ro\u202Ebert"), "Rob", "Rob (robert)"},
  };
  for (const Case& c : cases) {
    const User user = userWith(1, c.userName, names(c.nickname, c.firstName, c.lastName));
    EXPECT_EQ(user.displayName(), c.displayName) << c.userName.toStdString();
    EXPECT_EQ(user.displayNameWithUserName(), c.withUserName) << c.userName.toStdString();
  }
  // Title and middle name never count.
  UserProperties titleOnly;
  titleOnly.setTitle("Dr");
  titleOnly.setMiddleName("J");
  EXPECT_EQ(userWith(1, "doc", titleOnly).displayName(), "doc");
}

TEST(UserTest, PasswordHashIsHexSha1OfUtf8) {
  // The digests are written out as constants, so a change of algorithm, letter case or text
  // encoding fails here. Such a change would also stop hashes made earlier from matching.
  EXPECT_EQ(User::passwordHash("password"), "5bc321d213e91c51bdc9f308e3206873acf1293f");
  EXPECT_EQ(User::passwordHash(QString()), "da65b2d789c8e4755ffccaefdd482ef14ac16e40");
  // Each of the two umlauts is two bytes in UTF-8; hashing the text as Latin-1 would give another
  // digest.
  EXPECT_EQ(User::passwordHash(QString::fromUtf8("p\xc3\xa4ssw\xc3\xb6rd")), "f5f532153124a9c1b380fcef0d3c40f42c84649e");
}

TEST(UserTest, EqualityComparesEveryMember) {
  const User base(5, "bob", "hash", UserStatus::Active, false, fullProfile(), 10, 20);
  UserProperties otherProfile = fullProfile();
  otherProfile.setJobTitle("Manager");
  // After the null user, each row differs from base in exactly one constructor argument. An
  // equality that skipped a member would therefore fail on that member's row; a new member needs a
  // row of its own.
  const QList<User> different = {
      User(),
      User(6, "bob", "hash", UserStatus::Active, false, fullProfile(), 10, 20),
      User(5, "bobby", "hash", UserStatus::Active, false, fullProfile(), 10, 20),
      User(5, "bob", "other", UserStatus::Active, false, fullProfile(), 10, 20),
      User(5, "bob", "hash", UserStatus::Suspended, false, fullProfile(), 10, 20),
      User(5, "bob", "hash", UserStatus::Active, true, fullProfile(), 10, 20),
      User(5, "bob", "hash", UserStatus::Active, false, otherProfile, 10, 20),
      User(5, "bob", "hash", UserStatus::Active, false, fullProfile(), 11, 20),
      User(5, "bob", "hash", UserStatus::Active, false, fullProfile(), 10, 21),
  };
  EXPECT_EQ(base, User(5, "bob", "hash", UserStatus::Active, false, fullProfile(), 10, 20));
  for (const User& other : different) {
    EXPECT_NE(base, other) << other.toString().toStdString();
    // Checks == as well as !=, so the two operators cannot drift apart unnoticed.
    EXPECT_FALSE(base == other);
  }
  EXPECT_EQ(User(), User());
  EXPECT_TRUE(User().isNull());
  EXPECT_EQ(User().status(), UserStatus(UserStatus::Active));
  // A user built from values is not null, even from the null user's values.
  EXPECT_NE(User(0, QString(), QString(), UserStatus::Active, false, UserProperties(), 0, 0), User());
}

TEST(UserTest, RecordTextLeavesThePasswordHashOut) {
  EXPECT_EQ(User().toString(), "QString User[Null]");
  const User user(5, "bob", User::passwordHash("secret"), UserStatus::Suspended, true, UserProperties(), 10, 20);
  const QString text = user.toString();
  // The properties part is taken from UserProperties itself, so this test does not depend on how
  // that type writes its text.
  EXPECT_EQ(text,
            "QString User[m_userId=5, m_userName=bob, m_status.name()=Suspended, m_isAdmin=true, "
            "m_properties=" + UserProperties().toString() + ", m_createdUtcMillis=10, m_lastModifiedUtcMillis=20]");
  EXPECT_FALSE(text.contains(User::passwordHash("secret")));
}

TEST(UserListTest, SortsByDisplayNameCaseSensitively) {
  // Users 3 and 4 have the user names "x" and "y" but sort as "Zoe" and "Bea", which proves that
  // the display name is the key. Capitals come before small letters, so "Zoe" precedes "adam".
  UserList list({userWith(1, "zed"), userWith(2, "adam"), userWith(3, "x", names("Zoe", "", "")),
                 userWith(4, "y", names("", "Bea", "")), userWith(5, "Adam")});
  list.sortByUserDisplayName();
  QStringList order;
  for (const User& user : list.users())
    order.append(user.displayName());
  EXPECT_EQ(order, QStringList({"Adam", "Bea", "Zoe", "adam", "zed"}));
}

TEST(UserListTest, ClearsPasswordHashes) {
  // The null user sits between two real ones: it must stay equal to User() and must not end the
  // pass early.
  UserList list({userWith(1, "a", fullProfile()), User(), userWith(2, "b")});
  list.clearPasswordHashesForAllUsers();
  ASSERT_EQ(list.size(), 3);
  EXPECT_TRUE(list.users().at(0).passwordHash().isEmpty());
  EXPECT_EQ(list.users().at(0).properties(), fullProfile());
  EXPECT_EQ(list.users().at(0).userName(), "a");
  EXPECT_EQ(list.users().at(1), User());
  EXPECT_TRUE(list.users().at(2).passwordHash().isEmpty());
}

TEST(UserListTest, ClearsPersonalDetailsExceptForTheGivenUsers) {
  // Id 1 is in the set passed to the clearing call, so this user must come back unchanged, full
  // profile included.
  const User viewer = userWith(1, "viewer", fullProfile());
  const User other(2, "other", "hash", UserStatus::Suspended, true, fullProfile(), 30, 40);
  UserList list({viewer, other, User()});
  list.clearPersonalDetailsForAllUsers({1});

  EXPECT_EQ(list.users().at(0), viewer);
  const User cleared = list.users().at(1);
  // What survives clearing: the permissions and the two account flags. The names, title, birth
  // date, job, phone, links and postal addresses return to their defaults. Setting a null email
  // address leaves a list with one null entry, not an empty list, and the check on
  // emailAddresses() below holds the code to that.
  UserProperties expected;
  expected.setEmailAddress(QString());
  expected.setPersonalGlobalPermissions(GlobalPermissions::allDenied());
  expected.setIsUserForcedToChangeItsPassword(true);
  expected.setIsUserFromDirectoryServer(true);
  EXPECT_EQ(cleared.properties(), expected);
  EXPECT_EQ(cleared.properties().emailAddresses(), QList<QString>({QString()}));
  // The password hash is still there, since clearing personal details does not touch it;
  // clearPasswordHashesForAllUsers() is the separate call for that.
  EXPECT_EQ(cleared, User(2, "other", "hash", UserStatus::Suspended, true, expected, 30, 40));
  // With the nickname "Bob" and the real names gone, the display name falls back to the user name.
  EXPECT_EQ(cleared.displayName(), "other");
  EXPECT_EQ(list.users().at(2), User());
}

}  // namespace user_test
