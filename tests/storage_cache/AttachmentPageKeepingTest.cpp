// The attachment pages, summary checksums and id-to-last-modified maps that synchronisation compares
// are kept current by the writes instead of being computed again from a whole room: after any
// sequence of stores, edits, moves to a message of another room and deletions they must equal a
// full computation over what the database holds.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "model_types/EntityPageList.h"
#include "storage_cache/impl/AttachmentCache.h"
#include "MessageCacheFixture.h"

using message_cache_test::kAlice;
using message_cache_test::makeAttachment;
using message_cache_test::makeTextMessage;
using message_cache_test::MessageCacheFixture;

namespace {

// Text messages 1 to 9, three in each of the rooms 10, 11 and 12 (message n in room 10 + n % 3).
class AttachmentPageKeepingTest : public MessageCacheFixture {
 protected:
  static constexpr qint64 kMessages = 9;

  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (qint64 id = 1; id <= kMessages; ++id)
      databaseTextMessages()->insertTextMessage(makeTextMessage(id, kAlice, roomOfMessage(id)));
    m_cache = std::make_unique<storage_cache_impl::AttachmentCache>(databaseAttachments());
  }

  void TearDown() override {
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  static qint64 roomOfMessage(qint64 textMessageId) { return 10 + textMessageId % 3; }

  // The attachment under another message (and so maybe in another room), with the given time.
  static Attachment underMessage(const Attachment& attachment, qint64 textMessageId, qint64 lastModifiedUtcMillis) {
    return Attachment(attachment.attachmentId(), textMessageId, roomOfMessage(textMessageId),
                      attachment.attachmentState(), attachment.fileName(), attachment.fileSize(),
                      attachment.fileChecksum(), attachment.properties(), attachment.createdUtcMillis(),
                      lastModifiedUtcMillis);
  }

  // The cache's answers for a room against the database's, which computes each from all the rows.
  void expectRoomAgrees(qint64 roomId, int perPage) {
    SCOPED_TRACE(QStringLiteral("room %1, %2 per page").arg(roomId).arg(perPage).toStdString());
    AttachmentDao* database = databaseAttachments();
    EXPECT_EQ(m_cache->paginateAttachmentsByRoomId(roomId, perPage),
              database->paginateAttachmentsByRoomId(roomId, perPage));
    EXPECT_EQ(m_cache->attachmentSummaryChecksum(roomId, perPage),
              database->attachmentSummaryChecksum(roomId, perPage));
    EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(roomId), database->attachmentIdToLastModifiedMap(roomId));
  }

  std::unique_ptr<storage_cache_impl::AttachmentCache> m_cache;
};

class AttachmentPageKeepingShuffleTest : public AttachmentPageKeepingTest,
                                         public ::testing::WithParamInterface<unsigned> {};

TEST_P(AttachmentPageKeepingShuffleTest, KeptPagesChecksumsAndMapsEqualAFullComputationAfterRandomWrites) {
  QRandomGenerator random(GetParam());
  const QList<qint64> rooms = {10, 11, 12};
  const QList<int> pageSizes = {3, 100, 1};
  QList<qint64> stored;
  // Above the messages' ids, as the one sequence of ids the server hands out would have them.
  qint64 nextId = 100;
  qint64 clock = 100'000;
  const auto anyStored = [&] { return stored.at(random.bounded(int(stored.size()))); };
  const auto anyMessage = [&] { return qint64(random.bounded(1, int(kMessages) + 1)); };
  for (int step = 0; step < 600; ++step) {
    const int action = stored.size() < 10 ? 0 : random.bounded(10);
    if (action <= 2) {
      // New attachments mostly come above the others, as a synchronisation fetches them; some fill
      // gaps below.
      const qint64 id = action == 2 && nextId > 120 ? nextId - random.bounded(1, 20) : nextId++;
      if (stored.contains(id))
        continue;
      const qint64 textMessageId = anyMessage();
      m_cache->insertAttachment(makeAttachment(id, textMessageId, roomOfMessage(textMessageId), ++clock));
      stored.append(id);
    } else if (action <= 4) {
      // A change in place: a new time, or only another state under the same time.
      const Attachment before = m_cache->findAttachmentByAttachmentId(anyStored());
      const AttachmentState state = before.attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient
                                        ? AttachmentState::UploadFromClientToServerInProgress
                                        : AttachmentState::ReadyForDownloadFromServerToClient;
      m_cache->updateAttachment(Attachment(before.attachmentId(), before.textMessageId(), before.roomId(), state,
                                           before.fileName(), before.fileSize(), before.fileChecksum(),
                                           before.properties(), before.createdUtcMillis(),
                                           random.bounded(2) ? ++clock : before.lastModifiedUtcMillis()));
    } else if (action == 5) {
      // A move to another message, often in another room, with or without a new time.
      const Attachment before = m_cache->findAttachmentByAttachmentId(anyStored());
      m_cache->updateAttachment(
          underMessage(before, anyMessage(), random.bounded(2) ? ++clock : before.lastModifiedUtcMillis()));
    } else if (action == 6) {
      const qint64 id = anyStored();
      m_cache->deleteAttachmentByAttachmentId(id);
      stored.removeOne(id);
    } else {
      // Reads in between, so that the next writes meet pages that are partly known.
      const qint64 roomId = rooms.at(random.bounded(3));
      const int perPage = pageSizes.at(random.bounded(3));
      expectRoomAgrees(roomId, perPage);
      const qint64 low = random.bounded(100, int(nextId) + 1);
      const EntityIdRange range(low, low + random.bounded(30));
      EXPECT_EQ(m_cache->attachmentIdToLastModifiedMap(roomId, range),
                databaseAttachments()->attachmentIdToLastModifiedMap(roomId, range));
    }
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
  for (const qint64 roomId : rooms)
    for (const int perPage : pageSizes)
      expectRoomAgrees(roomId, perPage);
  EXPECT_EQ(databaseAttachments()->attachmentCount(), stored.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AttachmentPageKeepingShuffleTest, ::testing::Values(1u, 4242u, 31337u));

TEST_F(AttachmentPageKeepingTest, BulkDeletesAndClearingStartTheRoomAfreshFromTheDatabase) {
  for (qint64 id = 100; id < 160; ++id) {
    const qint64 textMessageId = 1 + id % kMessages;
    m_cache->insertAttachment(makeAttachment(id, textMessageId, roomOfMessage(textMessageId)));
  }
  for (const qint64 roomId : {10, 11})
    expectRoomAgrees(roomId, 4);
  m_cache->deleteAttachmentsByTextMessageId(4);  // room 11
  expectRoomAgrees(11, 4);
  // Behind the cache's back, then made known by clearing it.
  databaseAttachments()->deleteAttachmentByAttachmentId(102);  // message 4, room 11: gone already
  databaseAttachments()->deleteAttachmentByAttachmentId(103);  // message 5, room 12
  m_cache->clear();
  expectRoomAgrees(12, 4);
  m_cache->deleteAttachmentsByRoomId(10);
  expectRoomAgrees(10, 4);
  m_cache->deleteAttachmentsByUserId(kAlice);
  for (const qint64 roomId : {10, 11, 12})
    expectRoomAgrees(roomId, 4);
}

}  // namespace
