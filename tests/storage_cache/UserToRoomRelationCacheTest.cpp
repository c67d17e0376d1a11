/*
 * Checks the cache of room memberships against its table: selections by user and by room, the memo
 * of users who share a room, and the listener told about membership writes. Reads load the whole
 * table into one bundle, and writes go to the table and then bring memory in line with it. Tests
 * write through cache() to exercise this, or through table() to change rows without the cache
 * noticing. A refused single write and a refused batch differ: the first leaves the listener
 * silent, while the second still names every user of the batch.
 */
#include <gtest/gtest.h>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/UserDao.h"
#include "storage/RoomDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/impl/UserToRoomRelationCache.h"

using storage_cache_impl::UserToRoomRelationCache;

namespace {

// Users 1 to 5; rooms 10 (users 1, 2, 3) and 20 (users 3, 4); user 5 in no room.
class UserToRoomRelationCacheTest : public StorageCacheFixture {
 protected:
  // The starting rows are written through the table before the cache and its listener exist, so
  // each test begins with an unloaded cache and an empty list of changed users.
  void SetUp() override {
    StorageCacheFixture::SetUp();
    for (qint64 userId = 1; userId <= 5; ++userId)
      database()->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
    for (qint64 roomId : {10, 20, 30})
      database()->roomDao()->insertOrReplaceRoom(makeRoom(roomId));
    for (const auto& [userId, roomId] : QList<QPair<qint64, qint64>>{{1, 10}, {2, 10}, {3, 10}, {3, 20}, {4, 20}})
      table()->insertOrReplaceUserToRoomRelation(makeMembership(userId, roomId));
    m_cache = std::make_unique<UserToRoomRelationCache>(table());
    // The listener captures the fixture, which outlives the cache because TearDown resets the
    // cache first.
    m_cache->setMembershipChangedListener([this](qint64 userId) { m_changedUserIds << userId; });
  }
  void TearDown() override {
    m_cache.reset();
    StorageCacheFixture::TearDown();
  }
  UserToRoomRelationCache* cache() const { return m_cache.get(); }
  UserToRoomRelationDao* table() const { return database()->userToRoomRelationDao(); }

  std::unique_ptr<UserToRoomRelationCache> m_cache;
  // Every call of the listener in order, with repeats kept, so tests can check both sequence and
  // count.
  QList<qint64> m_changedUserIds;
};

TEST_F(UserToRoomRelationCacheTest, SelectionsMatchTheTable) {
  EXPECT_EQ(cache()->selectAllUserToRoomRelations(), table()->selectAllUserToRoomRelations());
  // Each number is asked as a user and as a room. This covers unknown keys, such as user 10 or
  // room 1, as well as user 5 without rooms and room 30 without users.
  for (qint64 id : {1, 3, 5, 10, 20, 30, 99}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(cache()->selectUserToRoomRelationsByUserId(id), table()->selectUserToRoomRelationsByUserId(id));
    EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomId(id), table()->selectUserToRoomRelationsByRoomId(id));
  }
  EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomIds({10, 20, 99}),
            table()->selectUserToRoomRelationsByRoomIds({10, 20, 99}));
  EXPECT_EQ(cache()->findUserToRoomRelationByUserIdAndRoomId(3, 20), makeMembership(3, 20));
  EXPECT_TRUE(cache()->findUserToRoomRelationByUserIdAndRoomId(5, 10).isNull());
}

TEST_F(UserToRoomRelationCacheTest, MutualRoomUsersAndTheirMemo) {
  // The user counts as one of those sharing the room. User 3 is in rooms 10 and 20 and gets the
  // members of both, each once.
  EXPECT_EQ(cache()->userIdsByMutualRooms(1), FlatSet<qint64>({1, 2, 3}));
  EXPECT_EQ(cache()->userIdsByMutualRooms(3), FlatSet<qint64>({1, 2, 3, 4}));
  // The one answer that differs from the table's on purpose: no rooms, nobody, not even the user.
  EXPECT_EQ(cache()->userIdsByMutualRooms(5), FlatSet<qint64>());
  EXPECT_EQ(table()->userIdsByMutualRooms(5), FlatSet<qint64>({5}));

  // Answered from the memo: a membership added behind the cache's back is not seen...
  table()->insertOrReplaceUserToRoomRelation(makeMembership(5, 10));
  EXPECT_EQ(cache()->userIdsByMutualRooms(1), FlatSet<qint64>({1, 2, 3}));
  // ...while one added through the cache drops the whole memo.
  cache()->insertOrReplaceUserToRoomRelation(makeMembership(4, 10));
  // User 5 is still missing although the table has the row: dropping the memo recomputes from the
  // memberships in memory, and that one was never written through the cache.
  EXPECT_EQ(cache()->userIdsByMutualRooms(1), FlatSet<qint64>({1, 2, 3, 4}));
  EXPECT_EQ(cache()->userIdsByMutualRooms(4), FlatSet<qint64>({1, 2, 3, 4}));
  cache()->deleteUserToRoomRelationByUserIdAndRoomId(3, 10);
  // User 3 has left room 10 but still shares room 20 with user 4, so only user 1 loses sight of
  // user 3.
  EXPECT_EQ(cache()->userIdsByMutualRooms(4), FlatSet<qint64>({1, 2, 3, 4}));
  EXPECT_EQ(cache()->userIdsByMutualRooms(1), FlatSet<qint64>({1, 2, 4}));
}

TEST_F(UserToRoomRelationCacheTest, EveryMembershipWriteNamesItsUser) {
  cache()->insertOrReplaceUserToRoomRelation(makeMembership(5, 30, true));
  cache()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);
  cache()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);  // already gone: still a write
  // The list follows the order of the calls, and the repeated deletion of (1, 10) adds user 1 a
  // second time.
  EXPECT_EQ(m_changedUserIds, QList<qint64>({5, 1, 1}));
  EXPECT_EQ(cache()->selectAllUserToRoomRelations(), table()->selectAllUserToRoomRelations());
}

TEST_F(UserToRoomRelationCacheTest, AFailedWriteChangesNothingAndTellsNobody) {
  // Loads first, so the refused write meets filled memory that it could spoil.
  cache()->selectAllUserToRoomRelations();
  // There is no user 77, so the table refuses the row.
  EXPECT_THROW(cache()->insertOrReplaceUserToRoomRelation(makeMembership(77, 10)), DataLayerException);
  EXPECT_TRUE(cache()->findUserToRoomRelationByUserIdAndRoomId(77, 10).isNull());
  EXPECT_TRUE(m_changedUserIds.isEmpty());
}

TEST_F(UserToRoomRelationCacheTest, ABatchAnswersAsTheTableAndNamesEachUserInItsOrder) {
  // Puts the answer "nobody" for user 5 into the memo; the last check of this test fails if the
  // batch does not drop it.
  cache()->userIdsByMutualRooms(5);
  cache()->insertOrReplaceUserToRoomRelations(
      {makeMembership(5, 30), makeMembership(1, 10, true), makeMembership(4, 10), makeMembership(5, 10)});
  // User 5 occurs in two rows and is named twice, at the positions of those rows; names are not
  // merged.
  EXPECT_EQ(m_changedUserIds, QList<qint64>({5, 1, 4, 5}));
  EXPECT_EQ(cache()->selectAllUserToRoomRelations(), table()->selectAllUserToRoomRelations());
  for (qint64 id : {1, 4, 5, 10, 30}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(cache()->selectUserToRoomRelationsByUserId(id), table()->selectUserToRoomRelationsByUserId(id));
    EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomId(id), table()->selectUserToRoomRelationsByRoomId(id));
  }
  // The row for (1, 10) existed before without the moderator flag, so the batch must replace held
  // rows as well as add new ones.
  EXPECT_TRUE(cache()->findUserToRoomRelationByUserIdAndRoomId(1, 10).properties().isModerator());
  // User 5 is alone in room 30, but room 10 now holds users 1 to 5.
  EXPECT_EQ(cache()->userIdsByMutualRooms(5), FlatSet<qint64>({1, 2, 3, 4, 5}));
}

TEST_F(UserToRoomRelationCacheTest, ARefusedRowInABatchLeavesMemoryAsTheTableKeptIt) {
  // These give 25 acceptable rows ahead of the refused one. The batch has to be long enough for a
  // statement to succeed before the failing one, or the count checked below would be 0.
  for (qint64 userId = 6; userId <= 30; ++userId)
    database()->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
  cache()->selectAllUserToRoomRelations();
  QList<UserToRoomRelation> batch;
  for (qint64 userId = 6; userId <= 30; ++userId)
    batch << makeMembership(userId, 30);
  batch << makeMembership(77, 30);  // no such user
  EXPECT_THROW(cache()->insertOrReplaceUserToRoomRelations(batch), DataLayerException);
  // The rows before the refused one's statement went in; memory holds what the table holds.
  EXPECT_GT(table()->selectUserToRoomRelationsByRoomId(30).size(), 0);
  // Some rows went in and some did not, so memory can match neither the state before the batch nor
  // the full batch; only the table tells which rows count.
  EXPECT_EQ(cache()->selectAllUserToRoomRelations(), table()->selectAllUserToRoomRelations());
  EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomId(30), table()->selectUserToRoomRelationsByRoomId(30));
  // All 26 users are named, including those whose rows never went in, since after a partial
  // failure any of them may have changed.
  EXPECT_EQ(m_changedUserIds.size(), batch.size());
}

TEST_F(UserToRoomRelationCacheTest, ABatchOfDeletionsAnswersAsTheTableAndNamesEachUserInItsOrder) {
  // Fills the memo for user 1, who loses the only room in the batch and must then get an empty
  // answer.
  EXPECT_EQ(cache()->userIdsByMutualRooms(1), FlatSet<qint64>({1, 2, 3}));
  cache()->deleteUserToRoomRelations(
      {makeMembership(3, 20), makeMembership(1, 10), makeMembership(5, 10), makeMembership(3, 10), makeMembership(1, 10)});
  EXPECT_EQ(m_changedUserIds, QList<qint64>({3, 1, 5, 3, 1}));  // a pair not held is still a write
  // Of the five starting rows, (2, 10) and (4, 20) remain. The batch names (1, 10) twice and (5,
  // 10) without its ever being stored, and neither disturbs the result.
  EXPECT_EQ(cache()->selectAllUserToRoomRelations(), table()->selectAllUserToRoomRelations());
  for (qint64 id : {1, 3, 4, 5, 10, 20}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(cache()->selectUserToRoomRelationsByUserId(id), table()->selectUserToRoomRelationsByUserId(id));
    EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomId(id), table()->selectUserToRoomRelationsByRoomId(id));
  }
  EXPECT_EQ(cache()->toString().toStdString(),
            "UserToRoomRelationCache[m_bundlePtr->toString()=QString UserToRoomRelationBundle[m_all.size()=2]]");
  EXPECT_EQ(cache()->userIdsByMutualRooms(1), FlatSet<qint64>());
  // User 2 is now alone in room 10, which still gives the user itself, unlike user 1 who has no
  // room left.
  EXPECT_EQ(cache()->userIdsByMutualRooms(2), FlatSet<qint64>({2}));
}

TEST_F(UserToRoomRelationCacheTest, ARefusedRowInABatchOfDeletionsLeavesMemoryAsTheTableKeptIt) {
  // The rows are written to the table before the cache loads below, so memory holds all 25 when
  // the deletion starts.
  for (qint64 userId = 6; userId <= 30; ++userId) {
    database()->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
    table()->insertOrReplaceUserToRoomRelation(makeMembership(userId, 30));
  }
  // The table refuses to let user 30 go.
  execSql(database(),
          "CREATE TRIGGER KEEP_30 BEFORE DELETE ON USER_TO_ROOM_RELATION WHEN OLD.USER_ID = 30 "
          "BEGIN SELECT RAISE(ABORT, 'kept'); END");
  cache()->selectAllUserToRoomRelations();
  // User 30, whom the trigger protects, comes last, so that earlier statements of the batch have
  // already deleted their pairs.
  QList<UserToRoomRelation> batch;
  for (qint64 userId = 6; userId <= 30; ++userId)
    batch << makeMembership(userId, 30);
  // ABORT in SQLite undoes the statement that raised it and keeps the work of earlier ones, so
  // pairs sharing a statement with user 30 remain as well.
  EXPECT_THROW(cache()->deleteUserToRoomRelations(batch), DataLayerException);
  // The pairs before the refused one's statement went; memory holds what the table holds.
  EXPECT_LT(table()->selectUserToRoomRelationsByRoomId(30).size(), batch.size());
  EXPECT_EQ(cache()->selectAllUserToRoomRelations(), table()->selectAllUserToRoomRelations());
  EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomId(30), table()->selectUserToRoomRelationsByRoomId(30));
  EXPECT_EQ(m_changedUserIds.size(), batch.size());
}

TEST_F(UserToRoomRelationCacheTest, AFailedLoadLeavesTheCacheUnloaded) {
  const QString unloaded = cache()->toString();
  // Nothing between the brackets means that no bundle is loaded, and asking for the text does not
  // load one.
  EXPECT_EQ(unloaded, "UserToRoomRelationCache[]");
  execSql(database(), "ALTER TABLE USER_TO_ROOM_RELATION RENAME TO AWAY");
  EXPECT_THROW(cache()->selectUserToRoomRelationsByRoomId(10), DataLayerException);
  EXPECT_EQ(cache()->toString(), unloaded);
  execSql(database(), "ALTER TABLE AWAY RENAME TO USER_TO_ROOM_RELATION");
  // Users 1, 2 and 3. The failed attempt left nothing that keeps a later read from loading.
  EXPECT_EQ(cache()->selectUserToRoomRelationsByRoomId(10).size(), 3);
  // All five memberships are held although only room 10 was asked for: a load takes the whole
  // table.
  EXPECT_EQ(cache()->toString().toStdString(),
            "UserToRoomRelationCache[m_bundlePtr->toString()=QString UserToRoomRelationBundle[m_all.size()=5]]");
  cache()->clear();
  EXPECT_EQ(cache()->toString(), unloaded);
}

}  // namespace
