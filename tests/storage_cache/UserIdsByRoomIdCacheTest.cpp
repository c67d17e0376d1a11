/*
 * Checks a cache that maps a room to the ids of the users who wrote messages in it. A room is read
 * from the message table on first request and then held, so later message writes reach it only
 * through the onTextMessage hooks. Each test step therefore writes to the table first and calls
 * the matching hook second, because a hook may cause the room to be read again.
 */
#include <gtest/gtest.h>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage_cache/impl/UserIdsByRoomIdCache.h"

using storage_cache_impl::UserIdsByRoomIdCache;

namespace {

// The hooks run after the table write, as the text message cache calls them.
class UserIdsByRoomIdCacheTest : public StorageCacheFixture {
 protected:
  // Users and rooms go in before the messages that refer to them. Room 10 starts with authors 1
  // and 2, room 20 with none.
  void SetUp() override {
    StorageCacheFixture::SetUp();
    for (qint64 userId = 1; userId <= 3; ++userId)
      database()->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
    for (qint64 roomId : {10, 20})
      database()->roomDao()->insertOrReplaceRoom(makeRoom(roomId));
    messages()->insertTextMessage(makeTextMessage(100, 1, 10));
    messages()->insertTextMessage(makeTextMessage(101, 2, 10));
  }
  TextMessageDao* messages() const { return database()->textMessageDao(); }
};

TEST_F(UserIdsByRoomIdCacheTest, ReadsEachRoomOnceAndFollowsTheHooks) {
  UserIdsByRoomIdCache cache(messages());
  EXPECT_EQ(cache.userIdsByRoomId(10), FlatSet<qint64>({1, 2}));
  EXPECT_EQ(cache.userIdsByRoomId(20), FlatSet<qint64>());
  // Room 20 counts too: an empty answer is held like any other.
  EXPECT_EQ(cache.size(), 2);

  const TextMessage fromThree = makeTextMessage(102, 3, 10);
  messages()->insertTextMessage(fromThree);
  EXPECT_EQ(cache.userIdsByRoomId(10), FlatSet<qint64>({1, 2}));  // held, not read again
  cache.onTextMessageInserted(fromThree);
  EXPECT_EQ(cache.userIdsByRoomId(10), FlatSet<qint64>({1, 2, 3}));

  // Moved to another room: the old room is read again, the new one gains the author.
  const TextMessage moved = makeTextMessage(101, 2, 20);
  messages()->updateTextMessage(moved);
  // The hook takes the new message first and the former one second.
  cache.onTextMessageUpdated(moved, makeTextMessage(101, 2, 10));
  EXPECT_EQ(cache.userIdsByRoomId(20), FlatSet<qint64>({2}));
  // Message 101 was user 2's only one in room 10, so the author disappears there; user 3 stays
  // through message 102.
  EXPECT_EQ(cache.userIdsByRoomId(10), FlatSet<qint64>({1, 3}));

  // An edit that keeps id, author, room and parent changes nothing.
  const TextMessage edited = makeTextMessage(100, 1, 10, 0, "edited");
  messages()->updateTextMessage(edited);
  cache.onTextMessageUpdated(edited, makeTextMessage(100, 1, 10));
  EXPECT_EQ(cache.size(), 2);

  messages()->deleteTextMessageByTextMessageId(100);
  cache.onTextMessageDeleted(makeTextMessage(100, 1, 10));
  // Room 10 is dropped rather than edited, as the deleted message alone does not tell whether its
  // author wrote others there. Room 20 stays held.
  EXPECT_EQ(cache.size(), 1);
  EXPECT_EQ(cache.userIdsByRoomId(10), FlatSet<qint64>({3}));

  cache.clear();
  EXPECT_EQ(cache.size(), 0);
}

TEST_F(UserIdsByRoomIdCacheTest, AFailedReadStoresNothing) {
  UserIdsByRoomIdCache cache(messages());
  execSql(database(), "ALTER TABLE TEXT_MESSAGE RENAME TO AWAY");
  EXPECT_THROW(cache.userIdsByRoomId(10), DataLayerException);
  // Had the failed read left an empty set behind, the last check would get that instead of both
  // authors.
  EXPECT_EQ(cache.size(), 0);
  execSql(database(), "ALTER TABLE AWAY RENAME TO TEXT_MESSAGE");
  EXPECT_EQ(cache.userIdsByRoomId(10), FlatSet<qint64>({1, 2}));
}

}  // namespace
