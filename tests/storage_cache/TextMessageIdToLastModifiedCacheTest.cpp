/*
 * Checks the maps from message id to last modified time that are kept for a room, read whole, by
 * id range or in limited shares. Some tests drive the map cache on its own through m_maps; others
 * go through a whole text message cache, whose writes must keep loaded maps in step with the
 * database. Both read through the same counting DAO, so a test can tell an answer from memory from
 * a new read. The database DAO, called directly, gives the expected values and makes changes the
 * caches are not told of.
 */
#include "storage_cache/impl/TextMessageIdToLastModifiedCache.h"

#include <gtest/gtest.h>

#include "core/prime/DataLayerException.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::TextMessageIdToLastModifiedCache;

namespace {

// Gives a test two separate caches over one database. They do not share maps: a room loaded
// through m_cache is not loaded in m_maps, although the calls of both add up in m_counting.
class TextMessageIdToLastModifiedCacheTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    insertTheFiveMessages();
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<storage_cache_impl::TextMessageCache>(m_counting.get(), m_storageCache.get());
    m_maps = std::make_unique<TextMessageIdToLastModifiedCache>(m_counting.get());
  }

  void TearDown() override {
    // Both caches point to m_counting, and m_cache to m_storageCache as well, so they go before
    // the base class tears down.
    m_maps.reset();
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  // Room 10 gets messages 1 to 4 and room 11 gets message 5. The last modified time is 6000 plus
  // the id, so message 2 has 6002. Kept apart from SetUp() because the test of shares puts the
  // rows back before every case.
  void insertTheFiveMessages() {
    for (const TextMessage& textMessage :
         {makeTextMessage(1, kAlice, 10), makeTextMessage(2, kBob, 10), makeTextMessage(3, kAlice, 10, 1),
          makeTextMessage(4, kAlice, 10), makeTextMessage(5, kCarol, 11)})
      databaseTextMessages()->insertTextMessage(textMessage);
  }

  // Reads in shares do not show up here; the test that finishes a room after a share expects 0
  // from this and looks at shareRows instead.
  int mapReads() const { return m_counting->calls("textMessageIdToLastModifiedMap"); }

  std::unique_ptr<CountingTextMessageDao> m_counting;
  // The text message cache drives the write notices; m_maps is the member on its own.
  std::unique_ptr<storage_cache_impl::TextMessageCache> m_cache;
  std::unique_ptr<TextMessageIdToLastModifiedCache> m_maps;
};

TEST_F(TextMessageIdToLastModifiedCacheTest, ReadsARoomOnceForFullAndRangeReads) {
  const EntityIdToLastModifiedMap expected = databaseTextMessages()->textMessageIdToLastModifiedMap(10);
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10), expected);
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10), expected);
  // Cut from the map already in memory: the three answers together cost one read.
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10, EntityIdRange(2, 3)),
            EntityIdToLastModifiedMap({{2, 6002}, {3, 6003}}));
  EXPECT_EQ(mapReads(), 1);
  EXPECT_EQ(m_maps->size(), 1);
}

TEST_F(TextMessageIdToLastModifiedCacheTest, RangeReadIncludesBothEndsAndAgreesWithTheDatabase) {
  // Besides plain ranges these are a single id, one running past the last id, one wholly beyond
  // it, one with its ends reversed and a default one. The database sets what each should give.
  const QList<EntityIdRange> ranges = {EntityIdRange(1, 4), EntityIdRange(2, 2), EntityIdRange(3, 100),
                                       EntityIdRange(5, 9), EntityIdRange(4, 1), EntityIdRange()};
  for (const EntityIdRange& range : ranges)
    EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10, range),
              databaseTextMessages()->textMessageIdToLastModifiedMap(10, range))
        << range.toString().toStdString();
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10, EntityIdRange(2, 3)).keys(), QList<qint64>({2, 3}));
}

TEST_F(TextMessageIdToLastModifiedCacheTest, InsertIntoALoadedRoomPatchesTheMapWithoutAReadAndLeavesOthersUnloaded) {
  m_cache->textMessageIdToLastModifiedMap(10);
  m_counting->resetCalls();

  m_cache->insertTextMessage(makeTextMessage(6, kBob, 10));
  EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(10).value(6), 6006);
  EXPECT_EQ(mapReads(), 0);

  // Room 11 has not been loaded. Starting a map for it with just this message would make it look
  // complete without message 5, so the insert must leave it out and let the next read fetch both.
  m_cache->insertTextMessage(makeTextMessage(7, kCarol, 11));
  EXPECT_TRUE(m_cache->toString().contains("m_textMessageIdToLastModifiedCache.size()=1"))
      << m_cache->toString().toStdString();
  EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(11), EntityIdToLastModifiedMap({{5, 6005}, {7, 6007}}));
  EXPECT_EQ(mapReads(), 1);
}

TEST_F(TextMessageIdToLastModifiedCacheTest, UpdatesMoveTimesAndRoomsAndDeletesRemoveEntries) {
  // Both rooms are loaded first, so that the writes below meet maps they have to change.
  m_cache->textMessageIdToLastModifiedMap(10);
  m_cache->textMessageIdToLastModifiedMap(11);

  TextMessage edited = makeTextMessage(2, kBob, 10);
  edited.setText("edited");
  edited.setLastModifiedUtcMillis(9999);
  m_cache->updateTextMessage(edited);
  // The author may move a message to another room through an update as well.
  m_cache->updateTextMessage(makeTextMessage(4, kAlice, 11));
  m_cache->deleteTextMessageByTextMessageId(1);

  for (const qint64 roomId : {10, 11})
    EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(roomId),
              databaseTextMessages()->textMessageIdToLastModifiedMap(roomId))
        << roomId;
  EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(10).value(2), 9999);
  EXPECT_FALSE(m_cache->textMessageIdToLastModifiedMap(10).contains(4));
}

// A room read a share at a time holds what the database holds once its last share is in, also
// after writes between the shares, within and beyond the share read so far, through the text
// message cache's own notices.
TEST_F(TextMessageIdToLastModifiedCacheTest, ARoomReadInSharesHoldsWhatTheDatabaseHoldsWhateverIsWrittenBetween) {
  // Gives a time no other message has: message 2 goes from 6002 to 9002.
  const auto retimed = [](TextMessage textMessage) {
    textMessage.setLastModifiedUtcMillis(9000 + textMessage.textMessageId());
    return textMessage;
  };
  // The first share of room 10 holds 1 and 2; 3 and 4 lie beyond it.
  const struct {
    const char* label;
    std::function<void(storage_cache_impl::TextMessageCache*)> write;
  } cases[] = {
      {"nothing", [](auto*) {}},
      {"a new message beyond the share", [](auto* c) { c->insertTextMessage(makeTextMessage(7, kBob, 10)); }},
      {"a message of the share deleted", [](auto* c) { c->deleteTextMessageByTextMessageId(1); }},
      {"a message beyond the share deleted", [](auto* c) { c->deleteTextMessageByTextMessageId(3); }},
      {"a new time in the share", [&](auto* c) { c->updateTextMessage(retimed(makeTextMessage(2, kBob, 10))); }},
      {"a new time beyond the share", [&](auto* c) { c->updateTextMessage(retimed(makeTextMessage(4, kAlice, 10))); }},
      {"a message of the share moved out", [](auto* c) { c->updateTextMessage(makeTextMessage(2, kBob, 11)); }},
      {"a message moved in beyond the share", [](auto* c) { c->updateTextMessage(makeTextMessage(5, kCarol, 10)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The case before may have moved, added or deleted messages, so both rooms are emptied and
    // filled again. This happens past the cache, which is why it is cleared afterwards.
    for (const qint64 roomId : {10, 11})
      databaseTextMessages()->deleteTextMessagesByRoomId(roomId);
    insertTheFiveMessages();
    m_cache->clear();
    qint64 rows = 0;
    // Asks for at most 2 rows. Room 10 has 4, so the call returns false and the room stays
    // unfinished while the case writes.
    ASSERT_FALSE(m_cache->prepareTextMessageSummaryChecksum(10, 100, 2, &rows));
    EXPECT_EQ(rows, 2);
    c.write(m_cache.get());
    // Reads on until the call reports that the room is ready. The limit of five turns keeps a room
    // that never gets ready from hanging the test.
    for (int share = 0; share < 5 && !m_cache->prepareTextMessageSummaryChecksum(10, 100, 2, &rows); ++share) {
    }
    m_counting->resetCalls();
    EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(10), databaseTextMessages()->textMessageIdToLastModifiedMap(10));
    // A whole read here would give the right map too and hide shares that never finished, so the
    // absence of calls is checked as well as the content.
    EXPECT_EQ(m_counting->totalCalls(), 0) << "loaded once its last share was in";
  }
}

TEST_F(TextMessageIdToLastModifiedCacheTest, AWholeReadAfterASharePicksUpWhereTheShareEnded) {
  qint64 rows = 0;
  // Three of the room's four messages are read, so one row is left.
  ASSERT_FALSE(m_maps->readShareOfTextMessageIdToLastModifiedMap(10, 3, &rows));
  EXPECT_EQ(m_maps->size(), 0) << "not loaded before its last share";
  m_counting->shareRows = 0;
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10), databaseTextMessages()->textMessageIdToLastModifiedMap(10));
  // Only message 4 was still to be read; starting over would have given 4 rows.
  EXPECT_EQ(m_counting->shareRows, 1);
  EXPECT_EQ(mapReads(), 0);
  rows = 0;
  // A room that is already loaded answers true at once and reads no rows.
  EXPECT_TRUE(m_maps->readShareOfTextMessageIdToLastModifiedMap(10, 3, &rows));
  EXPECT_EQ(rows, 0);

  {
    TableAway away(m_database, "TEXT_MESSAGE");
    EXPECT_THROW(m_maps->readShareOfTextMessageIdToLastModifiedMap(11, 3, &rows), DataLayerException);
  }
  // Still room 10 alone: the share that threw has not registered room 11. The same call succeeds
  // once the table is back, and since 11 has one message, a share of 3 finishes it.
  EXPECT_EQ(m_maps->size(), 1);
  EXPECT_TRUE(m_maps->readShareOfTextMessageIdToLastModifiedMap(11, 3, &rows));
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(11).keys(), QList<qint64>({5}));
}

// A failed read must not leave the room registered with an empty map: synchronisation would take
// it for a room without messages and fetch everything again, or worse, report nothing to fetch.
TEST_F(TextMessageIdToLastModifiedCacheTest, AFailedReadRegistersNothingAndTheNextReadGetsTheRoom) {
  {
    // The table is gone only inside this block, so the read at the end of the test can succeed.
    TableAway away(m_database, "TEXT_MESSAGE");
    EXPECT_THROW(m_maps->textMessageIdToLastModifiedMap(10), DataLayerException);
  }
  EXPECT_EQ(m_maps->size(), 0);
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(10).keys(), QList<qint64>({1, 2, 3, 4}));
}

TEST_F(TextMessageIdToLastModifiedCacheTest, ConsistencyCheckLogsOnlyRoomsThatDifferFromTheDatabase) {
  m_maps->textMessageIdToLastModifiedMap(10);
  m_maps->textMessageIdToLastModifiedMap(11);
  {
    LogCapture log;
    m_maps->assertConsistency();
    EXPECT_EQ(log.count(), 0) << log.messages().join('\n').toStdString();
  }

  // m_maps gets no notice of this and keeps 5:6005, while the database has nothing left for room
  // 11.
  databaseTextMessages()->deleteTextMessageByTextMessageId(5);  // behind the cache's back
  LogCapture log;
  m_maps->assertConsistency();
  // The whole list is compared, so room 10, which still agrees, must not add a line. A differing
  // room gives two: the cached map, then the one from the DAO.
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList({"11 : fromCache= \"EntityIdToLastModifiedMap[5:6005]\"",
                         "11 :   fromDao= \"EntityIdToLastModifiedMap[]\""}));
  // Nothing is repaired.
  EXPECT_EQ(m_maps->textMessageIdToLastModifiedMap(11).keys(), QList<qint64>({5}));
}

}  // namespace
