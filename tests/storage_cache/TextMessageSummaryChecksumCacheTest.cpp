/*
 * Compares the message checksums that TextMessageCache memoises per room and page size with the
 * ones the database computes itself. The fixture puts a counting DAO between cache and database:
 * what the cache asks goes through the counter, while expected values are taken from the database
 * beneath it and leave the counts alone. A typical test fills the memo, resets the counter, writes
 * through the cache, asks again and compares both the bytes and the number of reads. Other tests
 * build a memo directly on the cache, to send it notices or bytes by hand.
 */
#include "storage_cache/impl/TextMessageSummaryChecksumCache.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/prime/DataLayerException.h"
#include "core/serialization/ArgList.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::TextMessageCache;

namespace {

class TextMessageSummaryChecksumCacheTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    // Messages 1 to 5 go to room 10, 6 and 7 to room 11. Room 12 gets none and serves as the empty
    // room.
    for (qint64 id = 1; id <= 7; ++id)
      databaseTextMessages()->insertTextMessage(makeTextMessage(id, kAlice, id <= 5 ? 10 : 11));
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }

  void TearDown() override {
    // The cache holds plain pointers to the counting DAO and the storage cache, so it must go
    // before the base fixture takes its part down.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  // The checksum is computed from the room's map, so map reads count the computations that reached
  // the database; the database's own checksum is never asked for.
  int databaseReads() const { return m_counting->totalCalls(); }

  QByteArray databaseChecksum(qint64 roomId, int perPage) const {
    return databaseTextMessages()->textMessageSummaryChecksum(roomId, perPage);
  }

  std::unique_ptr<CountingTextMessageDao> m_counting;
  std::unique_ptr<TextMessageCache> m_cache;
};

TEST_F(TextMessageSummaryChecksumCacheTest, EveryChecksumEqualsTheDatabasesAndIsComputedOncePerRoom) {
  // -1 must reach the cache as -1 (one page per message), not as 4294967295 (one page for all).
  for (const qint64 roomId : {10, 11, 12})
    for (const int perPage : {100, 500, 2, 1, 0, -1})
      EXPECT_EQ(m_cache->textMessageSummaryChecksum(roomId, perPage), databaseChecksum(roomId, perPage))
          << roomId << " " << perPage;
  // Keeps the -1 case meaningful: if one message per page and all five on one page gave the same
  // checksum, the loop could not tell a page size that had lost its sign.
  EXPECT_NE(databaseChecksum(10, -1), databaseChecksum(10, 100));
  // Eighteen questions, but one map read for each of the three rooms, the empty one included.
  EXPECT_EQ(m_counting->calls("textMessageIdToLastModifiedMap"), 3);
  EXPECT_EQ(m_counting->calls("textMessageSummaryChecksum"), 0);
  // The size counts rooms, not pairs of room and page size: 3, not 18.
  EXPECT_TRUE(m_cache->toString().contains("m_textMessageSummaryChecksumCache.size()=3"));
}

TEST_F(TextMessageSummaryChecksumCacheTest, AWriteForgetsEveryPageSizeOfItsRoomOnly) {
  struct Write {
    const char* name;
    std::function<void(TextMessageCache*)> write;
    // Rooms whose checksums the write must drop; an empty list means that both rooms stay
    // memoised.
    QList<qint64> forgottenRooms;
  };
  const QList<Write> writes = {
      {"insert in 10", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(20, kBob, 10)); }, {10}},
      {"update in 11",
       [](TextMessageCache* c) {
         TextMessage m = makeTextMessage(6, kAlice, 11);
         m.setLastModifiedUtcMillis(1);
         c->updateTextMessage(m);
       },
       {11}},
      {"update moving 5 from 10 to 11",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(5, kAlice, 11)); },
       {10, 11}},
      {"delete in 10", [](TextMessageCache* c) { c->deleteTextMessageByTextMessageId(1); }, {10}},
      {"read marks", [](TextMessageCache* c) { c->setTextMessageReadTimestampsByTextMessageIds({1, 6}, kAlice, 1); }, {}},
      {"read marks of a room",
       [](TextMessageCache* c) { c->setReadTimestampsForUnreadTextMessagesInRoom(10, kBob, 1); },
       {}},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    // Only memory starts afresh here. The database keeps the writes of earlier cases, so expected
    // checksums are asked from it each time instead of being spelled out.
    m_cache->clear();
    for (const qint64 roomId : {10, 11})
      for (const int perPage : {100, 500})
        m_cache->textMessageSummaryChecksum(roomId, perPage);
    write.write(m_cache.get());
    // Both rooms are memoised before the write, so an insert in 10 leaves 2 - 1 = 1, the move from
    // 10 to 11 leaves 0 and read marks leave 2.
    const QString memoSize =
        QStringLiteral("m_textMessageSummaryChecksumCache.size()=%1").arg(2 - write.forgottenRooms.size());
    EXPECT_TRUE(m_cache->toString().contains(memoSize)) << m_cache->toString().toStdString();
    // The write itself passes through the counter, so the count restarts after it.
    m_counting->resetCalls();
    for (const qint64 roomId : {10, 11}) {
      for (const int perPage : {100, 500})
        EXPECT_EQ(m_cache->textMessageSummaryChecksum(roomId, perPage), databaseChecksum(roomId, perPage));
    }
    // A forgotten room is computed again from its map, which is still in memory.
    EXPECT_EQ(databaseReads(), 0);
  }
}

TEST_F(TextMessageSummaryChecksumCacheTest, NoticesForgetTheRoomsBeforeAndAfterTheWrite) {
  storage_cache_impl::TextMessageSummaryChecksumCache memo(m_cache.get());
  memo.textMessageSummaryChecksum(10, 100);
  memo.textMessageSummaryChecksum(10, 500);
  memo.textMessageSummaryChecksum(11, 100);
  // Three checksums, but two rooms.
  ASSERT_EQ(memo.size(), 2);

  memo.onTextMessageInserted(makeTextMessage(20, kBob, 10));
  EXPECT_EQ(memo.size(), 1);
  // The first message is the state after the write, the second the one before. Room 12 was never
  // memoised, so reaching 0 shows that room 11, which the message left, is forgotten.
  memo.onTextMessageUpdated(makeTextMessage(6, kAlice, 12), makeTextMessage(6, kAlice, 11));
  EXPECT_EQ(memo.size(), 0);
}

TEST_F(TextMessageSummaryChecksumCacheTest, ASavedMemoAnswersWithoutTheDatabase) {
  QHash<std::pair<qint64, int>, QByteArray> expected;
  for (const qint64 roomId : {10, 11, 12})
    for (const int perPage : {100, 3})
      expected.insert({roomId, perPage}, m_cache->textMessageSummaryChecksum(roomId, perPage));
  const QByteArray bytes = m_cache->toByteArray();

  // A fresh counter and a cache with nothing loaded: any answer not contained in the bytes would
  // show up as a call.
  CountingTextMessageDao counting(databaseTextMessages());
  TextMessageCache restored(&counting, m_storageCache.get());
  ASSERT_TRUE(restored.fromByteArray(bytes));
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    EXPECT_EQ(restored.textMessageSummaryChecksum(it.key().first, it.key().second), it.value());
  EXPECT_EQ(counting.totalCalls(), 0);
}

TEST_F(TextMessageSummaryChecksumCacheTest, MalformedBytesAreRefusedAndTheMemoKept) {
  storage_cache_impl::TextMessageSummaryChecksumCache memo(m_cache.get());
  const QByteArray checksum = memo.textMessageSummaryChecksum(10, 100);
  // A room id with no checksums after it, as if the list had been cut off in the middle of an
  // entry.
  ArgList keyWithoutValue;
  keyWithoutValue.appendInt64(10);
  for (const QByteArray& bytes : {QByteArray("\x01\x02\x03", 3), keyWithoutValue.data()}) {
    // One capture per input, so that the message logged for the first cannot satisfy the check for
    // the second.
    LogCapture log;
    EXPECT_FALSE(memo.fromByteArray(bytes));
    EXPECT_FALSE(log.messages(QtCriticalMsg).isEmpty());
    EXPECT_EQ(memo.size(), 1);
  }
  // Empty bytes are not malformed: they stand for an empty memo and replace what was there.
  EXPECT_TRUE(memo.fromByteArray(QByteArray()));
  EXPECT_EQ(memo.size(), 0);
}

// Preparing a room's checksum reads its map a share of rows at a time, as the comparison of a
// synchronisation's summaries asks for it, and what is computed from the shares is the database's
// checksum byte for byte; a memoised checksum, or a map already in memory, reads nothing.
TEST_F(TextMessageSummaryChecksumCacheTest, PreparingAChecksumReadsTheRoomAShareOfRowsAtATime) {
  // Room 10 has five rows. With shares of 2 the calls bring 2, 2 and 1, and the short third share
  // shows the end. A share of exactly 5 comes back full, so a further call bringing 0 is needed to
  // learn that nothing follows. A share of 0 is treated as 1, or the preparation would never
  // advance.
  const struct {
    const char* label;
    qint64 roomId;
    int maxRows;
    QList<qint64> rowsPerCall;  // the last call finds the checksum ready
  } cases[] = {
      {"a room larger than a share", 10, 2, {2, 2, 1}},
      {"a room of exactly a share", 10, 5, {5, 0}},
      {"a room within a share", 10, 100, {5}},
      {"no share below a row", 10, 0, {1, 1, 1, 1, 1, 0}},
      {"an empty room", 12, 3, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    m_cache->clear();
    m_counting->resetCalls();
    m_counting->shareRows = 0;
    const QList<qint64> rowsPerCall = rowsPerPreparation(
        [&](qint64* rows) { return m_cache->prepareTextMessageSummaryChecksum(c.roomId, 100, c.maxRows, rows); });
    EXPECT_EQ(rowsPerCall, c.rowsPerCall);
    // The rows reported to the caller must add up to the rows the DAO handed out.
    EXPECT_EQ(m_counting->shareRows, std::accumulate(rowsPerCall.cbegin(), rowsPerCall.cend(), qint64(0)));
    EXPECT_EQ(m_cache->textMessageSummaryChecksum(c.roomId, 100), databaseChecksum(c.roomId, 100));
    EXPECT_EQ(m_counting->calls("textMessageIdToLastModifiedMap"), 0) << "no whole read of the room";
  }

  const auto rowsOfAReadyPreparation = [&] {
    qint64 rows = 0;
    EXPECT_TRUE(m_cache->prepareTextMessageSummaryChecksum(10, 100, 2, &rows));
    return rows;
  };
  m_cache->clear();
  m_cache->textMessageSummaryChecksum(10, 100);
  m_counting->resetCalls();
  EXPECT_EQ(rowsOfAReadyPreparation(), 0) << "memoised";
  // The insert drops the room's checksum but leaves its map in memory, so the next preparation has
  // to compute again, yet without reading.
  m_cache->insertTextMessage(makeTextMessage(30, kBob, 10));
  EXPECT_EQ(rowsOfAReadyPreparation(), 0) << "cut from the map in memory";
  EXPECT_EQ(m_cache->textMessageSummaryChecksum(10, 100), databaseChecksum(10, 100));
  EXPECT_EQ(m_counting->calls("textMessageIdToLastModifiedMap") + m_counting->calls("textMessageIdToLastModifiedMapAfter"),
            0);
}

TEST_F(TextMessageSummaryChecksumCacheTest, AFailedComputationMemoisesNothing) {
  {
    // The table is missing only within this block; the same question after it must compute afresh
    // and succeed.
    TableAway away(m_database, "TEXT_MESSAGE");
    EXPECT_THROW(m_cache->textMessageSummaryChecksum(10, 100), DataLayerException);
  }
  EXPECT_TRUE(m_cache->toString().contains("m_textMessageSummaryChecksumCache.size()=0"));
  EXPECT_EQ(m_cache->textMessageSummaryChecksum(10, 100), databaseChecksum(10, 100));
}

}  // namespace
