// A history asks for its messages and their attachments one after another as they come into view.
// With the room's discussion chart held, a miss reads the top-level neighbours that are not held yet
// in the same query, so most messages shown cost no query; and whatever the reads and writes, every
// answer is the one a storage freshly opened on the same file gives.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <map>

#include "storage_cache/impl/AttachmentCache.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "SameAnswersHarness.h"

namespace history_neighbour_reads_test {

using message_cache_test::CountingAttachmentDao;
using message_cache_test::CountingTextMessageDao;
using message_cache_test::describe;
using message_cache_test::kAlice;
using message_cache_test::kBob;
using message_cache_test::makeAttachment;
using message_cache_test::makeTextMessage;
using message_cache_test::MessageCacheFixture;
using storage_cache_impl::AttachmentCache;
using storage_cache_impl::TextMessageCache;

constexpr qint64 kRoom = 10;
constexpr qint64 kOtherRoom = 11;
constexpr qint64 kRadius = TextMessageCache::kHistoryNeighbourRadius;

// Top-level messages 1..kCount in room 10, every tenth with one attachment (id = message id); a
// comment under each of 1..5 (ids 1001..1005); messages 2001..2010 in room 11.
class HistoryNeighbourReadsTest : public MessageCacheFixture {
 protected:
  static constexpr qint64 kCount = 100;

  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (qint64 id = 1; id <= kCount; ++id) {
      databaseTextMessages()->insertTextMessage(makeTextMessage(id, kAlice, kRoom));
      if (id % 10 == 0)
        databaseAttachments()->insertAttachment(makeAttachment(id, id, kRoom));
    }
    for (qint64 parent = 1; parent <= 5; ++parent)
      databaseTextMessages()->insertTextMessage(makeTextMessage(1000 + parent, kBob, kRoom, parent));
    for (qint64 id = 2001; id <= 2010; ++id)
      databaseTextMessages()->insertTextMessage(makeTextMessage(id, kBob, kOtherRoom));
    m_countingTextMessages = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_countingAttachments = std::make_unique<CountingAttachmentDao>(databaseAttachments());
    m_textMessages = std::make_unique<TextMessageCache>(m_countingTextMessages.get(), m_storageCache.get());
    m_attachments = std::make_unique<AttachmentCache>(m_countingAttachments.get());
    TextMessageCache* textMessages = m_textMessages.get();
    m_attachments->setTextMessageNeighbourSource(
        [textMessages](qint64 textMessageId) { return textMessages->heldHistoryNeighbours(textMessageId); });
  }

  void TearDown() override {
    m_attachments.reset();
    m_textMessages.reset();
    MessageCacheFixture::TearDown();
  }

  int textMessageReads() const {
    return m_countingTextMessages->calls("findTextMessageByTextMessageId") +
           m_countingTextMessages->calls("selectTextMessagesByTextMessageIds");
  }
  int attachmentReads() const {
    return m_countingAttachments->calls("selectAttachmentsByTextMessageId") +
           m_countingAttachments->calls("selectAttachmentsByTextMessageIds");
  }

  std::unique_ptr<CountingTextMessageDao> m_countingTextMessages;
  std::unique_ptr<CountingAttachmentDao> m_countingAttachments;
  std::unique_ptr<TextMessageCache> m_textMessages;
  std::unique_ptr<AttachmentCache> m_attachments;
};

TEST_F(HistoryNeighbourReadsTest, ReadingAHistoryInTurnCostsAQueryPerNeighbourhoodNotPerMessage) {
  QList<qint64> upwards;
  for (qint64 id = kCount; id >= 1; --id)
    upwards.append(id);
  const QList<qint64> comments = {1001, 1002, 1003, 1004, 1005};
  const int perNeighbourhood = int(kCount / kRadius) + 1;
  const struct {
    const char* what;
    bool holdChart;
    QList<qint64> ids;
    int maxReads;
  } cases[] = {
      {"scrolled up, the chart held", true, upwards, perNeighbourhood},
      // A miss never loads a chart: that would read the whole room.
      {"the chart not held", false, upwards, int(kCount)},
      {"comments of the held chart, read one by one", true, comments, int(comments.size())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_textMessages->clear();
    m_attachments->clear();
    if (c.holdChart)
      m_textMessages->discussionChartByRoomId(kRoom);
    m_countingTextMessages->resetCalls();
    m_countingAttachments->resetCalls();
    for (const qint64 id : c.ids) {
      EXPECT_EQ(describe(m_textMessages->findTextMessageByTextMessageId(id)),
                describe(databaseTextMessages()->findTextMessageByTextMessageId(id)));
      EXPECT_EQ(describe(m_attachments->selectAttachmentsByTextMessageId(id)),
                describe(databaseAttachments()->selectAttachmentsByTextMessageId(id)));
    }
    EXPECT_LE(textMessageReads(), c.maxReads);
    EXPECT_LE(attachmentReads(), c.maxReads);
    EXPECT_EQ(m_countingTextMessages->calls("discussionChartByRoomId"), 0);
  }
}

// A search of all rooms holds the charts of thousands: a miss finds its room's chart among them,
// whatever brought that chart into memory and whatever was written into it since, and reads the
// neighbourhood together as with one chart held. Attachments are asked here, so that what the
// message cache keeps of the messages just written does not answer for the chart.
TEST_F(HistoryNeighbourReadsTest, ANeighbourhoodIsReadTogetherAmongTheChartsOfManyRooms) {
  constexpr qint64 kFirstOtherRoom = 100;
  constexpr qint64 kOtherRooms = 300;
  for (qint64 room = kFirstOtherRoom; room < kFirstOtherRoom + kOtherRooms; ++room) {
    m_database->roomDao()->insertOrReplaceRoom(message_cache_test::makeRoom(room));
    databaseTextMessages()->insertTextMessage(makeTextMessage(10'000 + room, kBob, room));
  }
  const auto holdCharts = [&](TextMessageCache* cache) {
    for (qint64 room = kFirstOtherRoom; room < kFirstOtherRoom + kOtherRooms / 2; ++room)
      cache->discussionChartByRoomId(room);
    cache->discussionChartByRoomId(kRoom);
    for (qint64 room = kFirstOtherRoom + kOtherRooms / 2; room < kFirstOtherRoom + kOtherRooms; ++room)
      cache->discussionChartByRoomId(room);
  };
  // The attachments of these messages, newest first, as a history scrolled up asks for them.
  const auto readUpwards = [&](AttachmentCache* attachments, qint64 newest, qint64 oldest) {
    m_countingAttachments->resetCalls();
    for (qint64 id = newest; id >= oldest; --id) {
      EXPECT_EQ(describe(attachments->selectAttachmentsByTextMessageId(id)),
                describe(databaseAttachments()->selectAttachmentsByTextMessageId(id)))
          << id;
    }
    return attachmentReads();
  };
  const int perNeighbourhood = int(kCount / kRadius) + 1;

  m_textMessages->clear();
  holdCharts(m_textMessages.get());
  EXPECT_LE(readUpwards(m_attachments.get(), kCount, 1), perNeighbourhood) << "loaded among many";

  // Written since: the chart lists them, and their neighbours with them.
  constexpr qint64 kWritten = 2 * kRadius;
  for (qint64 id = 5001; id <= 5000 + kWritten; ++id)
    m_textMessages->insertTextMessage(makeTextMessage(id, kAlice, kRoom));
  m_attachments->clear();
  EXPECT_LE(readUpwards(m_attachments.get(), 5000 + kWritten, 5001), int(kWritten / kRadius) + 1)
      << "written into the held chart";
  // One taken away is nobody's neighbour any more, and has none.
  m_textMessages->deleteTextMessageByTextMessageId(49);
  EXPECT_FALSE(m_textMessages->heldHistoryNeighbours(48).contains(49));
  EXPECT_TRUE(m_textMessages->heldHistoryNeighbours(49).isEmpty());
  EXPECT_TRUE(m_textMessages->heldHistoryNeighbours(50).contains(51));

  // Taken from the snapshot of another cache, as a profile opened again starts.
  const QByteArray snapshot = m_textMessages->toByteArray();
  TextMessageCache restored(m_countingTextMessages.get(), m_storageCache.get());
  ASSERT_TRUE(restored.fromByteArray(snapshot));
  AttachmentCache restoredAttachments(m_countingAttachments.get());
  restoredAttachments.setTextMessageNeighbourSource(
      [&restored](qint64 textMessageId) { return restored.heldHistoryNeighbours(textMessageId); });
  EXPECT_LE(readUpwards(&restoredAttachments, kCount, 1), perNeighbourhood) << "from the snapshot";

  // Memory emptied: no chart, no neighbours, one read each.
  m_textMessages->clear();
  EXPECT_TRUE(m_textMessages->heldHistoryNeighbours(kCount).isEmpty());
}

// The attachments of a few messages asked at once: what memory indexes is not read again, the rest
// is read in one query and remembered, the messages without any too.
TEST_F(HistoryNeighbourReadsTest, AttachmentsOfSeveralMessagesReadTheUnindexedOnesOnce) {
  m_attachments->selectAttachmentsByTextMessageId(10);
  m_countingAttachments->resetCalls();
  const FlatSet<qint64> asked = {9, 10, 20, 21, 2001};
  EXPECT_EQ(describe(m_attachments->selectAttachmentsByTextMessageIds(asked)),
            describe(databaseAttachments()->selectAttachmentsByTextMessageIds(asked)));
  EXPECT_EQ(m_countingAttachments->calls("selectAttachmentsByTextMessageIds"), 1);
  for (const qint64 id : asked)
    m_attachments->selectAttachmentsByTextMessageId(id);
  EXPECT_EQ(attachmentReads(), 1);
}

// The caches of a whole profile against a storage opened afresh on the same file after every step
// of a seeded random sequence of message and attachment writes, reads of some messages, charts
// coming into memory and memory being emptied.
class HistoryNeighbourReadsShuffleTest : public MessageCacheFixture, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Commits the batch of the step, so that another connection sees it.
  void commit() {
    for (int turn = 0; turn < 100 && m_database->database()->isInTransaction(); ++turn)
      QCoreApplication::processEvents();
    ASSERT_FALSE(m_database->database()->isInTransaction());
  }

  // Everything the cache answers about these messages and attachments, as the fresh storage does.
  void expectAgrees(Storage* fresh, const QList<qint64>& textMessageIds, qint64 lastAttachmentId) {
    Storage* cached = m_storageCache.get();
    for (const qint64 id : textMessageIds) {
      SCOPED_TRACE(QStringLiteral("text message %1").arg(id).toStdString());
      EXPECT_EQ(describe(cached->textMessageDao()->findTextMessageByTextMessageId(id)),
                describe(fresh->textMessageDao()->findTextMessageByTextMessageId(id)));
      EXPECT_EQ(describe(cached->attachmentDao()->selectAttachmentsByTextMessageId(id)),
                describe(fresh->attachmentDao()->selectAttachmentsByTextMessageId(id)));
    }
    const FlatSet<qint64> some(textMessageIds.mid(0, 7));
    EXPECT_EQ(describe(cached->attachmentDao()->selectAttachmentsByTextMessageIds(some)),
              describe(fresh->attachmentDao()->selectAttachmentsByTextMessageIds(some)));
    FlatSet<qint64> attachmentIds;
    for (qint64 id = 1; id <= lastAttachmentId; ++id)
      attachmentIds.insert(id);
    EXPECT_EQ(describe(cached->attachmentDao()->selectAttachmentsByAttachmentIds(attachmentIds)),
              describe(fresh->attachmentDao()->selectAttachmentsByAttachmentIds(attachmentIds)));
  }
};

TEST_P(HistoryNeighbourReadsShuffleTest, EveryAnswerIsTheFreshStoragesAfterEveryStep) {
  QRandomGenerator random(GetParam());
  Storage* cached = m_storageCache.get();
  const QList<qint64> rooms = {10, 11, 12};
  std::map<qint64, qint64> roomOfMessage;       // every message stored
  std::map<qint64, qint64> messageOfAttachment;  // every attachment stored
  qint64 nextTextMessageId = 1;
  qint64 nextAttachmentId = 1;
  qint64 clock = 50'000;
  const auto anyOf = [&random](const auto& map) {
    auto it = map.begin();
    std::advance(it, random.bounded(int(map.size())));
    return it->first;
  };
  const auto storeMessage = [&] {
    const qint64 roomId = rooms.at(random.bounded(3));
    qint64 parent = 0;
    if (random.bounded(5) == 0 && !roomOfMessage.empty()) {
      const qint64 candidate = anyOf(roomOfMessage);
      if (roomOfMessage.at(candidate) == roomId)
        parent = candidate;
    }
    const qint64 id = nextTextMessageId++;
    cached->textMessageDao()->insertTextMessage(makeTextMessage(id, kAlice, roomId, parent));
    roomOfMessage[id] = roomId;
  };
  for (int i = 0; i < 60; ++i)
    storeMessage();
  commit();
  for (int step = 0; step < 160; ++step) {
    const int action = random.bounded(16);
    if (action == 0) {
      storeMessage();
    } else if (action == 1) {
      const TextMessage before = cached->textMessageDao()->findTextMessageByTextMessageId(anyOf(roomOfMessage));
      TextMessage changed = before;
      changed.setText(QStringLiteral("changed at %1").arg(++clock));
      cached->textMessageDao()->updateTextMessage(changed);
    } else if (action == 2) {
      // A message goes with its attachments, as the engine deletes them.
      const qint64 id = anyOf(roomOfMessage);
      for (auto it = messageOfAttachment.begin(); it != messageOfAttachment.end();) {
        if (it->second != id) {
          ++it;
          continue;
        }
        cached->attachmentDao()->deleteAttachmentByAttachmentId(it->first);
        it = messageOfAttachment.erase(it);
      }
      cached->textMessageDao()->deleteTextMessageByTextMessageId(id);
      roomOfMessage.erase(id);
    } else if (action <= 5) {
      const qint64 textMessageId = anyOf(roomOfMessage);
      cached->attachmentDao()->insertAttachment(
          makeAttachment(nextAttachmentId, textMessageId, roomOfMessage.at(textMessageId), ++clock));
      messageOfAttachment[nextAttachmentId++] = textMessageId;
    } else if (action == 6 && !messageOfAttachment.empty()) {
      const qint64 id = anyOf(messageOfAttachment);
      const Attachment before = cached->attachmentDao()->findAttachmentByAttachmentId(id);
      cached->attachmentDao()->updateAttachment(
          Attachment(id, before.textMessageId(), before.roomId(), AttachmentState::UploadFromClientToServerFailed,
                     before.fileName() + "~", before.fileSize() + 1, before.fileChecksum(), before.properties(),
                     before.createdUtcMillis(), ++clock));
    } else if (action == 7 && !messageOfAttachment.empty()) {
      // A move to another message, maybe of another room, maybe leaving the first without any.
      const qint64 id = anyOf(messageOfAttachment);
      const qint64 textMessageId = anyOf(roomOfMessage);
      cached->attachmentDao()->updateAttachment(
          makeAttachment(id, textMessageId, roomOfMessage.at(textMessageId), ++clock));
      messageOfAttachment[id] = textMessageId;
    } else if (action == 8 && !messageOfAttachment.empty()) {
      const qint64 id = anyOf(messageOfAttachment);
      cached->attachmentDao()->deleteAttachmentByAttachmentId(id);
      messageOfAttachment.erase(id);
    } else if (action == 9 && !messageOfAttachment.empty()) {
      const qint64 textMessageId = messageOfAttachment.at(anyOf(messageOfAttachment));
      cached->attachmentDao()->deleteAttachmentsByTextMessageId(textMessageId);
      std::erase_if(messageOfAttachment, [textMessageId](const auto& entry) { return entry.second == textMessageId; });
    } else if (action == 10) {
      cached->textMessageDao()->discussionChartByRoomId(rooms.at(random.bounded(3)));
    } else if (action == 11 && random.bounded(4) == 0) {
      cached->clearCache();
    } else {
      // Reads of a few messages, so that the next writes meet neighbourhoods that are partly held.
      for (int i = 0; i < 5; ++i) {
        const qint64 id = anyOf(roomOfMessage);
        cached->textMessageDao()->findTextMessageByTextMessageId(id);
        cached->attachmentDao()->selectAttachmentsByTextMessageId(id);
      }
    }
    commit();
    // Some messages and attachments in a random order, ids that were deleted or never stored
    // among them; all of them now and then.
    QList<qint64> ids;
    for (qint64 id = 1; id <= nextTextMessageId; ++id)
      ids.append(id);
    std::shuffle(ids.begin(), ids.end(), random);
    if (step % 20 != 19)
      ids = ids.mid(0, 12);
    StorageImpl fresh(m_database->databaseFilePathName(), nullptr);
    expectAgrees(&fresh, ids, nextAttachmentId);
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HistoryNeighbourReadsShuffleTest, ::testing::Values(1u, 777u, 20261220u));

}  // namespace history_neighbour_reads_test
