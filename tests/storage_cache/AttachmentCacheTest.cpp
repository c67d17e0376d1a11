/*
 * Checks the attachment cache for two things at once: that it answers as the table does, and how
 * often it has to ask. A call goes from the test to m_cache, from there to m_counting, which
 * counts it by method name, and on to the database. Rows are set up and expected answers fetched
 * through databaseAttachments(), which passes by both the cache and the counter. The debug text of
 * the cache, which gives the size of each member, stands in for a look at its memory.
 */
#include "storage_cache/impl/AttachmentCache.h"

#include <gtest/gtest.h>

#include "core/prime/DataLayerException.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::AttachmentCache;

namespace {

// The debug text with each size at zero, compared as a whole, so an entry left in any one member
// fails the test. It has to follow the wording of the cache's toString().
const QString kEmpty =
    "AttachmentCache[m_attachmentHash=AttachmentHash[m_hash.size()=0, m_textMessageIdToAttachmentIdsMap.size()=0], "
    "m_attachmentIdToLastModifiedCache.size()=0, m_attachmentSummaryChecksumCache.size()=0]";

// Text messages 10 and 11 in room 10, 12 in room 11 and 13 (without attachments) in room 10;
// attachments 3 and 5 of message 10, 6 of message 11, 7 of message 12.
class AttachmentCacheTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (const TextMessage& textMessage : {makeTextMessage(10, kAlice, 10), makeTextMessage(11, kBob, 10),
                                           makeTextMessage(12, kCarol, 11), makeTextMessage(13, kAlice, 10)})
      databaseTextMessages()->insertTextMessage(textMessage);
    for (const Attachment& attachment :
         {makeAttachment(3, 10, 10), makeAttachment(5, 10, 10), makeAttachment(6, 11, 10), makeAttachment(7, 12, 11)})
      databaseAttachments()->insertAttachment(attachment);
    // The cache keeps working through this pointer, so the counting layer is made first and has to
    // outlive it.
    m_counting = std::make_unique<CountingAttachmentDao>(databaseAttachments());
    m_cache = std::make_unique<AttachmentCache>(m_counting.get());
  }

  void TearDown() override {
    // Members of the fixture are destroyed only after TearDown, so the cache is dropped by hand
    // before the base fixture takes down what it set up.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  int finds() const { return m_counting->calls("findAttachmentByAttachmentId"); }
  int byMessageReads() const { return m_counting->calls("selectAttachmentsByTextMessageId"); }

  // Puts at least one entry into each member the debug text names, so that a test can see which of
  // them a write empties.
  void fillEveryMember() {
    m_cache->findAttachmentByAttachmentId(7);
    m_cache->selectAttachmentsByTextMessageId(10);
    m_cache->attachmentIdToLastModifiedMap(10);
    m_cache->attachmentSummaryChecksum(11, 100);
  }

  std::unique_ptr<CountingAttachmentDao> m_counting;
  std::unique_ptr<AttachmentCache> m_cache;
};

// The second read of 5 comes from memory, while both reads of 9 reach the database: 1 + 2 = 3
// finds.
TEST_F(AttachmentCacheTest, ARecordIsReadOnceAndAnAbsentOneEveryTime) {
  EXPECT_EQ(m_cache->findAttachmentByAttachmentId(5), makeAttachment(5, 10, 10));
  EXPECT_EQ(m_cache->findAttachmentByAttachmentId(5), makeAttachment(5, 10, 10));
  EXPECT_EQ(finds(), 1);
  EXPECT_TRUE(m_cache->findAttachmentByAttachmentId(9).isNull());
  EXPECT_TRUE(m_cache->findAttachmentByAttachmentId(9).isNull());
  EXPECT_EQ(finds(), 3);
}

TEST_F(AttachmentCacheTest, ReadsByIdsLeaveOutAbsentIdsInAscendingOrder) {
  // The ids are given out of order and 9 has no row. The cache puts the set together without
  // calling the bulk read of the table.
  const AttachmentSet found = m_cache->selectAttachmentsByAttachmentIds({9, 5, 3});
  EXPECT_EQ(found.attachmentIds(), FlatSet<qint64>({3, 5}));
  EXPECT_EQ(found, databaseAttachments()->selectAttachmentsByAttachmentIds({3, 5, 9}));
  EXPECT_EQ(m_counting->calls("selectAttachmentsByAttachmentIds"), 0);
}

TEST_F(AttachmentCacheTest, AMessagesAttachmentsAreReadOnceAndAMessageWithoutAnyIsRemembered) {
  EXPECT_EQ(m_cache->selectAttachmentsByTextMessageId(10), databaseAttachments()->selectAttachmentsByTextMessageId(10));
  EXPECT_EQ(m_cache->selectAttachmentsByTextMessageId(10).attachmentIds(), FlatSet<qint64>({3, 5}));
  EXPECT_TRUE(m_cache->selectAttachmentsByTextMessageId(13).isEmpty());
  EXPECT_TRUE(m_cache->selectAttachmentsByTextMessageId(13).isEmpty());
  // Four reads by message, two of them repeats: messages 10 and 13 cost one database read each,
  // though 13 has nothing to return.
  EXPECT_EQ(byMessageReads(), 2);
  EXPECT_EQ(finds(), 0);  // the records came with the message's read

  // The insert has to drop the remembered empty list of message 13, or 8 would stay hidden; hence
  // the third read.
  m_cache->insertAttachment(makeAttachment(8, 13, 10));
  EXPECT_EQ(m_cache->selectAttachmentsByTextMessageId(13).attachmentIds(), FlatSet<qint64>({8}));
  EXPECT_EQ(byMessageReads(), 3);
}

// The cases share one cache and one table, so each starts from the rows the last one left: after
// the move of 5 and the delete of 3, message 10 has no attachments.
TEST_F(AttachmentCacheTest, WritesMakeTheReadsOfEveryTextMessageConcernedAskTheDatabase) {
  struct Case {
    const char* name;
    std::function<void(AttachmentCache*)> write;
    QList<qint64> reReadTextMessageIds;
  };
  const QList<Case> cases = {
      {"insert", [](AttachmentCache* c) { c->insertAttachment(makeAttachment(20, 11, 10)); }, {11}},
      {"update in place", [](AttachmentCache* c) { c->updateAttachment(makeAttachment(6, 11, 10, 99999)); }, {11}},
      {"move from 10 to 11", [](AttachmentCache* c) { c->updateAttachment(makeAttachment(5, 11, 10)); }, {10, 11}},
      {"delete", [](AttachmentCache* c) { c->deleteAttachmentByAttachmentId(3); }, {10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the four messages in memory beforehand, a database read after the write can come only
    // from what the write dropped.
    for (const qint64 textMessageId : {10, 11, 12, 13})
      m_cache->selectAttachmentsByTextMessageId(textMessageId);
    c.write(m_cache.get());
    // Reset after the write, so that reads the write itself needs are not counted.
    m_counting->resetCalls();
    for (const qint64 textMessageId : {10, 11, 12, 13})
      EXPECT_EQ(m_cache->selectAttachmentsByTextMessageId(textMessageId),
                databaseAttachments()->selectAttachmentsByTextMessageId(textMessageId))
          << textMessageId;
    // Compares the number of messages read again, not which ones: the move from 10 to 11 gives 2.
    EXPECT_EQ(byMessageReads(), c.reReadTextMessageIds.size());
  }
}

TEST_F(AttachmentCacheTest, AnUpdateOfAnAbsentAttachmentIsLoggedAndChangesNothing) {
  fillEveryMember();
  const QString before = m_cache->toString();
  LogCapture log;
  // No row has the id 42. The cache notices that itself and does not pass the update on.
  m_cache->updateAttachment(makeAttachment(42, 10, 10));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Attachment not found by attachmentId 42"));
  EXPECT_EQ(m_counting->calls("updateAttachment"), 0);
  EXPECT_EQ(m_cache->toString(), before);
}

TEST_F(AttachmentCacheTest, ADeleteOfAnAttachmentNobodyHoldsWritesNothingAndLogsNothing) {
  LogCapture log;
  m_cache->deleteAttachmentByAttachmentId(42);
  EXPECT_EQ(m_counting->calls("deleteAttachmentByAttachmentId"), 0);
  EXPECT_EQ(log.count(), 0);
}

// Room 12, message 13 and Dave have no attachments, so these deletes match no row, and memory is
// emptied all the same.
TEST_F(AttachmentCacheTest, ABulkDeleteEmptiesEveryMemberWhateverItHeld) {
  const QList<std::pair<const char*, std::function<void(AttachmentCache*)>>> bulkDeletes = {
      {"by room", [](AttachmentCache* c) { c->deleteAttachmentsByRoomId(12); }},
      {"by text message", [](AttachmentCache* c) { c->deleteAttachmentsByTextMessageId(13); }},
      {"by user", [](AttachmentCache* c) { c->deleteAttachmentsByUserId(kDave); }},
  };
  for (const auto& [name, bulkDelete] : bulkDeletes) {
    SCOPED_TRACE(name);
    fillEveryMember();
    // Shows that the refill worked; otherwise a cache still empty from the round before would
    // pass.
    ASSERT_NE(m_cache->toString(), kEmpty);
    bulkDelete(m_cache.get());
    EXPECT_EQ(m_cache->toString(), kEmpty);
  }
  fillEveryMember();
  // The table is out of reach while this object lives, so the delete throws. Memory has to be
  // empty even then.
  TableAway away(m_database, "ATTACHMENT");
  EXPECT_THROW(m_cache->deleteAttachmentsByRoomId(10), DataLayerException);
  EXPECT_EQ(m_cache->toString(), kEmpty);
}

TEST_F(AttachmentCacheTest, AFailedWriteLeavesMemoryAsItWas) {
  fillEveryMember();
  const QString before = m_cache->toString();
  // Attachment 3 exists: the database refuses the insert.
  EXPECT_THROW(m_cache->insertAttachment(makeAttachment(3, 13, 10)), DataLayerException);
  EXPECT_EQ(m_cache->toString(), before);
}

// One record more than fits: reading 100 up to 100 + kCapacity pushes out 100, the one read
// longest ago. The ids start at 100 to stay clear of the rows from SetUp.
TEST_F(AttachmentCacheTest, BeyondTheCapacityTheLeastRecentlyReadRecordsAreReadAgain) {
  const qint64 count = storage_cache_impl::AttachmentHash::kCapacity + 1;
  for (qint64 id = 100; id < 100 + count; ++id)
    databaseAttachments()->insertAttachment(makeAttachment(id, 13, 10));
  for (qint64 id = 100; id < 100 + count; ++id)
    m_cache->findAttachmentByAttachmentId(id);
  m_counting->resetCalls();
  // The newest record is checked first, because reading 100 again brings a record in and pushes
  // another out.
  EXPECT_EQ(m_cache->findAttachmentByAttachmentId(100 + count - 1), makeAttachment(100 + count - 1, 13, 10));
  EXPECT_EQ(finds(), 0);
  EXPECT_EQ(m_cache->findAttachmentByAttachmentId(100), makeAttachment(100, 13, 10));
  EXPECT_EQ(finds(), 1);
  // The message's index keeps every id; records evicted meanwhile are read one by one.
  const AttachmentSet all = m_cache->selectAttachmentsByTextMessageId(13);
  EXPECT_EQ(all, databaseAttachments()->selectAttachmentsByTextMessageId(13));
  // The list names one id more than the records that fit, so the repeated read has to fetch what
  // is missing and still be complete.
  EXPECT_EQ(m_cache->selectAttachmentsByTextMessageId(13), all);
}

TEST_F(AttachmentCacheTest, ReadsWithoutAMemberGoStraightToTheDatabase) {
  EXPECT_EQ(m_cache->attachmentIdsByUserId(kAlice), FlatSet<qint64>({3, 5}));
  EXPECT_EQ(m_cache->attachmentCount(), 4);
  // The cache and the database draw from the same sequence, so the next id asked of the database
  // directly follows the one the cache gave.
  const qint64 fromCache = m_cache->nextAttachmentId();
  EXPECT_EQ(databaseAttachments()->nextAttachmentId(), fromCache + 1);
  EXPECT_EQ(m_counting->calls("attachmentIdsByUserId"), 1);
  EXPECT_EQ(m_counting->calls("attachmentCount"), 1);
}

// The records are 7 and, with message 10, 3 and 5. Two rooms have maps because the checksum of
// room 11 loads its map, next to room 10 which was asked for directly.
TEST_F(AttachmentCacheTest, DebugTextCountsRecordsIndexedMessagesRoomsAndMemoisedRooms) {
  fillEveryMember();
  EXPECT_EQ(m_cache->toString(),
            "AttachmentCache[m_attachmentHash=AttachmentHash[m_hash.size()=3, m_textMessageIdToAttachmentIdsMap.size()=1], "
            "m_attachmentIdToLastModifiedCache.size()=2, m_attachmentSummaryChecksumCache.size()=1]");
}

}  // namespace
