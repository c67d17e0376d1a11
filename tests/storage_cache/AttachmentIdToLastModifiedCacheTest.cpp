#include "storage_cache/impl/AttachmentIdToLastModifiedCache.h"

#include <gtest/gtest.h>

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
  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (const TextMessage& textMessage : {makeTextMessage(10, kAlice, 10), makeTextMessage(11, kBob, 10),
                                           makeTextMessage(12, kCarol, 11), makeTextMessage(13, kCarol, 11)})
      databaseTextMessages()->insertTextMessage(textMessage);
    for (const Attachment& attachment : {makeAttachment(1, 10, 10), makeAttachment(2, 10, 10), makeAttachment(4, 11, 10),
                                         makeAttachment(6, 11, 10), makeAttachment(7, 12, 11)})
      databaseAttachments()->insertAttachment(attachment);
    m_counting = std::make_unique<CountingAttachmentDao>(databaseAttachments());
    m_cache = std::make_unique<AttachmentCache>(m_counting.get());
  }

  void TearDown() override {
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  int mapReads() const { return m_counting->calls("attachmentIdToLastModifiedMap"); }
  EntityIdToLastModifiedMap databaseMap(qint64 roomId) const {
    return databaseAttachments()->attachmentIdToLastModifiedMap(roomId);
  }

  std::unique_ptr<CountingAttachmentDao> m_counting;
  std::unique_ptr<AttachmentCache> m_cache;
};

TEST_F(AttachmentIdToLastModifiedCacheTest, ARoomIsReadOnceForFullAndRangeReads) {
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10), databaseMap(10));
  const QList<EntityIdRange> ranges = {EntityIdRange(2, 4), EntityIdRange(1, 1), EntityIdRange(5, 100),
                                       EntityIdRange(3, 3), EntityIdRange(6, 2)};
  for (const EntityIdRange& range : ranges)
    EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10, range),
              databaseAttachments()->attachmentIdToLastModifiedMap(10, range))
        << range.toString().toStdString();
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10, EntityIdRange(2, 4)),
            EntityIdToLastModifiedMap({{2, 9002}, {4, 9004}}));
  EXPECT_EQ(mapReads(), 1);
}

TEST_F(AttachmentIdToLastModifiedCacheTest, WritesPatchLoadedRoomsAndLoadNoOther) {
  m_cache->attachmentIdToLastModifiedMap(10);
  m_cache->insertAttachment(makeAttachment(8, 11, 10, 12345));
  m_cache->insertAttachment(makeAttachment(9, 12, 11));
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(10).value(8), 12345);
  EXPECT_EQ(mapReads(), 1);
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentIdToLastModifiedCache.size()=1"));

  // An attachment moved to a message of another room leaves the old room's map for the new one's.
  m_cache->attachmentIdToLastModifiedMap(11);
  m_cache->updateAttachment(makeAttachment(2, 13, 11, 777));
  m_cache->updateAttachment(makeAttachment(4, 11, 10, 888));
  m_cache->deleteAttachmentByAttachmentId(6);
  for (const qint64 roomId : {10, 11})
    EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(roomId), databaseMap(roomId)) << roomId;
  EXPECT_FALSE(m_cache->attachmentIdToLastModifiedMap(10).contains(2));
  EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(11).value(2), 777);
  EXPECT_EQ(mapReads(), 2);
}

// A failed read must not leave the room registered with an empty map until the next clear.
TEST_F(AttachmentIdToLastModifiedCacheTest, AFailedReadRegistersNothing) {
  AttachmentIdToLastModifiedCache maps(m_counting.get());
  {
    TableAway away(m_database, "ATTACHMENT");
    EXPECT_THROW(maps.attachmentIdToLastModifiedMap(10), DataLayerException);
    EXPECT_THROW(m_cache->attachmentSummaryChecksum(10, 100), DataLayerException);
  }
  EXPECT_EQ(maps.size(), 0);
  EXPECT_EQ(maps.attachmentIdToLastModifiedMap(10), databaseMap(10));
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=0"));
  EXPECT_EQ(m_cache->attachmentSummaryChecksum(10, 100), databaseAttachments()->attachmentSummaryChecksum(10, 100));
}

TEST_F(AttachmentIdToLastModifiedCacheTest, ChecksumsEqualTheDatabasesAndAreForgottenByRoom) {
  auto checkAll = [this] {
    for (const qint64 roomId : {10, 11, 12})
      for (const int perPage : {100, 500, 2, -1})
        EXPECT_EQ(m_cache->attachmentSummaryChecksum(roomId, perPage),
                  databaseAttachments()->attachmentSummaryChecksum(roomId, perPage))
            << roomId << " " << perPage;
  };
  checkAll();
  EXPECT_EQ(mapReads(), 3);
  EXPECT_EQ(m_counting->calls("attachmentSummaryChecksum"), 0);
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=3"));

  m_cache->insertAttachment(makeAttachment(8, 12, 11));
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=2"));
  checkAll();
  m_cache->updateAttachment(makeAttachment(1, 13, 11));
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=1"));
  checkAll();
  m_cache->deleteAttachmentByAttachmentId(7);
  EXPECT_TRUE(m_cache->toString().contains("m_attachmentSummaryChecksumCache.size()=2"));
  checkAll();
}

}  // namespace
