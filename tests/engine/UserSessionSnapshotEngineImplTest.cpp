/*
 * Checks how session snapshots are set, synchronised, taken and deleted. Each test changes them
 * through the engine and reads the table back through stored(), which identifies a row by user and
 * last access time. Snapshots of users who are not stored are dropped in silence, and none of
 * these changes is announced as an event.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/UserEngine.h"
#include "engine/UserSessionSnapshotEngine.h"
#include "model_types/UserSessionSnapshot.h"
#include "storage/UserSessionSnapshotDao.h"
#include "support/LogCapture.h"

class UserSessionSnapshotEngineImplTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_engine->userEngine()->createUser(makeUser(1, "ann"));
    m_engine->userEngine()->createUser(makeUser(2, "bob"));
    m_events.clear();
  }

  UserSessionSnapshotEngine* engine() const { return m_engine->userSessionSnapshotEngine(); }

  // The last access time doubles as a mark that tells the snapshots of a test apart.
  static UserSessionSnapshot snapshot(const QByteArray& sessionId, qint64 userId, qint64 lastAccessed = 5) {
    return UserSessionSnapshot(sessionId, userId, UserSessionSnapshotProperties(), lastAccessed);
  }

  // The stored snapshots by user and last access (the storage keeps a hash in place of the id).
  QList<QPair<qint64, qint64>> stored() const {
    QList<QPair<qint64, qint64>> result;
    for (const UserSessionSnapshot& s : m_storage->userSessionSnapshotDao()->allUserSessionSnapshots())
      result.append({s.userId(), s.lastAccessedByClientUtcMillis()});
    // Sorted so that the comparisons don't depend on the order in which the DAO returns the rows.
    std::sort(result.begin(), result.end());
    return result;
  }
};

TEST_F(UserSessionSnapshotEngineImplTest, TakingHandsEverythingOverAndEmptiesTheTable) {
  engine()->setUserSessionSnapshot(snapshot("session-a", 1, 10));
  engine()->setUserSessionSnapshot(snapshot("session-b", 2, 20));
  EXPECT_EQ(engine()->takeAllUserSessionSnapshots().size(), 2);
  // Taking also deletes, so a second call finds nothing.
  EXPECT_TRUE(engine()->takeAllUserSessionSnapshots().isEmpty());
  EXPECT_TRUE(stored().isEmpty());
}

TEST_F(UserSessionSnapshotEngineImplTest, SynchronisingKeepsOnlySnapshotsOfStoredUsers) {
  struct Case {
    QString name;
    QList<UserSessionSnapshot> input;
    QList<QPair<qint64, qint64>> expected;
  };
  const QList<Case> cases = {
      {"empty list empties the table", {}, {}},
      {"one of three names an unknown user",
       {snapshot("a", 1, 1), snapshot("b", 99, 2), snapshot("c", 2, 3)},
       {{1, 1}, {2, 3}}},
      {"all known", {snapshot("d", 2, 4)}, {{2, 4}}},
  };
  for (const Case& c : cases) {
    // Each case starts with a row that its input lacks. No expected list has {1, 100}, so
    // synchronising must replace the table and not add to it.
    engine()->setUserSessionSnapshot(snapshot("old", 1, 100));
    LogCapture log;
    engine()->syncUserSessionSnapshots(c.input);
    EXPECT_EQ(stored(), c.expected) << c.name.toStdString();
    // Leaving out the snapshot of user 99 is normal here and is not logged as critical.
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0);
  }
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(UserSessionSnapshotEngineImplTest, SettingReplacesTheSessionAndDropsItForAnUnknownUser) {
  engine()->setUserSessionSnapshot(snapshot("session", 1, 10));
  // The same session id with another user: the row is replaced, so one row is left and not two.
  engine()->setUserSessionSnapshot(snapshot("session", 2, 20));
  EXPECT_EQ(stored(), (QList<QPair<qint64, qint64>>{{2, 20}}));

  // The new snapshot is refused, but the one held for this session goes too; keeping it would
  // leave the session with user 2.
  engine()->setUserSessionSnapshot(snapshot("session", 99, 30));
  EXPECT_TRUE(stored().isEmpty());

  engine()->setUserSessionSnapshot(snapshot("other", 1, 40));
  // Deleting an unknown session id does nothing and leaves the other rows alone.
  engine()->deleteUserSessionSnapshotByUserSessionId("absent");
  EXPECT_EQ(stored().size(), 1);
  engine()->deleteUserSessionSnapshotByUserSessionId("other");
  EXPECT_TRUE(stored().isEmpty());
  EXPECT_TRUE(m_events.isEmpty());
}
