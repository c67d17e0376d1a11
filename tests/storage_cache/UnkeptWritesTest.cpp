// The storage cache over a database that cannot keep what is written, on a real file: its own page
// limit reached (as a full disk, refusing each write), or a batch lost at its commit (no room for
// the log). What arrived is answered from memory all the same and the failure told, what the
// user's reading writes meanwhile stays in memory, and once there is room again memory writes it
// into the file.
#include <gtest/gtest.h>

#include <QList>

#include <memory>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/DiscussionChart.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageSet.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage/LocalDataItemDao.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/StorageCache.h"
#include "support/FileSizeLimit.h"
#include "support/SqlStatementCounter.h"

namespace unkept_writes_test {

constexpr qint64 kRoomId = 10;
constexpr qint64 kFirstArriving = 2;
constexpr qint64 kArriving = 40;

class UnkeptWritesTest : public StorageCacheFixture {
 protected:
  void SetUp() override {
    StorageCacheFixture::SetUp();
    m_database.reset();
    m_wrapped = new StorageImpl(m_path, nullptr);
    m_cache.reset(StorageCache::createImpl(m_wrapped, nullptr));
    m_cache->setDataLayerExceptionHandler([this](const DataLayerException& exception) { m_told.append(exception); });
    m_cache->userDao()->insertOrReplaceUser(makeUser(1, QStringLiteral("bob")));
    m_cache->roomDao()->insertOrReplaceRoom(makeRoom(kRoomId));
    m_cache->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, kRoomId));
    m_cache->textMessageDao()->insertTextMessage(arriving(1));
    commit(m_wrapped);
  }

  void TearDown() override {
    m_cache.reset();
    StorageCacheFixture::TearDown();
  }

  static TextMessage arriving(qint64 textMessageId) {
    const QString text = QStringLiteral("arriving %1 ").arg(textMessageId).repeated(40);
    return makeTextMessage(textMessageId, 1, kRoomId, 0, text);
  }

  static QList<TextMessage> arrivingBurst() {
    QList<TextMessage> burst;
    for (qint64 id = kFirstArriving; id < kFirstArriving + kArriving; ++id) burst.append(arriving(id));
    return burst;
  }

  void fillTheDatabase() const {
    const qint64 pages = queryInt64(m_wrapped, QStringLiteral("PRAGMA page_count"));
    execSql(m_wrapped, QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
  }

  void giveRoomAgain() const { execSql(m_wrapped, QStringLiteral("PRAGMA max_page_count = 1073741823")); }

  qint64 storedMessages() const { return queryInt64(m_wrapped, QStringLiteral("SELECT COUNT(*) FROM TEXT_MESSAGE")); }

  // Every message of the burst, as the cache answers for it and as the room's chart lists it.
  void expectTheBurstAnswered(const char* label) {
    TextMessageDao* messages = m_cache->textMessageDao();
    const DiscussionChart chart = messages->discussionChartByRoomId(kRoomId);
    FlatSet<qint64> ids;
    for (const TextMessage& textMessage : arrivingBurst()) {
      EXPECT_EQ(messages->findTextMessageByTextMessageId(textMessage.textMessageId()), textMessage) << label;
      EXPECT_TRUE(chart.topLevelTextMessageIds().contains(textMessage.textMessageId())) << label;
      ids.insert(textMessage.textMessageId());
    }
    EXPECT_EQ(messages->selectTextMessagesByTextMessageIds(ids).size(), kArriving) << label;
  }

  // Each write refused for want of room, and those that then refer to a row the disk did not keep.
  bool isToldAsAFullDisk() {
    if (!QTest::qWaitFor([this] { return !m_told.isEmpty(); }, 5000)) return false;
    for (const DataLayerException& exception : m_told) {
      if (!exception.isDiskFull() && !exception.isConstraintFailure()) return false;
    }
    return m_told.first().isDiskFull();
  }

  StorageImpl* m_wrapped = nullptr;
  std::unique_ptr<StorageCache> m_cache;
  QList<DataLayerException> m_told;
};

TEST_F(UnkeptWritesTest, WritesTheDatabaseRefusesForWantOfRoomAreAnsweredFromMemoryAndWrittenOnceThereIsRoom) {
  // The room's history shows: its chart is held.
  m_cache->textMessageDao()->discussionChartByRoomId(kRoomId);
  fillTheDatabase();
  m_cache->textMessageDao()->insertTextMessages(arrivingBurst());
  const Attachment attachment(100, kFirstArriving, kRoomId, AttachmentState::ReadyForDownloadFromServerToClient,
                              QStringLiteral("minutes.txt"), 1234, QByteArray(20, 'c'), AttachmentProperties(false),
                              8000, 9000);
  m_cache->attachmentDao()->insertAttachment(attachment);
  const AttachmentDownloadTask download(100, m_dir.filePath(QStringLiteral("minutes.txt")),
                                        AttachmentDownloadTaskState::Active);
  m_cache->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(download);
  commit(m_wrapped);

  ASSERT_EQ(storedMessages(), 1) << "the page limit did not bite";
  EXPECT_TRUE(isToldAsAFullDisk());
  expectTheBurstAnswered("while full");
  EXPECT_EQ(m_cache->attachmentDao()->findAttachmentByAttachmentId(100), attachment);
  EXPECT_EQ(m_cache->attachmentDao()->selectAttachmentsByTextMessageId(kFirstArriving).attachments(),
            QList<Attachment>{attachment});
  EXPECT_EQ(m_cache->attachmentDownloadTaskDao()->findAttachmentDownloadTaskByAttachmentId(100), download);
  // What memory keeps exists, so that the same messages fetched again are not new ones.
  FlatSet<qint64> burstIds;
  for (const TextMessage& textMessage : arrivingBurst()) burstIds.insert(textMessage.textMessageId());
  EXPECT_EQ(m_cache->textMessageDao()->selectExistingTextMessageIds(burstIds), burstIds);
  // A change of what only memory holds is followed there.
  TextMessage edited = arriving(kFirstArriving + 1);
  edited.setText(QStringLiteral("edited"));
  m_cache->textMessageDao()->updateTextMessage(edited);
  EXPECT_EQ(m_cache->textMessageDao()->findTextMessageByTextMessageId(edited.textMessageId()).text(), "edited");

  giveRoomAgain();
  m_cache->writeWhatMemoryKept();
  m_cache->clearCache();
  commit(m_wrapped);
  EXPECT_EQ(storedMessages(), 1 + kArriving);
  EXPECT_EQ(m_wrapped->attachmentDao()->findAttachmentByAttachmentId(100), attachment);
  EXPECT_EQ(m_wrapped->attachmentDownloadTaskDao()->findAttachmentDownloadTaskByAttachmentId(100), download);
  EXPECT_EQ(m_wrapped->textMessageDao()->findTextMessageByTextMessageId(edited.textMessageId()).text(), "edited");
}

// A save of the cache while memory holds what the disk refused (on quit, at the session manager's
// request) stores no snapshot in the file, also once there is room again: its summaries count
// messages the file lacks, and the next start would take those rooms for complete. Once memory is
// written out, a save stores one again.
TEST_F(UnkeptWritesTest, NoSnapshotIsSavedWhileMemoryHoldsWhatTheDiskRefused) {
  m_cache->textMessageDao()->discussionChartByRoomId(kRoomId);
  fillTheDatabase();
  m_cache->textMessageDao()->insertTextMessages(arrivingBurst());
  commit(m_wrapped);
  ASSERT_TRUE(isToldAsAFullDisk());
  const auto snapshots = [this] {
    return queryInt64(m_wrapped, QStringLiteral("SELECT COUNT(*) FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = %1")
                                     .arg(int(LocalDataItemDataType::StorageCache)));
  };

  // Room comes back before memory is written out: a save now could be committed.
  giveRoomAgain();
  m_cache->saveCache();
  commit(m_wrapped);
  EXPECT_EQ(snapshots(), 0);
  EXPECT_EQ(storedMessages(), 1);

  m_cache->writeWhatMemoryKept();
  m_cache->clearCache();
  m_cache->saveCache();
  commit(m_wrapped);
  EXPECT_EQ(storedMessages(), 1 + kArriving);
  EXPECT_EQ(snapshots(), 1);
}

// A batch whose commit finds no room for the log is rolled back: what it wrote was read back from
// the open batch while it lasted, and memory answers for it afterwards.
TEST_F(UnkeptWritesTest, TheWritesOfABatchLostAtItsCommitAreAnsweredFromMemory) {
  m_cache->textMessageDao()->insertTextMessages(arrivingBurst());
  {
    test_support::FileSizeLimit fullDisk(0);
    commit(m_wrapped);
  }
  ASSERT_EQ(storedMessages(), 1) << "the batch was kept";
  // The room's chart read from the file only now.
  expectTheBurstAnswered("after the lost batch");

  m_cache->writeWhatMemoryKept();
  m_cache->clearCache();
  commit(m_wrapped);
  EXPECT_EQ(storedMessages(), 1 + kArriving);
  expectTheBurstAnswered("from the file");
}

// While the full disk lasts, what the user's reading writes stays in memory, and nothing of it goes
// to the database, where each write would fail at its commit and be told once more: the read marks
// of a stored message and of one memory holds, what the server sends of them afterwards, and the
// outbox of marks to send, with its deletions. Once there is room the outbox goes into the file.
TEST_F(UnkeptWritesTest, WhileTheFullDiskLastsReadingWritesNothingAndIsAnsweredFromMemory) {
  fillTheDatabase();
  m_cache->textMessageDao()->insertTextMessages(arrivingBurst());
  commit(m_wrapped);
  ASSERT_EQ(storedMessages(), 1) << "the page limit did not bite";
  constexpr qint64 kReader = 1;
  constexpr qint64 kReadAt = 5000;
  TextMessageDao* messages = m_cache->textMessageDao();
  LocalDataItemDao* outbox = m_cache->localDataItemDao();
  const LocalDataItemDataType readMarks(LocalDataItemDataType::TextMessagesReadTimestamps);
  const auto batchOf = [&](qint64 textMessageId) {
    LocalDataItem item(outbox->nextLocalDataItemId(), readMarks, QByteArray());
    item.setDataAsTextMessagesReadTimestamps({{textMessageId, kReadAt}});
    return item;
  };
  // The batch of an earlier reading, stored while there was room.
  giveRoomAgain();
  LocalDataItem stored(m_wrapped->localDataItemDao()->nextLocalDataItemId(), readMarks, QByteArray());
  stored.setDataAsTextMessagesReadTimestamps({{1, kReadAt - 1}});
  m_wrapped->localDataItemDao()->insertOrReplaceLocalDataItem(stored);
  commit(m_wrapped);
  fillTheDatabase();
  SqlStatementCounter updates(m_wrapped->database(), "UPDATE");
  SqlStatementCounter inserts(m_wrapped->database(), "INSERT");
  SqlStatementCounter deletes(m_wrapped->database(), "DELETE");

  const FlatSet<qint64> read({1, kFirstArriving});
  messages->setTextMessageReadTimestampsByTextMessageIds(read, kReader, kReadAt);
  for (const qint64 id : read) {
    EXPECT_TRUE(messages->findTextMessageByTextMessageId(id).properties().textMessageReadTimestamps().contains(kReader))
        << id;
  }
  // The room's latest message as its entry in the room list shows it: the last that arrived.
  EXPECT_EQ(messages->lastTopLevelTextMessageInRoom(kRoomId).textMessageId(), kFirstArriving + kArriving - 1);
  const LocalDataItem waiting = batchOf(kFirstArriving);
  outbox->insertOrReplaceLocalDataItem(waiting);
  EXPECT_GT(waiting.localDataItemId(), stored.localDataItemId());
  EXPECT_EQ(outbox->selectLocalDataItemsByDataType(readMarks, -1), (LocalDataItemList{stored, waiting}));
  // The stored batch answered: it goes, and stays gone.
  outbox->deleteLocalDataItemByLocalDataItemId(stored.localDataItemId());
  EXPECT_EQ(outbox->selectLocalDataItemsByDataType(readMarks, 1), LocalDataItemList{waiting});
  EXPECT_TRUE(outbox->findLocalDataItemByLocalDataItemId(stored.localDataItemId()).isNull());
  // The server's echo of the stored message's mark, with an edit of its author: what memory answers.
  TextMessage edited = messages->findTextMessageByTextMessageId(1);
  edited.setText(QStringLiteral("edited after the reading"));
  edited.setLastModifiedUtcMillis(edited.lastModifiedUtcMillis() + 1);
  messages->updateTextMessage(edited);
  EXPECT_EQ(messages->findTextMessageByTextMessageId(1), edited);
  commit(m_wrapped);
  EXPECT_EQ(updates.count() + inserts.count() + deletes.count(), 0)
      << updates.count() << " updates, " << inserts.count() << " inserts, " << deletes.count() << " deletes";

  giveRoomAgain();
  m_cache->writeWhatMemoryKept();
  m_cache->clearCache();
  commit(m_wrapped);
  const LocalDataItemList kept = m_wrapped->localDataItemDao()->selectLocalDataItemsByDataType(readMarks, -1);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(kept.first().dataAsTextMessagesReadTimestamps(), waiting.dataAsTextMessagesReadTimestamps());
}

// A write that fails for another reason is no full disk: it is the caller's, as before.
TEST_F(UnkeptWritesTest, AWriteRefusedForAnotherReasonIsThrownAndNotKept) {
  const TextMessage inNoRoom = makeTextMessage(kFirstArriving, 1, kRoomId + 1);
  EXPECT_THROW(m_cache->textMessageDao()->insertTextMessages({inNoRoom}), DataLayerException);
  EXPECT_TRUE(m_cache->textMessageDao()->findTextMessageByTextMessageId(kFirstArriving).isNull());
  commit(m_wrapped);
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(m_told.isEmpty());
}

}  // namespace unkept_writes_test
