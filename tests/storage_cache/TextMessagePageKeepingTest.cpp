// The pages, summary checksums and id-to-last-modified maps that synchronisation compares are kept
// current by the writes instead of being computed again from a whole room: after any sequence of
// inserts, edits, moves between rooms and deletions they must equal a full computation over what
// the database holds, and a write must leave the pages it did not touch alone.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <limits>

#include "model_types/EntityPageList.h"
#include "storage_cache/impl/EntityPageListKeeper.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "MessageCacheFixture.h"

using message_cache_test::kAlice;
using message_cache_test::kBob;
using message_cache_test::kCarol;
using message_cache_test::makeTextMessage;
using message_cache_test::MessageCacheFixture;
using storage_cache_impl::EntityPageListKeeper;

namespace {

// ---- the keeper on its own, over a plain map -------------------------------------------------

// Reports a write to the keeper as the text message caches do.
void putEntry(EntityIdToLastModifiedMap* map, EntityPageListKeeper* keeper, qint64 id, qint64 lastModified) {
  const bool added = !map->contains(id);
  map->insert(id, lastModified);
  if (added)
    keeper->onEntityAddedOrRemoved(id);
  else
    keeper->onLastModifiedChanged(id);
}

void removeEntry(EntityIdToLastModifiedMap* map, EntityPageListKeeper* keeper, qint64 id) {
  if (map->remove(id) > 0)
    keeper->onEntityAddedOrRemoved(id);
}

class EntityPageListKeeperShuffleTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(EntityPageListKeeperShuffleTest, PagesEqualAFullPaginationAfterEveryRead) {
  QRandomGenerator random(GetParam());
  for (const qint64 pageSize : {qint64(1), qint64(3), qint64(10), qint64(0), qint64(-1)}) {
    SCOPED_TRACE(pageSize);
    EntityIdToLastModifiedMap map;
    EntityPageListKeeper keeper(pageSize);
    for (int step = 0; step < 2000; ++step) {
      const qint64 id = random.bounded(1, 400);
      switch (random.bounded(6)) {
        case 0:
        case 1:  // mostly appends, as a first synchronisation stores its batches
          putEntry(&map, &keeper, (map.isEmpty() ? 0 : map.lastKey()) + random.bounded(1, 4), step);
          break;
        case 2:
          putEntry(&map, &keeper, id, step);
          break;
        case 3:  // an edit of an id that is there, or a first write of one that is not
          putEntry(&map, &keeper, map.isEmpty() ? id : map.lowerBound(id) == map.end() ? id : map.lowerBound(id).key(),
                   step);
          break;
        case 4:
          removeEntry(&map, &keeper, map.isEmpty() || map.lowerBound(id) == map.end() ? id : map.lowerBound(id).key());
          break;
        default:
          ASSERT_EQ(keeper.pages(map), map.paginate(pageSize)) << "step " << step;
          break;
      }
    }
    EXPECT_EQ(keeper.pages(map), map.paginate(pageSize));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EntityPageListKeeperShuffleTest, ::testing::Values(7u, 2207u, 90210u));

TEST(EntityPageListKeeperTest, AWriteMarksOnlyThePagesItCanHaveChanged) {
  EntityIdToLastModifiedMap map;
  EntityPageListKeeper keeper(10);
  for (qint64 id = 10; id <= 10'000; id += 10)
    map.insert(id, id);
  keeper.pages(map);
  // 100 full pages; the last is cut again on every read, since an addition after it joins it.
  EXPECT_EQ(keeper.validPageCount(), 99);

  struct Case {
    const char* write;
    std::function<void()> apply;
    qsizetype validPagesAfter;
  };
  const QList<Case> cases = {
      {"append after the last id", [&] { putEntry(&map, &keeper, 10'005, 1); }, 99},
      // The append began page 101, so the first 100 are known now.
      {"new time in page 3", [&] { putEntry(&map, &keeper, 350, 1); }, 100},
      {"insert into page 50", [&] { putEntry(&map, &keeper, 5'005, 1); }, 50},
      {"remove from page 20", [&] { removeEntry(&map, &keeper, 2'010); }, 20},
      {"insert before the first id", [&] { putEntry(&map, &keeper, 5, 1); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    keeper.pages(map);
    c.apply();
    EXPECT_EQ(keeper.validPageCount(), c.validPagesAfter);
    EXPECT_EQ(keeper.pages(map), map.paginate(10));
  }
}

TEST(EntityPageListKeeperTest, IdsAtTheEndsOfTheRangeAndAnEmptiedMap) {
  const qint64 lowest = std::numeric_limits<qint64>::min();
  const qint64 highest = std::numeric_limits<qint64>::max();
  EntityIdToLastModifiedMap map;
  EntityPageListKeeper keeper(2);
  EXPECT_TRUE(keeper.pages(map).isEmpty());
  for (const qint64 id : {highest, lowest, qint64(0), highest - 1, lowest + 1}) {
    putEntry(&map, &keeper, id, 1);
    EXPECT_EQ(keeper.pages(map), map.paginate(2));
  }
  for (const qint64 id : map.keys()) {
    removeEntry(&map, &keeper, id);
    EXPECT_EQ(keeper.pages(map), map.paginate(2));
  }
  EXPECT_EQ(keeper.pages(map).calculateChecksum(), EntityPageList().calculateChecksum());
}

// ---- the text message caches over a real database -------------------------------------------

class TextMessagePageKeepingTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    m_cache = std::make_unique<storage_cache_impl::TextMessageCache>(databaseTextMessages(), m_storageCache.get());
  }

  void TearDown() override {
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  // The cache's answers for a room against the database's, which computes each from all the rows.
  void expectRoomAgrees(qint64 roomId, int perPage) {
    SCOPED_TRACE(QStringLiteral("room %1, %2 per page").arg(roomId).arg(perPage).toStdString());
    TextMessageDao* database = databaseTextMessages();
    EXPECT_EQ(m_cache->paginateTextMessagesByRoomId(roomId, perPage),
              database->paginateTextMessagesByRoomId(roomId, perPage));
    EXPECT_EQ(m_cache->textMessageSummaryChecksum(roomId, perPage),
              database->textMessageSummaryChecksum(roomId, perPage));
    EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(roomId), database->textMessageIdToLastModifiedMap(roomId));
  }

  std::unique_ptr<storage_cache_impl::TextMessageCache> m_cache;
};

class TextMessagePageKeepingShuffleTest : public TextMessagePageKeepingTest,
                                          public ::testing::WithParamInterface<unsigned> {};

TEST_P(TextMessagePageKeepingShuffleTest, KeptPagesChecksumsAndMapsEqualAFullComputationAfterRandomWrites) {
  QRandomGenerator random(GetParam());
  const QList<qint64> rooms = {10, 11, 12};
  const QList<int> pageSizes = {3, 100, 1};
  const QList<qint64> authors = {kAlice, kBob, kCarol};
  QList<qint64> stored;
  qint64 nextId = 1;
  qint64 clock = 100'000;
  const auto anyStored = [&] { return stored.at(random.bounded(int(stored.size()))); };
  for (int step = 0; step < 600; ++step) {
    const int action = stored.size() < 10 ? 0 : random.bounded(10);
    if (action <= 2) {
      // New messages mostly come above the others, as a synchronisation fetches them; some fill
      // gaps below.
      const qint64 id = action == 2 && nextId > 20 ? nextId - random.bounded(1, 20) : nextId++;
      if (stored.contains(id))
        continue;
      TextMessage textMessage = makeTextMessage(id, authors.at(random.bounded(3)), rooms.at(random.bounded(3)));
      textMessage.setLastModifiedUtcMillis(++clock);
      m_cache->insertTextMessage(textMessage);
      stored.append(id);
    } else if (action <= 4) {
      // An edit: a new time, or only another text under the same time.
      TextMessage textMessage = m_cache->findTextMessageByTextMessageId(anyStored());
      if (random.bounded(2))
        textMessage.setLastModifiedUtcMillis(++clock);
      textMessage.setText(QStringLiteral("edited at step %1").arg(step));
      m_cache->updateTextMessage(textMessage);
    } else if (action == 5) {
      // A move to another room, with or without a new time.
      const TextMessage before = m_cache->findTextMessageByTextMessageId(anyStored());
      TextMessage moved(before.textMessageId(), before.userId(), rooms.at(random.bounded(3)), 0,
                        before.textMessageType(), before.textMarkupType(), before.text(), before.properties(),
                        before.createdUtcMillis(), random.bounded(2) ? ++clock : before.lastModifiedUtcMillis());
      m_cache->updateTextMessage(moved);
    } else if (action == 6) {
      const qint64 id = anyStored();
      m_cache->deleteTextMessageByTextMessageId(id);
      stored.removeOne(id);
    } else {
      // Reads in between, so that the next writes meet pages that are partly known.
      const qint64 roomId = rooms.at(random.bounded(3));
      const int perPage = pageSizes.at(random.bounded(3));
      expectRoomAgrees(roomId, perPage);
      const qint64 low = random.bounded(1, int(nextId) + 1);
      const EntityIdRange range(low, low + random.bounded(30));
      EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(roomId, range),
                databaseTextMessages()->textMessageIdToLastModifiedMap(roomId, range));
    }
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
  for (const qint64 roomId : rooms)
    for (const int perPage : pageSizes)
      expectRoomAgrees(roomId, perPage);
  EXPECT_EQ(databaseTextMessages()->textMessageCount(), stored.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TextMessagePageKeepingShuffleTest, ::testing::Values(1u, 4242u, 31337u));

TEST_F(TextMessagePageKeepingTest, BulkDeletesAndClearingStartTheRoomAfreshFromTheDatabase) {
  for (qint64 id = 1; id <= 30; ++id)
    m_cache->insertTextMessage(makeTextMessage(id, kAlice, id % 2 ? 10 : 11));
  expectRoomAgrees(10, 4);
  m_cache->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, EntityIdRange(5, 13));
  expectRoomAgrees(10, 4);
  // Behind the cache's back, then made known by clearing it.
  databaseTextMessages()->deleteTextMessageByTextMessageId(15);
  m_cache->clear();
  expectRoomAgrees(10, 4);
  m_cache->deleteTextMessagesByUserId(kAlice);
  expectRoomAgrees(10, 4);
  expectRoomAgrees(11, 4);
}

}  // namespace
