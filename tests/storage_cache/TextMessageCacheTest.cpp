/*
 * Runs a text message cache over a real database and checks both its answers and how it came by
 * them. The cache reads and writes through a counting DAO that stands in front of the database
 * DAO, while the tests also reach the database DAO directly, to set up rows, to compare answers,
 * or to change rows without the cache knowing. Calls made directly are not counted, so a count of
 * zero means that memory answered. What memory holds is judged by toString(), which lists the size
 * of the cache's members.
 */
#include "storage_cache/impl/TextMessageCache.h"

#include <gtest/gtest.h>

#include "core/prime/DataLayerException.h"
#include "core/serialization/ArgList.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::TextMessageCache;

namespace {

// Compared as a whole string, so a member added to toString(), or a change in its order or
// wording, has to be repeated here.
const QString kAllZero =
    "TextMessageCache[m_textMessageHash.size()=0, m_textMessageIdToLastModifiedCache.size()=0, "
    "m_unreadTextMessagesSummaryCache.size()=0, m_textMessageSummaryChecksumCache.size()=0, "
    "m_userIdsByRoomIdCache.size()=0, m_discussionChartCache.size()=0, m_issueChartCache.size()=0]";

// Messages 3, 5 and 7 in room 10, 8 in room 11.
class TextMessageCacheTest : public MessageCacheFixture {
 protected:
  // The rows go in through the database DAO before the counting DAO and the cache exist, so a test
  // starts with empty memory and counts of zero.
  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (const TextMessage& textMessage : {makeTextMessage(3, kAlice, 10), makeTextMessage(5, kBob, 10),
                                           makeTextMessage(7, kAlice, 10, 3), makeTextMessage(8, kCarol, 11)})
      databaseTextMessages()->insertTextMessage(textMessage);
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }

  void TearDown() override {
    // The cache works with raw pointers to m_counting and m_storageCache, so it goes before the
    // base class takes its own objects down.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  // Loads every member with something.
  void fillEveryMember() {
    // One record is read by id here, which is why the hash has size 1 afterwards;
    // ReadMarksDropTheRecordsOnly relies on that number.
    m_cache->findTextMessageByTextMessageId(3);
    m_cache->textMessageIdToLastModifiedMap(10);
    m_cache->unreadTextMessagesSummaryByUserId(kAlice);
    m_cache->textMessageSummaryChecksum(11, 100);
    m_cache->selectUserIdsWhoCreatedTextMessagesInRoom(10);
    m_cache->discussionChartByRoomId(10);
    m_cache->issueChart(IssueFilter());
  }

  // Counts the reads by id that got past memory to the DAO.
  int finds() const { return m_counting->calls("findTextMessageByTextMessageId"); }
  // Every call that changes the file.
  int databaseWrites() const {
    // A sum over operation names; a writing method added to the DAO must be added to this list
    // too, or its calls go unnoticed.
    int writes = 0;
    for (const char* operation :
         {"insertTextMessage", "updateTextMessage", "deleteTextMessageByTextMessageId", "deleteTextMessagesByUserId",
          "deleteTextMessagesByRoomId", "deleteTextMessagesByRoomIdAndTextMessageIdRange",
          "setTextMessageReadTimestampsByTextMessageIds", "setReadTimestampsForUnreadTextMessagesInRoom"})
      writes += m_counting->calls(operation);
    return writes;
  }

  // Declared before m_cache, so that it is destroyed after the cache that points to it.
  std::unique_ptr<CountingTextMessageDao> m_counting;
  std::unique_ptr<TextMessageCache> m_cache;
};

TEST_F(TextMessageCacheTest, ARecordIsReadOnceAndAnAbsentOneEveryTime) {
  const TextMessage first = m_cache->findTextMessageByTextMessageId(5);
  EXPECT_EQ(first, makeTextMessage(5, kBob, 10));
  EXPECT_EQ(m_cache->findTextMessageByTextMessageId(5), first);
  EXPECT_EQ(finds(), 1);

  EXPECT_TRUE(m_cache->findTextMessageByTextMessageId(9).isNull());
  EXPECT_TRUE(m_cache->findTextMessageByTextMessageId(9).isNull());
  // One read for message 5 and two for message 9: the null answer is not kept, so a message that
  // turns up later in the database can still be found.
  EXPECT_EQ(finds(), 3);
}

TEST_F(TextMessageCacheTest, ReadsByIdsLeaveOutAbsentIdsAndReadOnlyMissingRecords) {
  m_cache->findTextMessageByTextMessageId(5);
  // Forgets the read that brought 5 into memory, so the counts below belong to the read by ids
  // alone.
  m_counting->resetCalls();
  const TextMessageSet found = m_cache->selectTextMessagesByTextMessageIds({9, 5, 3});
  EXPECT_EQ(found.textMessageIds(), FlatSet<qint64>({3, 5}));
  EXPECT_EQ(found, databaseTextMessages()->selectTextMessagesByTextMessageIds({3, 5, 9}));
  EXPECT_EQ(finds(), 2);  // 3 and 9; 5 came from memory
  // The missing records are fetched one at a time by id, not with the DAO's own read by ids.
  EXPECT_EQ(m_counting->calls("selectTextMessagesByTextMessageIds"), 0);
}

TEST_F(TextMessageCacheTest, ADuplicateInsertIsLoggedAndChangesNothing) {
  fillEveryMember();
  const QString before = m_cache->toString();
  LogCapture log;
  // Same id as a stored message but another user and room, so overwriting it in the database would
  // show in the comparison below.
  TextMessage duplicate = makeTextMessage(5, kAlice, 11);
  m_cache->insertTextMessage(duplicate);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage already exists in database."));
  // The duplicate is noticed before the write, so the insert never reaches the DAO.
  EXPECT_EQ(m_counting->calls("insertTextMessage"), 0);
  EXPECT_EQ(databaseTextMessages()->findTextMessageByTextMessageId(5), makeTextMessage(5, kBob, 10));
  EXPECT_EQ(m_cache->toString(), before);
}

TEST_F(TextMessageCacheTest, AnUpdateMakesTheNextFindAskTheDatabase) {
  m_cache->findTextMessageByTextMessageId(5);
  TextMessage edited = makeTextMessage(5, kBob, 10);
  edited.setText("edited");
  m_cache->updateTextMessage(edited);
  // Reset after the update, so that reads the update makes itself do not count towards the one
  // expected from the find.
  m_counting->resetCalls();
  EXPECT_EQ(m_cache->findTextMessageByTextMessageId(5), edited);
  EXPECT_EQ(finds(), 1);
}

TEST_F(TextMessageCacheTest, WritesOfAbsentMessagesAreLoggedAndWriteNothing) {
  // A copy in memory of a message the file no longer holds must not make the update go ahead.
  m_cache->findTextMessageByTextMessageId(5);
  // Deleted past the cache, which still holds its copy of 5; the deletion is not in
  // databaseWrites() either.
  databaseTextMessages()->deleteTextMessageByTextMessageId(5);
  {
    LogCapture log;
    m_cache->updateTextMessage(makeTextMessage(5, kBob, 10));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found in database."));
  }
  {
    LogCapture log;
    m_cache->deleteTextMessageByTextMessageId(42);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found in database."));
  }
  EXPECT_EQ(databaseWrites(), 0);
}

TEST_F(TextMessageCacheTest, ABulkDeleteEmptiesEveryMemberWhateverItHeld) {
  // Room 12 and kDave have no messages here, so the first two deletes remove no row and still must
  // empty memory. The third removes message 7 alone, yet drops what was loaded for room 11 as
  // well.
  const QList<std::pair<const char*, std::function<void(TextMessageCache*)>>> bulkDeletes = {
      {"by room", [](TextMessageCache* c) { c->deleteTextMessagesByRoomId(12); }},
      {"by user", [](TextMessageCache* c) { c->deleteTextMessagesByUserId(kDave); }},
      {"by range", [](TextMessageCache* c) { c->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, {7, 7}); }},
  };
  for (const auto& [name, bulkDelete] : bulkDeletes) {
    SCOPED_TRACE(name);
    fillEveryMember();
    // Without this the check after the delete could pass on a cache that had nothing in it.
    ASSERT_NE(m_cache->toString(), kAllZero);
    bulkDelete(m_cache.get());
    EXPECT_EQ(m_cache->toString(), kAllZero);
  }
}

// A bulk delete that fails leaves memory empty, which agrees with any state of the file.
TEST_F(TextMessageCacheTest, AFailedBulkDeleteLeavesMemoryEmpty) {
  fillEveryMember();
  // While this object lives the table cannot be reached, so the delete throws; toString() still
  // works because it needs memory only.
  TableAway away(m_database, "TEXT_MESSAGE");
  EXPECT_THROW(m_cache->deleteTextMessagesByRoomId(10), DataLayerException);
  EXPECT_EQ(m_cache->toString(), kAllZero);
}

TEST_F(TextMessageCacheTest, ReadMarksDropTheRecordsOnly) {
  fillEveryMember();
  const QString before = m_cache->toString();
  m_cache->setTextMessageReadTimestampsByTextMessageIds({3}, kAlice, 100);
  // Built from the state before the call, so the sizes of the other six members must come out
  // unchanged, whatever they were.
  QString expected = before;
  expected.replace("m_textMessageHash.size()=1", "m_textMessageHash.size()=0");
  EXPECT_EQ(m_cache->toString(), expected);
  // With the record dropped, this find goes to the database and sees the new read mark; a kept
  // copy would lack it.
  EXPECT_TRUE(m_cache->findTextMessageByTextMessageId(3).properties().textMessageReadTimestamps().contains(kAlice));
}

// The database may store a record other than the one written (a text that is no valid UTF-16
// comes back with a replacement character). Memory must take what the database holds: answering
// with the record from before the update, as a cache that only logged would, disagrees with
// every database read.
TEST_F(TextMessageCacheTest, MemoryTakesTheRecordTheDatabaseHoldsAfterAWrite) {
  const TextMessage before = m_cache->findTextMessageByTextMessageId(5);
  // Loads the room's map before the write, so the check for 12345 further down covers a map that
  // was in memory during the update.
  m_cache->textMessageIdToLastModifiedMap(10);
  TextMessage lossy = makeTextMessage(5, kBob, 10);
  // A high surrogate with no low one after it is not valid UTF-16, so the stored text differs from
  // the one given. The new time is stored as it is.
  lossy.setText(QString(QChar(0xD800)) + "x");
  lossy.setLastModifiedUtcMillis(12345);
  {
    LogCapture log;
    m_cache->updateTextMessage(lossy);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Could not update TextMessage in database."));
  }
  const TextMessage stored = databaseTextMessages()->findTextMessageByTextMessageId(5);
  // Stored, written and earlier record must all differ; otherwise the next check could not tell
  // which of them the cache answers with.
  ASSERT_NE(stored, lossy);
  ASSERT_NE(stored, before);
  EXPECT_EQ(m_cache->findTextMessageByTextMessageId(5), stored);
  EXPECT_EQ(m_cache->textMessageIdToLastModifiedMap(10).value(5), 12345);

  TextMessage lossyNew = makeTextMessage(20, kBob, 10);
  // A low surrogate on its own, to take the insert through the same case.
  lossyNew.setText(QString(QChar(0xDC00)));
  m_cache->insertTextMessage(lossyNew);
  EXPECT_EQ(m_cache->findTextMessageByTextMessageId(20), databaseTextMessages()->findTextMessageByTextMessageId(20));
}

TEST_F(TextMessageCacheTest, ReadsWithoutAMemberGoStraightToTheDatabase) {
  const TimeRange allTime(0, 100000);
  EXPECT_EQ(m_cache->lastTextMessageByUserIdAndRoomId(kAlice, 10),
            databaseTextMessages()->lastTextMessageByUserIdAndRoomId(kAlice, 10));
  EXPECT_EQ(m_cache->lastTopLevelTextMessageInRoom(10), databaseTextMessages()->lastTopLevelTextMessageInRoom(10));
  EXPECT_EQ(m_cache->selectAllTextMessageIds(), FlatSet<qint64>({3, 5, 7, 8}));
  EXPECT_EQ(m_cache->selectLatestTextMessagesInRoom(10, 0, 2), databaseTextMessages()->selectLatestTextMessagesInRoom(10, 0, 2));
  EXPECT_EQ(m_cache->textMessageCount(), 4);
  // Message 7 is in room 10 too, but it was made with 3 as its fourth argument and does not count
  // as top-level, so the range ends at 5.
  EXPECT_EQ(m_cache->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(10, allTime), EntityIdRange(3, 5));
  // The comparison reads above went round the counting DAO, so a count of 1 is the cache's own
  // call passed on.
  EXPECT_EQ(m_counting->calls("lastTextMessageByUserIdAndRoomId"), 1);
  EXPECT_EQ(m_counting->calls("lastTopLevelTextMessageInRoom"), 1);
  EXPECT_EQ(m_counting->calls("selectAllTextMessageIds"), 1);
  EXPECT_EQ(m_counting->calls("selectLatestTextMessagesInRoom"), 1);
  EXPECT_EQ(m_counting->calls("textMessageCount"), 1);
  EXPECT_EQ(m_counting->calls("topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange"), 1);
}

TEST_F(TextMessageCacheTest, SnapshotRoundTripsAndAShortOneRestoresWhatItHoldsThenFails) {
  {
    TextMessageCache empty(m_counting.get(), m_storageCache.get());
    TextMessageCache restored(m_counting.get(), m_storageCache.get());
    EXPECT_TRUE(restored.fromByteArray(empty.toByteArray()));
    EXPECT_EQ(restored.toString(), kAllZero);
  }
  fillEveryMember();
  const QByteArray snapshot = m_cache->toByteArray();
  ArgList full;
  ASSERT_TRUE(ArgList::fromByteArray(snapshot, &full));
  // The snapshot is a list of three parts, fewer than the cache has members; the rest is not
  // carried over.
  ASSERT_EQ(full.size(), 3);
  ArgList firstTwo = full;
  firstTwo.removeLast();

  // A counter of its own keeps the restored cache's calls apart from those m_cache makes during
  // the comparisons.
  CountingTextMessageDao counting(databaseTextMessages());
  TextMessageCache restored(&counting, m_storageCache.get());
  LogCapture log;
  // Parts 0 and 1 are taken in before the missing index 2 ends the restore with false, and they
  // stay in place, as the sizes below show.
  EXPECT_FALSE(restored.fromByteArray(firstTwo.data()));
  EXPECT_TRUE(log.messages(QtCriticalMsg).contains("Cannot read QByteArray by index 2"))
      << log.messages().join("\n").toStdString();
  EXPECT_TRUE(restored.toString().contains("m_unreadTextMessagesSummaryCache.size()=1"));
  EXPECT_TRUE(restored.toString().contains("m_discussionChartCache.size()=1"));

  // Restoring over the partly filled cache works as well; the three comparisons are then answered
  // without a call to the database.
  ASSERT_TRUE(restored.fromByteArray(snapshot));
  EXPECT_EQ(restored.unreadTextMessagesSummaryByUserId(kAlice), m_cache->unreadTextMessagesSummaryByUserId(kAlice));
  EXPECT_EQ(restored.discussionChartByRoomId(10).toByteArray(), m_cache->discussionChartByRoomId(10).toByteArray());
  EXPECT_EQ(restored.textMessageSummaryChecksum(11, 100), m_cache->textMessageSummaryChecksum(11, 100));
  EXPECT_EQ(counting.totalCalls(), 0);
}

TEST_F(TextMessageCacheTest, BeyondTheCapacityTheLeastRecentlyReadRecordsAreReadAgain) {
  // One more message than the hash holds. Reading ids 100 up to 100 + kCapacity in turn pushes out
  // 100, the one read longest ago, and leaves kCapacity records, which is count - 1.
  const qint64 count = storage_cache_impl::TextMessageHash::kCapacity + 1;
  for (qint64 id = 100; id < 100 + count; ++id)
    databaseTextMessages()->insertTextMessage(makeTextMessage(id, kAlice, 12));
  for (qint64 id = 100; id < 100 + count; ++id)
    m_cache->findTextMessageByTextMessageId(id);
  EXPECT_TRUE(m_cache->toString().contains(QStringLiteral("m_textMessageHash.size()=%1").arg(count - 1)));
  m_counting->resetCalls();
  EXPECT_EQ(m_cache->findTextMessageByTextMessageId(100 + count - 1), makeTextMessage(100 + count - 1, kAlice, 12));
  EXPECT_EQ(finds(), 0);
  EXPECT_EQ(m_cache->findTextMessageByTextMessageId(100), makeTextMessage(100, kAlice, 12));
  EXPECT_EQ(finds(), 1);
}

}  // namespace
