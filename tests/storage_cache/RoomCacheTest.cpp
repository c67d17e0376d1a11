#include <gtest/gtest.h>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/RoomSet.h"
#include "storage/RoomDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/impl/RoomCache.h"

using storage_cache_impl::RoomCache;

namespace {

class RoomCacheTest : public StorageCacheFixture {
 protected:
  void SetUp() override {
    StorageCacheFixture::SetUp();
    m_cache = std::make_unique<RoomCache>(table());
  }
  void TearDown() override {
    m_cache.reset();
    StorageCacheFixture::TearDown();
  }
  RoomCache* cache() const { return m_cache.get(); }
  RoomDao* table() const { return database()->roomDao(); }

  std::unique_ptr<RoomCache> m_cache;
};

TEST_F(RoomCacheTest, WritesReachTheTableAndMemoryAnswersAfterwards) {
  EXPECT_EQ(cache()->toString(), "RoomCache[]");
  cache()->insertOrReplaceRoom(makeRoom(10));
  cache()->insertOrReplaceRoom(makeRoom(20));
  cache()->insertOrReplaceRoom(makeRoom(10, "renamed"));
  EXPECT_EQ(cache()->toString(), "RoomCache[m_roomSetPtr->size()=2]");
  EXPECT_EQ(cache()->selectAllRooms(), table()->selectAllRooms());
  EXPECT_EQ(cache()->findRoomByRoomId(10), makeRoom(10, "renamed"));

  // Loaded: a room the table gains behind the cache's back is not seen, an absent one is null.
  table()->insertOrReplaceRoom(makeRoom(30));
  EXPECT_TRUE(cache()->findRoomByRoomId(30).isNull());
  EXPECT_EQ(cache()->selectAllRooms().size(), 2);

  cache()->clear();
  EXPECT_EQ(cache()->toString(), "RoomCache[]");
  EXPECT_EQ(cache()->findRoomByRoomId(30), makeRoom(30));
}

TEST_F(RoomCacheTest, DeletingOnAnUnloadedCacheLoadsAfterTheDelete) {
  table()->insertOrReplaceRoom(makeRoom(10));
  table()->insertOrReplaceRoom(makeRoom(20));
  cache()->deleteRoomByRoomId(10);
  EXPECT_TRUE(cache()->findRoomByRoomId(10).isNull());
  EXPECT_TRUE(table()->findRoomByRoomId(10).isNull());
  EXPECT_EQ(cache()->selectAllRooms().size(), 1);
}

TEST_F(RoomCacheTest, FailuresLeaveMemoryAsItWas) {
  cache()->insertOrReplaceRoom(makeRoom(10));
  database()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  database()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 10));
  EXPECT_THROW(cache()->deleteRoomByRoomId(10), DataLayerException);  // the membership refers to it
  EXPECT_EQ(cache()->findRoomByRoomId(10), makeRoom(10));

  cache()->clear();
  execSql(database(), "ALTER TABLE ROOM RENAME TO ROOM_AWAY");
  EXPECT_THROW(cache()->selectAllRooms(), DataLayerException);
  EXPECT_EQ(cache()->toString(), "RoomCache[]");
  execSql(database(), "ALTER TABLE ROOM_AWAY RENAME TO ROOM");
  EXPECT_EQ(cache()->findRoomByRoomId(10), makeRoom(10));
}

// Rooms deleted together, loaded or not, some of them unknown or named twice: memory, the table and
// every look-up end as after deleting each in turn.
TEST_F(RoomCacheTest, RoomsDeletedTogetherLeaveMemoryAsTheTable) {
  struct Case {
    const char* label;
    QList<qint64> deleted;
    bool loadedFirst;
  };
  const QList<Case> cases{
      {"none", {}, true},
      {"the first and the last", {10, 60}, true},
      {"unordered, one twice, one unknown", {50, 20, 50, 99}, true},
      {"all, unloaded", {10, 20, 30, 40, 50, 60}, false},
      {"some, unloaded", {30, 40}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const Room& room : table()->selectAllRooms()) table()->deleteRoomByRoomId(room.roomId());
    for (qint64 id = 10; id <= 60; id += 10) table()->insertOrReplaceRoom(makeRoom(id));
    RoomCache cache(table());
    if (c.loadedFirst) cache.selectAllRooms();
    cache.deleteRoomsByRoomIds(c.deleted);
    EXPECT_EQ(cache.selectAllRooms(), table()->selectAllRooms());
    for (qint64 id = 10; id <= 60; id += 10)
      EXPECT_EQ(cache.findRoomByRoomId(id).isNull(), c.deleted.contains(id)) << id;
  }
}

// The table refuses the second room of a batch: the first is gone from it, and memory reads the
// table again rather than keep the first.
TEST_F(RoomCacheTest, ABatchTheTableRefusesPartlyLeavesMemoryAsTheTable) {
  cache()->insertOrReplaceRoom(makeRoom(10));
  cache()->insertOrReplaceRoom(makeRoom(20));
  database()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  database()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 20));
  EXPECT_THROW(cache()->deleteRoomsByRoomIds({10, 20}), DataLayerException);  // the membership refers to 20
  EXPECT_TRUE(table()->findRoomByRoomId(10).isNull());
  EXPECT_TRUE(cache()->findRoomByRoomId(10).isNull());
  EXPECT_EQ(cache()->findRoomByRoomId(20), makeRoom(20));
  EXPECT_EQ(cache()->selectAllRooms(), table()->selectAllRooms());
}

}  // namespace
