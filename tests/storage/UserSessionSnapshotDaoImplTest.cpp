/*
 * Checks that session snapshots are stored under a 16-byte hash of the session id, and that a read
 * returns this hash in place of the id. Users are inserted first, since a snapshot needs an
 * existing one. Raw SQL inspects the stored key and plants keys that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DatabaseStorageFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/UserSessionSnapshot.h"
#include "storage/UserDao.h"
#include "storage/UserSessionSnapshotDao.h"
#include "support/LogCapture.h"

namespace {

using UserSessionSnapshotDaoImplTest = SecretsOnDiskFixture;

TEST_F(UserSessionSnapshotDaoImplTest, SnapshotsAreKeyedByTheHashOfTheSessionId) {
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  storage()->userDao()->insertOrReplaceUser(makeUser(2, "bob"));
  UserSessionSnapshotDao* snapshots = storage()->userSessionSnapshotDao();
  const QByteArray twoBytes("\xab\x01", 2);
  const QByteArray longId = "session-id-that-must-stay-secret";
  const UserSessionSnapshotProperties properties(ClientType::LinuxDesktop, "device-token", "voip-token",
                                                 QByteArray(32, '\x11'), true);
  snapshots->insertUserSessionSnapshot(UserSessionSnapshot(twoBytes, 1, properties, 1111));
  snapshots->insertUserSessionSnapshot(UserSessionSnapshot(longId, 2, UserSessionSnapshotProperties(), 2222));
  commit();

  const QByteArray twoBytesHash = UserSessionSnapshotDao::userSessionIdHash(twoBytes);
  EXPECT_EQ(twoBytesHash.size(), 16);
  // The first toHex gives the 32-character key, the second spells its characters as a blob
  // literal: byte ab becomes "ab", then 6162. SQLite never finds a blob equal to text, so a match
  // proves the storage class too.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER_SESSION_SNAPSHOT WHERE USER_SESSION_ID = x'" +
                       QString::fromLatin1(twoBytesHash.toHex().toHex()) + "'"),
            1);  // the lower-case hex text of the hash, with blob storage class

  QList<UserSessionSnapshot> all = snapshots->allUserSessionSnapshots();
  ASSERT_EQ(all.size(), 2);
  // Sorted by user because the keys are hashes, whose order says nothing about the users.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.userId() < b.userId(); });
  EXPECT_EQ(all.at(0), UserSessionSnapshot(twoBytesHash, 1, properties, 1111));
  EXPECT_EQ(all.at(1).userSessionId(), UserSessionSnapshotDao::userSessionIdHash(longId));

  // A known session id is refused, not replaced, even for another existing user.
  EXPECT_THROW(snapshots->insertUserSessionSnapshot(UserSessionSnapshot(twoBytes, 2, properties, 1)),
               DataLayerException);
  EXPECT_THROW(snapshots->insertUserSessionSnapshot(UserSessionSnapshot("other", 99, properties, 1)),
               DataLayerException);  // no such user
  EXPECT_THROW(storage()->userDao()->deleteUserByUserId(1), DataLayerException);

  // By the session id, and by the id a snapshot was read back with.
  snapshots->deleteUserSessionSnapshotByUserSessionId(twoBytes);
  // This value is already the hash, so the delete has to find the row without the original id.
  snapshots->deleteUserSessionSnapshotByUserSessionId(all.at(1).userSessionId());
  commit();
  EXPECT_TRUE(snapshots->allUserSessionSnapshots().isEmpty());

  // The storage is closed before its files are searched for the plain session id.
  m_storage.reset();
  EXPECT_FALSE(holds(bytesOnDisk(), longId));
}

TEST_F(UserSessionSnapshotDaoImplTest, AnUndecodableKeyGivesAnEmptySessionIdAndALogLine) {
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  commit();
  // "abc" has an odd number of digits and "zz" has no hex digits, so neither decodes to whole
  // bytes. Both rows are still returned, with their user id intact.
  const struct {
    const char* key;
  } keys[] = {{"abc"}, {"zz"}};
  for (const auto& k : keys) {
    SQLiteStatementWrapper insert("INSERT INTO USER_SESSION_SNAPSHOT VALUES (?, 1, x'', 5)", database());
    insert.bind(QString(k.key));
    insert.exec();
  }
  LogCapture log;
  const QList<UserSessionSnapshot> all = storage()->userSessionSnapshotDao()->allUserSessionSnapshots();
  ASSERT_EQ(all.size(), 2);
  for (const UserSessionSnapshot& snapshot : all) {
    EXPECT_TRUE(snapshot.userSessionId().isEmpty());
    EXPECT_EQ(snapshot.userId(), 1);
  }
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Cannot parse userSessionIdHex:").size(), 2);
}

TEST_F(UserSessionSnapshotDaoImplTest, DeletingAllOnAnEmptyTableChangesNothing) {
  storage()->userSessionSnapshotDao()->deleteAllUserSessionSnapshots();
  commit();
  EXPECT_TRUE(storage()->userSessionSnapshotDao()->allUserSessionSnapshots().isEmpty());
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  // One user may hold several sessions. The inserts are not committed before the delete, which
  // must therefore also remove rows of its own transaction.
  for (const char* id : {"a", "b", "c"})
    storage()->userSessionSnapshotDao()->insertUserSessionSnapshot(
        UserSessionSnapshot(id, 1, UserSessionSnapshotProperties(), 1));
  storage()->userSessionSnapshotDao()->deleteAllUserSessionSnapshots();
  commit();
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER_SESSION_SNAPSHOT"), 0);
}

}  // namespace
