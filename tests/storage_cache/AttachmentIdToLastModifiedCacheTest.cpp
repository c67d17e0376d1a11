/*
 * Checks the maps from attachment id to last modified time that are held per room, and the
 * checksums computed from them. Most tests go through AttachmentCache, whose writes tell the maps
 * what changed; two build an AttachmentIdToLastModifiedCache of their own to see its size and its
 * reads directly. A room comes into memory by one whole read or by shares of rows, each share
 * going on after the last id of the one before. The counting layer under the caches tells the two
 * ways apart, and expected values are read from the database past it.
 */
#include "storage_cache/impl/AttachmentIdToLastModifiedCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "core/prime/DataLayerException.h"
#include "storage_cache/impl/AttachmentCache.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::AttachmentCache;
using storage_cache_impl::AttachmentIdToLastModifiedCache;

namespace {

// Attachments 1, 2, 4 and 6 in room 10 (messages 10 and 11), 7 in room 11 (message 12); message
// 13 lies in room 11 too.
class AttachmentIdToLastModifiedCacheTest : public MessageCacheFixture {
 protected:
  // The ids in room 10 leave gaps at 3 and 5, so that a range can miss and an insert can fall
  // between rows. Message 13 starts without attachments and serves as the target of moves into
  // room 11.
  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (const TextMessage& textMessage : {makeTextMessage(10, kAlice, 10), makeTextMessage(11, kBob, 10),
                                           makeTextMessage(12, kCarol, 11), makeTextMessage(13, kCarol, 11)})
      databaseTextMessages()->insertTextMessage(textMessage);
    for (const Attachment& attachment : {makeAttachment(1, 10, 10), makeAttachment(2, 10, 10), makeAttachment(4, 11, 10),
                                         makeAttachment(6, 11, 10), makeAttachment(7, 12, 11)})
      databaseAttachments()->insertAttachment(attachment);
    // Both AttachmentCache and the maps that some tests build themselves read through this object,
    // so their calls add up in the same counters.
    m_counting = std::make_unique<CountingAttachmentDao>(databaseAttachments());
    m_cache = std::make_unique<AttachmentCache>(m_counting.get());
  }

  void TearDown() override {
    // The cache goes before the base fixture cleans up, as it still points at the counting layer
    // and, through it, at the database.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  int mapReads() const { return m_counting->calls("attachmentIdToLastModifiedMap"); }
  // Reads by share have a method name of their own, so a test can tell whether a room was read
  // whole or in parts.
  int shareReads() const { return m_counting->calls("attachmentIdToLastModifiedMapAfter"); }
  // Goes to the database directly, so expected values can be fetched at any point without changing
  // the counts.
  EntityIdToLastModifiedMap databaseMap(qint64 roomId) const {
    return databaseAttachments()->attachmentIdToLastModifiedMap(roomId);
  }

  std::unique_ptr<CountingAttachmentDao> m_counting;
  std::unique_ptr<AttachmentCache> m_cache;
};

TEST_F(AttachmentIdToLastModifiedCacheTest, ARoomIsReadOnceForFullAndRangeReads) {
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10), databaseMap(10));
  // Besides a plain range: a single id, an end far beyond the last row (leaving 6), an id in a gap
  // (empty) and a range whose start lies after its end, where the answer has to be whatever the
  // database gives.
  const QList<EntityIdRange> ranges = {EntityIdRange(2, 4), EntityIdRange(1, 1), EntityIdRange(5, 100),
                                       EntityIdRange(3, 3), EntityIdRange(6, 2)};
  for (const EntityIdRange& range : ranges)
    EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10, range),
              databaseAttachments()->attachmentIdToLastModifiedMap(10, range))
        << range.toString().toStdString();
  // Spelled out once to pin that both ends belong to the range: 2 and 4 are in, and 3 has no row.
  // The times are the ones makeAttachment gives when none is passed.
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10, EntityIdRange(2, 4)),
            EntityIdToLastModifiedMap({{2, 9002}, {4, 9004}}));
  EXPECT_EQ(mapReads(), 1);
}

TEST_F(AttachmentIdToLastModifiedCacheTest, WritesPatchLoadedRoomsAndLoadNoOther) {
  m_cache->attachmentIdToLastModifiedMap(10);
  m_cache->insertAttachment(makeAttachment(8, 11, 10, 12345));
  // Room 11 has not been read yet. The insert must not register it with 9 alone, since that would
  // pass for the whole room; the size of 1 checked below shows that it does not.
  m_cache->insertAttachment(makeAttachment(9, 12, 11));
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10).value(8), 12345);
  EXPECT_EQ(mapReads(), 1);
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentIdToLastModifiedCache.size()=1"));

  // An attachment moved to a message of another room leaves the old room's map for the new one's.
  m_cache->attachmentIdToLastModifiedMap(11);
  // Leaves room 10 for message 13 in room 11, so both maps have to change. The next write changes
  // a time in place, and the one after removes 6.
  m_cache->updateAttachment(makeAttachment(2, 13, 11, 777));
  m_cache->updateAttachment(makeAttachment(4, 11, 10, 888));
  m_cache->deleteAttachmentByAttachmentId(6);
  for (const qint64 roomId : {10, 11})
    EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(roomId), databaseMap(roomId)) << roomId;
  // Room 10 now holds 1, 4 and 8, and room 11 holds 2, 7 and 9.
  EXPECT_FALSE(m_cache->attachmentIdToLastModifiedMap(10).contains(2));
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(11).value(2), 777);
  // One read for each room; the writes were patched into the maps in memory.
  EXPECT_EQ(mapReads(), 2);
}

// A failed read must not leave the room registered with an empty map until the next clear.
TEST_F(AttachmentIdToLastModifiedCacheTest, AFailedReadRegistersNothing) {
  // A separate set of maps, apart from the one inside m_cache, so that its size can be asked
  // directly.
  AttachmentIdToLastModifiedCache maps(m_counting.get());
  {
    TableAway away(m_database, "ATTACHMENT");
    EXPECT_THROW(maps.attachmentIdToLastModifiedMap(10), DataLayerException);
    // The checksum needs the room's map, so it fails with it, and no checksum may be remembered
    // for the room.
    EXPECT_THROW(m_cache->attachmentSummaryChecksum(10, 100), DataLayerException);
  }
  EXPECT_EQ(maps.size(), 0);
  EXPECT_EQ(maps.attachmentIdToLastModifiedMap(10), databaseMap(10));
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=0"));
  EXPECT_EQ(m_cache->attachmentSummaryChecksum(10, 100), databaseAttachments()->attachmentSummaryChecksum(10, 100));
}

TEST_F(AttachmentIdToLastModifiedCacheTest, ChecksumsEqualTheDatabasesAndAreForgottenByRoom) {
  // Room 12 has no attachments, and the page sizes include one smaller than room 10 and a negative
  // one; in each case the database's answer is the measure.
  auto checkAll = [this] {
    for (const qint64 roomId : {10, 11, 12})
      for (const int perPage : {100, 500, 2, -1})
        EXPECT_EQ(m_cache->attachmentSummaryChecksum(roomId, perPage),
                  databaseAttachments()->attachmentSummaryChecksum(roomId, perPage))
            << roomId << " " << perPage;
  };
  checkAll();
  // Twelve checksums, four page sizes for each of three rooms, are computed from three map reads.
  EXPECT_EQ(mapReads(), 3);
  EXPECT_EQ(m_counting->calls("attachmentSummaryChecksum"), 0);
  // The size counts rooms and not pairs of room and page size, so it is 3 after twelve checksums.
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=3"));

  m_cache->insertAttachment(makeAttachment(8, 12, 11));
  // The insert went into room 11, so its checksums are forgotten and those of 10 and 12 stay.
  // checkAll then fills the gap again before the next write.
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=2"));
  checkAll();
  m_cache->updateAttachment(makeAttachment(1, 13, 11));
  // The move took 1 from room 10 to room 11 and both are forgotten, which leaves room 12.
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=1"));
  checkAll();
  m_cache->deleteAttachmentByAttachmentId(7);
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=2"));
  checkAll();
}

// Preparing a room's checksum reads its map a share of rows at a time, as the comparison of a
// synchronisation's summaries asks for it, and what is computed from the shares is the database's
// checksum byte for byte; a memoised checksum, or a map already in memory, reads nothing.
TEST_F(AttachmentIdToLastModifiedCacheTest, PreparingAChecksumReadsTheRoomAShareOfRowsAtATime) {
  const struct {
    const char* label;
    qint64 roomId;
    int maxRows;
    // A share with fewer rows than asked for shows that the room has ended: with 4 rows and shares
    // of 3 the calls read 3 and 1. A full share cannot show that, so shares of 4 take a second
    // call that reads 0. A limit of 0 counts as one row, otherwise the preparation would never
    // advance.
    QList<qint64> rowsPerCall;  // the last call finds the checksum ready
  } cases[] = {
      {"a room larger than a share", 10, 3, {3, 1}},
      {"a room of exactly a share", 10, 4, {4, 0}},
      {"a room within a share", 10, 100, {4}},
      {"no share below a row", 10, 0, {1, 1, 1, 1, 0}},
      {"a room of one attachment", 11, 1, {1, 0}},
      {"a room without attachments", 12, 3, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Drops the maps and checksums of the case before, as several cases prepare the same room.
    m_cache->clear();
    m_counting->resetCalls();
    m_counting->shareRows = 0;
    const QList<qint64> rowsPerCall = rowsPerPreparation(
        [&](qint64* rows) { return m_cache->prepareAttachmentSummaryChecksum(c.roomId, 100, c.maxRows, rows); });
    EXPECT_EQ(rowsPerCall, c.rowsPerCall);
    // The rows reported to the caller have to be those the database handed out, since a caller can
    // limit its work only by this number.
    EXPECT_EQ(m_counting->shareRows, std::accumulate(rowsPerCall.cbegin(), rowsPerCall.cend(), qint64(0)));
    // Page size 2 was not prepared. It has to come from the map the shares built, without a read
    // of the whole room.
    for (const int perPage : {100, 2})
      EXPECT_EQ(m_cache->attachmentSummaryChecksum(c.roomId, perPage),
                databaseAttachments()->attachmentSummaryChecksum(c.roomId, perPage))
          << perPage;
    EXPECT_EQ(mapReads(), 0) << "no whole read of the room";
  }

  // A single call has to say that the checksum is ready; the rows it reports start at 0, so what
  // comes back is what this call read.
  const auto rowsOfAReadyPreparation = [&] {
    qint64 rows = 0;
    EXPECT_TRUE(m_cache->prepareAttachmentSummaryChecksum(10, 100, 2, &rows));
    return rows;
  };
  m_cache->clear();
  m_cache->attachmentSummaryChecksum(10, 100);
  m_counting->resetCalls();
  EXPECT_EQ(rowsOfAReadyPreparation(), 0) << "memoised";
  // The insert forgets the checksum but patches the map, so the preparation has something to
  // compute and nothing to read.
  m_cache->insertAttachment(makeAttachment(8, 11, 10));
  EXPECT_EQ(rowsOfAReadyPreparation(), 0) << "cut from the map in memory";
  EXPECT_EQ(m_cache->attachmentSummaryChecksum(10, 100), databaseAttachments()->attachmentSummaryChecksum(10, 100));
  EXPECT_EQ(mapReads() + shareReads(), 0);
}

// A room read a share at a time holds what the database holds once its last share is in, also
// after writes between the shares, within and beyond the share read so far, through the
// attachment cache's own notices.
TEST_F(AttachmentIdToLastModifiedCacheTest, ARoomReadInSharesHoldsWhatTheDatabaseHoldsWhateverIsWrittenBetween) {
  // The first share of room 10 holds 1, 2 and 4; 6 lies beyond it.
  const struct {
    const char* label;
    // Takes the attachment cache and not the database, because the half-read room learns of a
    // write from the cache alone.
    std::function<void(AttachmentCache*)> write;
  } cases[] = {
      {"nothing", [](auto*) {}},
      {"a new attachment within the share", [](auto* c) { c->insertAttachment(makeAttachment(3, 11, 10)); }},
      {"a new attachment beyond the share", [](auto* c) { c->insertAttachment(makeAttachment(8, 11, 10)); }},
      {"an attachment of the share deleted", [](auto* c) { c->deleteAttachmentByAttachmentId(1); }},
      {"an attachment beyond the share deleted", [](auto* c) { c->deleteAttachmentByAttachmentId(6); }},
      {"a new time in the share", [](auto* c) { c->updateAttachment(makeAttachment(2, 10, 10, 777)); }},
      {"a new time beyond the share", [](auto* c) { c->updateAttachment(makeAttachment(6, 11, 10, 888)); }},
      {"an attachment of the share moved out", [](auto* c) { c->updateAttachment(makeAttachment(2, 12, 11)); }},
      {"an attachment moved in beyond the share", [](auto* c) { c->updateAttachment(makeAttachment(7, 11, 10)); }},
      {"the attachments of a message deleted", [](auto* c) { c->deleteAttachmentsByTextMessageId(10); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Covers the ids a case may have added or moved, 3 and 8 included, so that each case starts
    // from the same five rows.
    for (const qint64 id : {1, 2, 3, 4, 6, 7, 8})
      databaseAttachments()->deleteAttachmentByAttachmentId(id);
    for (const Attachment& attachment : {makeAttachment(1, 10, 10), makeAttachment(2, 10, 10),
                                         makeAttachment(4, 11, 10), makeAttachment(6, 11, 10),
                                         makeAttachment(7, 12, 11)})
      databaseAttachments()->insertAttachment(attachment);
    // The rows were changed past the cache, so what it holds is stale; this also drops a room read
    // in part.
    m_cache->clear();
    qint64 rows = 0;
    // Three of the four rows are in and 6 is still unread, so the checksum cannot be ready.
    ASSERT_FALSE(m_cache->prepareAttachmentSummaryChecksum(10, 100, 3, &rows));
    EXPECT_EQ(rows, 3);
    c.write(m_cache.get());
    // The work is done in the condition. The bound of 5 keeps a preparation that never gets ready
    // from hanging the test; the check for zero calls below would then fail. After the delete by
    // message, which empties memory, the room is read from its start again.
    for (int share = 0; share < 5 && !m_cache->prepareAttachmentSummaryChecksum(10, 100, 3, &rows); ++share) {
    }
    m_counting->resetCalls();
    EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10), databaseMap(10));
    EXPECT_EQ(m_cache->attachmentSummaryChecksum(10, 100), databaseAttachments()->attachmentSummaryChecksum(10, 100));
    // Both answers came from memory, so the room counts as loaded and no write between the shares
    // made it ask again.
    EXPECT_EQ(m_counting->totalCalls(), 0) << "loaded once its last share was in";
  }
}

// A room asked for whole while it is read in shares is read on from where its shares ended; a
// share whose read failed leaves nothing behind.
TEST_F(AttachmentIdToLastModifiedCacheTest, AWholeReadAfterASharePicksUpWhereTheShareEnded) {
  AttachmentIdToLastModifiedCache maps(m_counting.get());
  qint64 rows = 0;
  // Reads 1, 2 and 4. The result is false because 6 may still follow, and the room stays out of
  // size() until it is complete.
  ASSERT_FALSE(maps.readShareOfAttachmentIdToLastModifiedMap(10, 3, &rows));
  EXPECT_EQ(maps.size(), 0) << "not loaded before its last share";
  m_counting->shareRows = 0;
  EXPECT_EQ(maps.attachmentIdToLastModifiedMap(10), databaseMap(10));
  // The whole read fetched just the row after 4, through the read by shares, and did not start
  // again from the first id.
  EXPECT_EQ(m_counting->shareRows, 1);
  EXPECT_EQ(mapReads(), 0);
  rows = 0;
  // The room is loaded, so the call reports it ready without reading a row.
  EXPECT_TRUE(maps.readShareOfAttachmentIdToLastModifiedMap(10, 3, &rows));
  EXPECT_EQ(rows, 0);

  {
    TableAway away(m_database, "ATTACHMENT");
    EXPECT_THROW(maps.readShareOfAttachmentIdToLastModifiedMap(11, 3, &rows), DataLayerException);
  }
  // Room 10 is the one counted; the failed share did not register room 11.
  EXPECT_EQ(maps.size(), 1);
  // Room 11 has one attachment, fewer than the 3 rows asked for, so this first share is also its
  // last.
  EXPECT_TRUE(maps.readShareOfAttachmentIdToLastModifiedMap(11, 3, &rows));
  EXPECT_EQ(maps.attachmentIdToLastModifiedMap(11).keys(), QList<qint64>({7}));
}

}  // namespace
