#include <QList>
#include <QString>

#include "PermissionFixture.h"  // for the printer of answers, which every test file must see alike

namespace {

TEST(PermissionTest, DisplayTextShowsTheAnswerAndTheReasonOfADenial) {
  struct Case {
    bool isGranted;
    QString reason;
    QString expected;
  };
  const QList<Case> cases{
      {true, QString(), "Permission granted."},
      {false, QString(), "Permission denied."},
      {false, "Room is not exists", "Permission denied: Room is not exists."},
      {false, "User status must be active.", "Permission denied: User status must be active."},
      // A grant never shows a reason, even when one was stored.
      {true, "left over", "Permission granted."},
  };
  for (const Case& c : cases) {
    const Permission permission(c.isGranted, c.reason);
    EXPECT_EQ(permission.displayText(), c.expected) << c.reason.toStdString();
    EXPECT_EQ(permission.isGranted(), c.isGranted);
    EXPECT_EQ(permission.isDenied(), !c.isGranted);
    EXPECT_EQ(permission.denialReason(), c.reason);
  }
}

TEST(PermissionTest, EqualOnlyWithTheSameFlagAndTheSameReason) {
  EXPECT_EQ(Permission(false, "a"), Permission(false, "a"));
  EXPECT_EQ(Permission::granted(), Permission(true, QString()));
  EXPECT_EQ(Permission::denied(), Permission(false, QString()));
  EXPECT_NE(Permission(false, "a"), Permission(false, "b"));
  EXPECT_NE(Permission(false, "a"), Permission(false, "A"));  // case counts
  EXPECT_NE(Permission(true, "a"), Permission(false, "a"));
  EXPECT_NE(Permission(true, "a"), Permission::granted());
}

// The class label keeps the return type of the signature it is taken from, as every record's does.
TEST(PermissionTest, DebugTextNamesTheClassAndBothMembers) {
  EXPECT_EQ(Permission(false, "No room").toString(), "QString Permission[m_isGranted=false, m_denialReason=No room]");
  EXPECT_EQ(Permission::granted().toString(), "QString Permission[m_isGranted=true, m_denialReason=]");
}

}  // namespace
