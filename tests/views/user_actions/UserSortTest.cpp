// The order of the manage-users grid: the comparator's keys and their priority, search matches in
// place of the full order, and the sorter over a real profile stack, which takes only the report
// of its newest task, announces only real changes and re-sorts on creations and deletions of users.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/UserSet.h"
#include "tests/views/user_actions/UserActionsTestSupport.h"
#include "views/user_actions/impl/AsyncUserSorter.h"

namespace user_sort_test {

using namespace user_actions_test;
using user_actions_impl::AsyncUserSorter;
using user_actions_impl::SortUsersTask;
using user_actions_impl::UserComparator;

User sortUser(qint64 userId, const QString& name, UserStatus::Value status = UserStatus::Active, bool isAdmin = false) {
  return companyUser(userId, name.toLower().remove(QLatin1Char(' ')), name, status, isAdmin);
}

QStringList namesInOrder(const QList<User>& users, const QList<qint64>& ids) {
  const UserSet set(users);
  QStringList names;
  for (const qint64 id : ids) names.append(set.findByUserId(id).displayName());
  return names;
}

TEST(UserSortTest, AdministratorsThenStateThenMyUserThenDisplayNameCodeUnitByCodeUnit) {
  struct Case {
    const char* title;
    QList<User> users;
    qint64 myUserId;
    QStringList order;
  };
  const Case cases[] = {
      {"the worked example",
       {sortUser(1, QStringLiteral("Zed"), UserStatus::Active, true),
        sortUser(2, QStringLiteral("Amy"), UserStatus::Suspended, true), sortUser(3, QStringLiteral("Mia")),
        sortUser(4, QStringLiteral("bob")), sortUser(5, QStringLiteral("Carl")),
        sortUser(6, QStringLiteral("Dan"), UserStatus::Suspended),
        sortUser(7, QStringLiteral("Eve"), UserStatus::DeletionInProgress)},
       3,
       {"Zed", "Amy", "Mia", "Carl", "bob", "Dan", "Eve"}},
      {"upper case before lower case, outside ASCII after all of it",
       {sortUser(1, QStringLiteral("zack")), sortUser(2, QString::fromUtf8("Émile")), sortUser(3, QStringLiteral("adam")),
        sortUser(4, QStringLiteral("Zoe"))},
       -1,
       {"Zoe", "adam", "zack", QString::fromUtf8("Émile")}},
      {"an active administrator of my own comes very first",
       {sortUser(1, QStringLiteral("Abe"), UserStatus::Active, true),
        sortUser(2, QStringLiteral("Yan"), UserStatus::Active, true), sortUser(3, QStringLiteral("Al"))},
       2,
       {"Yan", "Abe", "Al"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    for (int rotation = 0; rotation < c.users.size(); ++rotation) {
      QList<User> users = c.users;
      std::rotate(users.begin(), users.begin() + rotation, users.end());
      EXPECT_EQ(namesInOrder(c.users, SortUsersTask::sortedUserIds(users, c.myUserId, QString())), c.order);
    }
  }
}

TEST(UserSortTest, TheComparatorIsAStrictWeakOrderAlsoForMyOwnUser) {
  const User mine = sortUser(3, QStringLiteral("Mia"));
  const User twin = sortUser(4, QStringLiteral("Mia"));
  const UserComparator less(3);
  EXPECT_FALSE(less(mine, mine));
  EXPECT_TRUE(less(mine, twin));
  EXPECT_FALSE(less(twin, mine));
  EXPECT_FALSE(less(twin, twin));
  // Many equal users around my own: the sort stays within the range and puts mine first.
  QList<User> users(300, twin);
  users.insert(150, mine);
  const QList<qint64> ids = SortUsersTask::sortedUserIds(users, 3, QString());
  ASSERT_EQ(ids.size(), 301);
  EXPECT_EQ(ids.first(), 3);
}

TEST(UserSortTest, APhraseGivesAtMostTenMatchesByPositionInPlaceOfTheOrder) {
  QList<User> users;
  for (int i = 0; i < 25; ++i) {
    // The match moves one place further into each later name.
    users.append(sortUser(100 + i, QString(i, QLatin1Char('x')) + QStringLiteral("Quill") + QString::number(i)));
  }
  users.append(sortUser(99, QStringLiteral("Admin") + QString(20, QLatin1Char('x')) + QStringLiteral("Quill"), UserStatus::Active, true));
  const QList<qint64> found = SortUsersTask::sortedUserIds(users, -1, QStringLiteral("quill"));
  ASSERT_EQ(found.size(), 10);
  EXPECT_EQ(found.first(), 100);
  EXPECT_EQ(found.at(1), 101);
  EXPECT_FALSE(found.contains(99));
  EXPECT_TRUE(SortUsersTask::sortedUserIds(users, -1, QStringLiteral("nowhere")).isEmpty());
  // Blanks are a phrase to the sorter, and nothing to the filter.
  EXPECT_TRUE(SortUsersTask::sortedUserIds(users, -1, QStringLiteral("   ")).isEmpty());
}

class AsyncUserSorterPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    seedCompany(peer.get());
    ASSERT_TRUE(peer->start());
    stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

TEST_F(AsyncUserSorterPeerTest, ReportsTheNewestTaskOnlyAndOnlyRealChanges) {
  AsyncUserSorter sorter(stack->viewContext, nullptr);
  QSignalSpy changed(&sorter, &AsyncUserSorter::changed);
  EXPECT_TRUE(sorter.sortedUserIds().isEmpty());
  ASSERT_TRUE(changed.wait(5000));
  // Administrators (me first), then the ordinary active users, the suspended, the one leaving.
  EXPECT_EQ(sorter.sortedUserIds(), QList<qint64>({kAdminAlice, kErinId, kFrankId, kBobId, kGinaId, kCarolId, kDaveId}));

  sorter.setSearchPhrase(QStringLiteral("ar"));
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(sorter.sortedUserIds(), QList<qint64>({kCarolId}));
  // A further letter with the same matches: a new task, no announcement.
  const qint64 before = sorter.lastTaskId();
  sorter.setSearchPhrase(QStringLiteral("aro"));
  EXPECT_GT(sorter.lastTaskId(), before);
  // Its report is posted here once the pool is done with it; delivered, it leaves the list as is.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
  QCoreApplication::sendPostedEvents(&sorter);
  EXPECT_EQ(sorter.sortedUserIds(), QList<qint64>({kCarolId}));
  EXPECT_EQ(changed.count(), 2);
  // The same phrase again starts nothing.
  const qint64 last = sorter.lastTaskId();
  sorter.setSearchPhrase(QStringLiteral("aro"));
  EXPECT_EQ(sorter.lastTaskId(), last);

  // An older task's report, arriving late, is dropped.
  QMetaObject::invokeMethod(&sorter, "onSortUsersTaskDone", Q_ARG(qint64, last - 1),
                            Q_ARG(QList<qint64>, QList<qint64>({kDaveId})));
  EXPECT_EQ(sorter.sortedUserIds(), QList<qint64>({kCarolId}));
  sorter.setSearchPhrase(QString());
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(sorter.sortedUserIds().size(), 7);
}

TEST_F(AsyncUserSorterPeerTest, CreationsAndDeletionsReSortUpdatesDoNot) {
  AsyncUserSorter sorter(stack->viewContext, nullptr);
  QSignalSpy changed(&sorter, &AsyncUserSorter::changed);
  ASSERT_TRUE(changed.wait(5000));

  // Gina becomes an administrator: an update, no new task.
  const qint64 before = sorter.lastTaskId();
  const User gina = companyUser(kGinaId, QStringLiteral("gina"), QStringLiteral("Gina"), UserStatus::Active, true);
  peer->store().putUser(User(gina.userId(), gina.userName(), QString(), gina.status(), true, gina.properties(), 1000,
                             peer->store().now()));
  peer->announceDataSyncRequired({kAdminAlice});
  ASSERT_TRUE(waitUntil([&] { return stack->engine()->userEngine()->findUserByUserId(kGinaId).isAdmin(); }));
  view_util_test::nextTurns();
  EXPECT_EQ(sorter.lastTaskId(), before);

  // A new user arrives: re-sorted, Gina's new rank included.
  peer->store().putUser(companyUser(1010, QStringLiteral("abe"), QStringLiteral("Abe"), UserStatus::Active, false));
  peer->announceDataSyncRequired({kAdminAlice});
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(sorter.sortedUserIds(), QList<qint64>({kAdminAlice, kErinId, kGinaId, kFrankId, 1010, kBobId, kCarolId, kDaveId}));
}

}  // namespace user_sort_test
