/*
 * Checks that the user cache gives the same answers as the database table below it, after reads,
 * writes, batches and failures. Tests reach the same rows by two routes: cache() goes through
 * memory, while table() goes straight to the DAO, so a row written through table() is unknown to a
 * cache that has already loaded. Comparing the two routes after a step shows whether memory
 * followed the table. The in-memory map is also exercised alone, without a database, and the
 * picture cache is shown to answer from its DAO on every call.
 */
#include <gtest/gtest.h>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/UserPicture.h"
#include "model_types/UserSet.h"
#include "storage/RoomDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage_cache/impl/UserCache.h"
#include "storage_cache/impl/UserMap.h"
#include "storage_cache/impl/UserPictureCache.h"

using storage_cache_impl::UserCache;
using storage_cache_impl::UserMap;
using storage_cache_impl::UserPictureCache;

namespace {

// The cache works on a DAO taken from the fixture's database, which sets the order: it is built
// after the base SetUp and reset before the base TearDown.
class UserCacheTest : public StorageCacheFixture {
 protected:
  void SetUp() override {
    StorageCacheFixture::SetUp();
    m_cache = std::make_unique<UserCache>(database()->userDao());
  }
  void TearDown() override {
    m_cache.reset();
    StorageCacheFixture::TearDown();
  }
  UserCache* cache() const { return m_cache.get(); }
  UserDao* table() const { return database()->userDao(); }

  std::unique_ptr<UserCache> m_cache;
};

// Keeps the set's own order, so a comparison with a list checks order as well as content.
QList<qint64> idsOf(const UserSet& users) {
  QList<qint64> ids;
  for (const User& user : users.users())
    ids << user.userId();
  return ids;
}

TEST(UserMapTest, RenameRemoveAndNameTakeOver) {
  UserMap map;
  map.insertUser(StorageCacheFixture::makeUser(1, "alice"));
  map.insertUser(StorageCacheFixture::makeUser(2, "bob"));
  // Id 1 is held already, so this is a rename: the entry under "alice" must go along with the old
  // user, and the size stays 2.
  map.insertUser(StorageCacheFixture::makeUser(1, "alicia"));
  EXPECT_TRUE(map.findUserByUserName("alice").isNull());
  EXPECT_EQ(map.findUserByUserName("alicia").userId(), 1);
  // Names are matched with regard to case.
  EXPECT_TRUE(map.findUserByUserName("Alicia").isNull());
  EXPECT_EQ(map.size(), 2);

  // The name is unique: its new holder replaces the old one, as the table's REPLACE does.
  map.insertUser(StorageCacheFixture::makeUser(3, "bob"));
  // Id 2 must vanish from the look-up by id too, not just lose its name: ids 1 and 3 remain, which
  // keeps the size at 2.
  EXPECT_EQ(map.findUserByUserName("bob").userId(), 3);
  EXPECT_TRUE(map.findUserByUserId(2).isNull());
  EXPECT_EQ(map.size(), 2);

  map.removeUser(1);
  EXPECT_TRUE(map.findUserByUserId(1).isNull());
  EXPECT_TRUE(map.findUserByUserName("alicia").isNull());
  EXPECT_EQ(map.size(), 1);

  // The user whose name was taken over is gone already: removing it leaves the name's holder.
  map.removeUser(2);
  EXPECT_EQ(map.findUserByUserName("bob").userId(), 3);
  map.removeUser(3);
  EXPECT_TRUE(map.findUserByUserName("bob").isNull());
  EXPECT_EQ(map.size(), 0);
}

// Users deleted together, loaded or not, some of them unknown or named twice: memory, the table and
// both look-ups end as after deleting each in turn.
TEST_F(UserCacheTest, UsersDeletedTogetherLeaveMemoryAsTheTableForEveryLookUp) {
  // One round of the loop below; loadedFirst decides whether memory is filled before the deletion
  // or only by a later step.
  struct Case {
    const char* label;
    QList<qint64> deleted;
    bool loadedFirst;
  };
  // Users with even ids are administrators. Deleting {5, 2, 5, 42} therefore leaves 1, 3, 4 and 6,
  // with 4 and 6 in the administrator selection and 1 and 3 in the other.
  const QList<Case> cases{
      {"none", {}, true},
      {"the first and the last", {1, 6}, true},
      {"unordered, one twice, one unknown", {5, 2, 5, 42}, true},
      {"all, unloaded", {1, 2, 3, 4, 5, 6}, false},
      {"an administrator, unloaded", {4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The database outlives a round, so survivors of the previous case are removed before the same
    // six users are written again.
    const UserSet stored = table()->selectAllUsers();
    for (const User& user : stored.users()) table()->deleteUserByUserId(user.userId());
    for (qint64 id = 1; id <= 6; ++id)
      table()->insertOrReplaceUser(makeUser(id, QStringLiteral("user%1").arg(id), id % 2 == 0));
    // A new cache for each case, since the fixture's one would carry loaded memory from one round
    // to the next.
    UserCache cache(table());
    if (c.loadedFirst) cache.selectAllUsers();
    cache.deleteUsersByUserIds(c.deleted);
    EXPECT_EQ(cache.selectAllUsers(), table()->selectAllUsers());
    EXPECT_EQ(cache.selectUsersByAdminRole(true), table()->selectUsersByAdminRole(true));
    EXPECT_EQ(cache.selectUsersByAdminRole(false), table()->selectUsersByAdminRole(false));
    // Id 42 lies outside this range: it was never stored, and the comparisons with the table
    // already cover it.
    for (qint64 id = 1; id <= 6; ++id) {
      const bool deleted = c.deleted.contains(id);
      EXPECT_EQ(cache.findUserByUserId(id).isNull(), deleted) << id;
      EXPECT_EQ(cache.findUserByUserName(QStringLiteral("user%1").arg(id)).isNull(), deleted) << id;
    }
  }
}

// The table refuses the second user of a batch: the first is gone from it, and memory reads the
// table again rather than keep the first.
TEST_F(UserCacheTest, ABatchTheTableRefusesPartlyLeavesMemoryAsTheTable) {
  cache()->insertOrReplaceUser(makeUser(1, "alice"));
  cache()->insertOrReplaceUser(makeUser(2, "bob"));
  database()->roomDao()->insertOrReplaceRoom(makeRoom(10));
  database()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(2, 10));
  EXPECT_THROW(cache()->deleteUsersByUserIds({1, 2}), DataLayerException);  // the membership refers to bob
  // This shows that the batch is not undone as a whole: alice was deleted before the table refused
  // bob.
  EXPECT_TRUE(table()->findUserByUserId(1).isNull());
  EXPECT_TRUE(cache()->findUserByUserId(1).isNull());
  EXPECT_TRUE(cache()->findUserByUserName("alice").isNull());
  // Bob's row survived the refusal, so he must still be found, by name as well.
  EXPECT_EQ(cache()->findUserByUserName("bob").userId(), 2);
  EXPECT_EQ(cache()->selectAllUsers(), table()->selectAllUsers());
}

TEST_F(UserCacheTest, RenameAndDeleteAreSeenByBothLookUps) {
  cache()->insertOrReplaceUser(makeUser(1, "alice"));
  cache()->insertOrReplaceUser(makeUser(1, "alice-renamed", true));
  EXPECT_TRUE(cache()->findUserByUserName("alice").isNull());
  EXPECT_EQ(cache()->findUserByUserName("alice-renamed"), makeUser(1, "alice-renamed", true));
  EXPECT_TRUE(cache()->findUserByUserName("Alice-Renamed").isNull());

  cache()->deleteUserByUserId(1);
  EXPECT_TRUE(cache()->findUserByUserId(1).isNull());
  EXPECT_TRUE(cache()->findUserByUserName("alice-renamed").isNull());
  EXPECT_TRUE(table()->findUserByUserId(1).isNull());
}

TEST_F(UserCacheTest, ReadsComeFromMemoryOnceLoadedUntilCleared) {
  table()->insertOrReplaceUser(makeUser(1, "alice"));
  // The number in brackets counts the users held. Asking for it does not load anything: the table
  // has a row here and the count is still 0.
  EXPECT_EQ(cache()->toString(), "UserCache[0]");
  EXPECT_EQ(idsOf(cache()->selectAllUsers()), QList<qint64>({1}));
  EXPECT_EQ(cache()->toString(), "UserCache[1]");

  table()->insertOrReplaceUser(makeUser(2, "bob", true));  // behind the cache's back
  // Once loaded, memory is taken as complete: a user it lacks is reported as null without asking
  // the table.
  EXPECT_TRUE(cache()->findUserByUserId(2).isNull());
  EXPECT_TRUE(cache()->selectUsersByAdminRole(true).isEmpty());

  cache()->clear();
  EXPECT_EQ(cache()->toString(), "UserCache[0]");
  // A selection by role loads an unloaded cache just as selectAllUsers does, and bob now shows up.
  EXPECT_EQ(idsOf(cache()->selectUsersByAdminRole(true)), QList<qint64>({2}));
  EXPECT_EQ(idsOf(cache()->selectUsersByAdminRole(false)), QList<qint64>({1}));
}

// A write on an unloaded cache loads the table after the database write; on a loaded one memory
// takes the row as the table stored it. Either way memory agrees with the table afterwards.
TEST_F(UserCacheTest, MemoryHoldsTheUserAsTheTableStoresIt) {
  for (const bool loadedFirst : {false, true}) {
    SCOPED_TRACE(loadedFirst ? "loaded" : "unloaded");
    // Clearing makes the first round start unloaded and the second load afresh, now with user 10
    // in the table.
    cache()->clear();
    if (loadedFirst)
      cache()->selectAllUsers();
    // A different id and name per round, so that the write adds a new row each time instead of
    // replacing the one from the round before.
    const qint64 id = loadedFirst ? 11 : 10;
    cache()->insertOrReplaceUser(makeUser(id, QStringLiteral("user%1").arg(id), false, User::passwordHash("secret")));
    const User stored = table()->findUserByUserId(id);
    ASSERT_FALSE(stored.isNull());
    // The table gives back no password hash although one was passed in. Without this difference
    // the next checks could not tell a cache that keeps the stored row from one that keeps its
    // argument.
    EXPECT_TRUE(stored.passwordHash().isEmpty());
    EXPECT_EQ(cache()->findUserByUserId(id), stored);
    EXPECT_EQ(cache()->findUserByUserName(QStringLiteral("user%1").arg(id)), stored);
  }
}

TEST_F(UserCacheTest, ANameTakenOverByAnotherIdDropsTheFormerHolder) {
  cache()->insertOrReplaceUser(makeUser(1, "alice"));
  // The name is unique in the table, so storing id 2 as "alice" deletes the row of id 1; memory
  // has to drop that user although the call never mentions id 1.
  cache()->insertOrReplaceUser(makeUser(2, "alice"));
  EXPECT_TRUE(table()->findUserByUserId(1).isNull());
  EXPECT_TRUE(cache()->findUserByUserId(1).isNull());
  EXPECT_EQ(cache()->findUserByUserName("alice").userId(), 2);
  EXPECT_EQ(cache()->selectAllUsers(), table()->selectAllUsers());
}

TEST_F(UserCacheTest, AFailedWriteLeavesMemoryAsItWas) {
  cache()->insertOrReplaceUser(makeUser(1, "alice"));
  database()->roomDao()->insertOrReplaceRoom(makeRoom(10));
  database()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 10));
  // The membership refers to user 1, so the table refuses to delete the row.
  EXPECT_THROW(cache()->deleteUserByUserId(1), DataLayerException);
  // Taking over the name would replace user 1's row, which the same membership prevents. Both the
  // old holder and the absence of id 2 are checked below.
  EXPECT_THROW(cache()->insertOrReplaceUser(makeUser(2, "alice")), DataLayerException);
  EXPECT_EQ(cache()->findUserByUserId(1), makeUser(1, "alice"));
  EXPECT_EQ(cache()->findUserByUserName("alice").userId(), 1);
  EXPECT_TRUE(cache()->findUserByUserId(2).isNull());
}

TEST_F(UserCacheTest, AFailedLoadLeavesTheCacheUnloaded) {
  table()->insertOrReplaceUser(makeUser(1, "alice"));
  // With the table renamed, the load fails with an exception; renaming it back restores the rows
  // untouched.
  execSql(database(), "ALTER TABLE USER RENAME TO USER_AWAY");
  EXPECT_THROW(cache()->findUserByUserId(1), DataLayerException);
  EXPECT_EQ(cache()->toString(), "UserCache[0]");
  execSql(database(), "ALTER TABLE USER_AWAY RENAME TO USER");
  // No clear() is needed after the failure: the next read simply tries to load again.
  EXPECT_EQ(cache()->findUserByUserId(1), makeUser(1, "alice"));
}

TEST(UserPictureCacheTest, PassesEverythingThroughAndHoldsNothing) {
  // Declared before the database so that it is destroyed after it, and the directory is removed
  // only once the database object is gone.
  QTemporaryDir dir;
  StorageImpl database(dir.filePath(StorageImpl::databaseFileName()), nullptr);
  database.userDao()->insertOrReplaceUser(StorageCacheFixture::makeUser(1, "alice"));
  database.userDao()->insertOrReplaceUser(StorageCacheFixture::makeUser(2, "bob"));
  UserPictureCache cache(database.userPictureDao());
  EXPECT_EQ(cache.toString(), "UserPictureCache[0]");
  // The last argument, 6, is the value that the last-modified query returns below.
  const UserPicture picture(1, QByteArray("png bytes"), UserPictureProperties(), 5, 6);
  cache.insertOrReplaceUserPicture(picture);
  EXPECT_EQ(cache.findUserPictureByUserId(1).toString(), picture.toString());
  EXPECT_EQ(cache.findUserPictureByUserId(1).imageData(), picture.imageData());
  EXPECT_EQ(cache.userPictureLastModifiedUtcMillisByUserId(1), 6);
  // User 2 exists but has no picture, which is answered with -1 rather than an exception.
  EXPECT_EQ(cache.userPictureLastModifiedUtcMillisByUserId(2), -1);
  EXPECT_EQ(cache.userPictureCount(), 1);
  EXPECT_EQ(cache.usersPicturesChecksumByUsersIds({1, 2}),
            database.userPictureDao()->usersPicturesChecksumByUsersIds({1, 2}));
  database.userPictureDao()->deleteUserPictureByUserId(1);  // nothing held, so nothing stale
  EXPECT_TRUE(cache.findUserPictureByUserId(1).isNull());
  EXPECT_EQ(cache.toString(), "UserPictureCache[0]");
}

}  // namespace
