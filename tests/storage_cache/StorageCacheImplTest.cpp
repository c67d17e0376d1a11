/*
 * Runs the storage cache over a real database file and checks what lies between the two: the
 * snapshot's byte layout, its refusal when damaged, when it is saved and removed, and whether
 * writes reach the file. A typical test opens the cache, fills it, asks for summaries so that
 * there is something to save, and then closes it. What closing left behind is read through a plain
 * database storage or by opening the cache again. Opening consumes the saved snapshot and a later
 * write drops it, so the order of opening, asking, saving and writing decides what a test sees.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtEndian>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "core/serialization/ArgList.h"
#include "model_types/DiscussionChart.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemList.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/LocalDataItemDao.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/StorageCache.h"
#include "storage_cache/impl/StorageCacheImpl.h"
#include "support/LogCapture.h"

using storage_cache_impl::StorageCacheImpl;

namespace {


// Builds a snapshot by hand from its three arguments. The checksum is passed in, not computed, so
// that a test can pair a payload with a wrong one, or give a bad version a right one and be sure
// that the version alone is refused.
QByteArray snapshotBytes(short version, const QByteArray& payload, const QByteArray& checksum) {
  ArgList args;
  args.appendInt16(version);
  args.appendByteArray(payload);
  args.appendByteArray(checksum);
  return args.data();
}

QByteArray sha1(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// The cache owns its database storage, as in the client; the fixture keeps a pointer to it for
// commits and for looking at the file.
class StorageCacheImplTest : public StorageCacheFixture {
 protected:
  void SetUp() override {
    StorageCacheFixture::SetUp();
    // The base has built its own storage on the same path; it has to be closed before a cache
    // opens that file.
    m_database.reset();  // each test opens the file through the cache
  }
  void TearDown() override {
    // Deleting the cache still writes to the file, so it happens here, while the temporary folder
    // exists.
    m_cache.reset();
    StorageCacheFixture::TearDown();
  }

  StorageCacheImpl* openCache() {
    // The old cache must go first: the reset below evaluates its argument before deleting what it
    // held, so the new storage would otherwise open the file before the old cache had saved its
    // snapshot.
    m_cache.reset();
    m_wrapped = new StorageImpl(m_path, nullptr);
    m_cache.reset(static_cast<StorageCacheImpl*>(StorageCache::createImpl(m_wrapped, nullptr)));
    return m_cache.get();
  }
  // Deletes the cache, which saves its snapshot and commits the last batch.
  void closeCache() {
    m_cache.reset();
    // The storage was a child of the cache and died with it, so the pointer is cleared here.
    m_wrapped = nullptr;
  }
  StorageCacheImpl* cache() const { return m_cache.get(); }
  StorageImpl* wrapped() const { return m_wrapped; }

  // With the cache closed: the file's snapshot rows become these, in ascending id order.
  void replaceSnapshotRows(const QList<QByteArray>& rows) {
    // This storage is local and closes on return, so the rows are in the file before a test opens
    // a cache on it.
    StorageImpl file(m_path, nullptr);
    LocalDataItemDao* items = file.localDataItemDao();
    items->deleteLocalDataItemsByDataType(kSnapshotType);
    for (const QByteArray& row : rows)
      items->insertOrReplaceLocalDataItem(LocalDataItem(items->nextLocalDataItemId(), kSnapshotType, row));
  }

  LocalDataItemList snapshotRows() const {
    // Asks the wrapped storage and not the cache, so it shows the table's rows, including those of
    // a batch that is still uncommitted.
    return m_wrapped->localDataItemDao()->selectLocalDataItemsByDataType(kSnapshotType, -1);
  }

  // Users 1 to 3, rooms 10 and 20; 1 and 2 in room 10, 3 in room 20; messages in both rooms,
  // among them a discussion under message 100.
  void fillThroughTheCache() {
    // Users and rooms come first because memberships and messages refer to them, and message 100
    // comes before its reply 101. Room 10 ends with three messages and room 20 with one.
    StorageCache* storage = cache();
    for (qint64 userId = 1; userId <= 3; ++userId)
      storage->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
    storage->roomDao()->insertOrReplaceRoom(makeRoom(10));
    storage->roomDao()->insertOrReplaceRoom(makeRoom(20));
    storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 10));
    storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(2, 10));
    storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(3, 20));
    storage->textMessageDao()->insertTextMessage(makeTextMessage(100, 2, 10));
    storage->textMessageDao()->insertTextMessage(makeTextMessage(101, 2, 10, 100));
    storage->textMessageDao()->insertTextMessage(makeTextMessage(102, 1, 10));
    storage->textMessageDao()->insertTextMessage(makeTextMessage(200, 3, 20));
  }

  // Asks what the snapshot keeps, so that the text message cache holds something to save.
  void askForSummaries() {
    // The answers are thrown away; the calls matter only because the cache keeps what it had to
    // work out.
    cache()->textMessageDao()->unreadTextMessagesSummaryByUserId(1);
    cache()->textMessageDao()->discussionChartByRoomId(10);
    cache()->textMessageDao()->textMessageSummaryChecksum(10, 2);
  }

  std::unique_ptr<StorageCacheImpl> m_cache;
  StorageImpl* m_wrapped = nullptr;
};

TEST_F(StorageCacheImplTest, AccessorsReturnTheCachesAndTheWrappedStoragesOwnObjects) {
  openCache();
  EXPECT_EQ(cache()->userDao(), cache()->userDao());
  EXPECT_NE(static_cast<void*>(cache()->userDao()), static_cast<void*>(wrapped()->userDao()));
  EXPECT_NE(static_cast<void*>(cache()->textMessageDao()), static_cast<void*>(wrapped()->textMessageDao()));
  EXPECT_EQ(cache()->userSessionSnapshotDao(), wrapped()->userSessionSnapshotDao());
  EXPECT_EQ(cache()->databaseFilePathName(), m_path);
  // The cache is the parent of the storage it wraps, which is why deleting the cache is enough to
  // close the file.
  EXPECT_EQ(wrapped()->parent(), cache());
}

TEST_F(StorageCacheImplTest, DebugTextNamesTheTenCachesInOrder) {
  openCache();
  const QString text = cache()->toString();
  // Five caches are pinned by the start of the text and two by its end; the loop below looks for
  // the other three by name, wherever they stand between.
  EXPECT_TRUE(text.startsWith("StorageCacheImpl[UserCache[0], UserPictureCache[0], RoomCache[], "
                              "UserToRoomRelationCache[], TextMessageCache["))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("LocalDataItemCache[Empty], ServerPropertyCache[m_hash.size()=0]]")) << text.toStdString();
  for (const char* name : {"AttachmentCache", "AttachmentUploadTaskCache", "AttachmentDownloadTaskCache"})
    EXPECT_TRUE(text.contains(name)) << name;
}

TEST_F(StorageCacheImplTest, SnapshotHasTheDocumentedLayout) {
  openCache();
  fillThroughTheCache();
  askForSummaries();
  const QByteArray bytes = cache()->toByteArray();
  // The fixed parts take 4 + 4 + 5 + 20 = 33 bytes, so a shorter result has no complete frame, and
  // reading the length at offset 4 could run past its end.
  ASSERT_GE(bytes.size(), 33);
  const qint32 payloadLength = qFromLittleEndian<qint32>(bytes.constData() + 4);
  ASSERT_EQ(bytes.size(), 33 + payloadLength);
  EXPECT_EQ(bytes.left(4), QByteArray::fromHex("04010018"));
  const QByteArray payloadBytes = bytes.mid(8, payloadLength);
  // The 14 is hexadecimal for 20, the length of the SHA-1 that follows, stored in little-endian
  // order like the payload's length.
  EXPECT_EQ(bytes.mid(8 + payloadLength, 5), QByteArray::fromHex("1814000000"));
  EXPECT_EQ(bytes.right(20), sha1(payloadBytes));
  EXPECT_EQ(StorageCacheImpl::checksum({payloadBytes}), sha1(payloadBytes));
  // The pieces of the list are hashed as one run of bytes, so where a payload is split does not
  // change its checksum.
  EXPECT_EQ(StorageCacheImpl::checksum({"ab", "c"}), sha1("abc"));
}

// Every malformed snapshot is refused with its log line and leaves every cache empty.
TEST_F(StorageCacheImplTest, BadSnapshotBytesAreRefusedAndLeaveTheCachesEmpty) {
  openCache();
  const QString emptyText = cache()->toString();
  fillThroughTheCache();
  askForSummaries();
  const QByteArray good = cache()->toByteArray();
  // Cuts the payload out of the frame: 8 bytes stand before it and 25 after it, 33 together.
  const QByteArray payload = good.mid(8, good.size() - 33);
  QByteArray flipped = good;
  // One bit changes in the middle of the payload while the lengths stay right, so the bytes still
  // parse and only the checksum can tell.
  flipped[8 + payload.size() / 2] = char(flipped[8 + payload.size() / 2] ^ 0x01);

  struct Case {
    const char* name;
    QByteArray bytes;
    QString logged;
  };
  // Most rows name the exact line logged. The last one has a matching version and checksum, so it
  // gets as far as the text message cache; its log text is left open, and only the refusal and the
  // empty caches are checked.
  QList<Case> cases = {
      {"empty", QByteArray(), "Cannot read qint16 by index 0"},
      {"not an argument list", QByteArray("\xee\x01\x02", 3), "Cannot create ArgList from QByteArray"},
      {"wrong version", snapshotBytes(2, payload, sha1(payload)), "Wrong serialization version: 2 , 1 expected"},
      {"version of another type", QByteArray::fromHex("0201") + good.mid(3), "Cannot read qint16 by index 0"},
      {"checksum missing", good.left(8 + payload.size()), "Cannot read QByteArray by index 2"},
      {"one flipped payload byte", flipped, "Checksum mismatch"},
      {"short checksum", snapshotBytes(1, payload, sha1(payload).left(19)), "Checksum mismatch"},
      {"payload the text message cache rejects", snapshotBytes(1, "garbage", sha1("garbage")), ""},
  };
  // The cuts fall inside the version, inside the payload's length, four bytes past the start of
  // the payload and one byte before the end. Which reader gives up first varies, so only the
  // beginning of the message is expected.
  for (int length : {1, 3, 7, 12, int(good.size()) - 1})
    cases.append({"truncated", good.left(length), "Cannot"});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + QString::number(c.bytes.size()).toStdString());
    // Fills the text message cache again before each case. Without this the caches would already
    // be empty from the previous refusal, and the comparison with the empty text would prove
    // nothing.
    askForSummaries();
    LogCapture log;
    EXPECT_FALSE(cache()->fromByteArray(c.bytes));
    // Whole lines where the text is known whole: a reader's text comes alone, not in quotes.
    if (c.logged == "Cannot") {
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.logged)) << log.messages().join("\n").toStdString();
    } else if (!c.logged.isEmpty()) {
      EXPECT_TRUE(log.messages(QtCriticalMsg).contains(c.logged)) << log.messages().join("\n").toStdString();
    }
    EXPECT_EQ(cache()->toString(), emptyText);
  }

  // A fresh capture, since the refusals above have logged errors. The last refusal left the caches
  // empty, so equal bytes afterwards can only come from loading the good snapshot.
  LogCapture log;
  EXPECT_TRUE(cache()->fromByteArray(good));
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty());
  EXPECT_EQ(cache()->toByteArray(), good);
}

TEST_F(StorageCacheImplTest, DeletingTheCacheSavesTheSnapshotAndTheNextStartConsumesIt) {
  openCache();
  fillThroughTheCache();
  askForSummaries();
  const QByteArray saved = cache()->toByteArray();
  // This summary was already asked for above, so reading it again adds nothing to the cache, and
  // closing writes the same bytes as were just taken.
  const UnreadTextMessagesSummary unread = cache()->textMessageDao()->unreadTextMessagesSummaryByUserId(1);
  closeCache();

  {
    // A plain storage is used to look, because opening a cache would remove the row. The block
    // closes it before the cache opens the file again.
    StorageImpl file(m_path, nullptr);
    const LocalDataItemList rows = file.localDataItemDao()->selectLocalDataItemsByDataType(kSnapshotType, -1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).data(), saved);
  }

  LogCapture log;
  openCache();
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty()) << log.messages().join("\n").toStdString();
  EXPECT_TRUE(snapshotRows().isEmpty());
  EXPECT_EQ(cache()->toByteArray(), saved);  // loaded, not recomputed: nothing was asked yet
  EXPECT_EQ(cache()->textMessageDao()->unreadTextMessagesSummaryByUserId(1), unread);
  // The value that came back from the snapshot is also compared with a fresh answer from the
  // table, so a snapshot that is faithful but out of date would fail here.
  EXPECT_EQ(unread, wrapped()->textMessageDao()->unreadTextMessagesSummaryByUserId(1));
}

// Nothing waits for the batch commit: deleting the cache must get every write into the file.
TEST_F(StorageCacheImplTest, EveryChangeThroughTheCacheReachesTheFile) {
  openCache();
  fillThroughTheCache();
  StorageCache* storage = cache();
  storage->userDao()->insertOrReplaceUser(makeUser(2, "bob-renamed", true));
  storage->roomDao()->insertOrReplaceRoom(makeRoom(20, "renamed"));
  storage->roomDao()->insertOrReplaceRoom(makeRoom(30));
  storage->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(3, 20);
  storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(3, 30, true));
  storage->textMessageDao()->updateTextMessage(makeTextMessage(102, 1, 10, 0, "edited"));
  storage->textMessageDao()->deleteTextMessageByTextMessageId(200);
  storage->textMessageDao()->setTextMessageReadTimestampsByTextMessageIds({100}, 1, 9000);
  // User 3 has left room 20 but joined room 30, so the delete is refused. The writes before it
  // must still reach the file.
  EXPECT_THROW(storage->userDao()->deleteUserByUserId(3), DataLayerException);  // still a member
  const UserSet users = storage->userDao()->selectAllUsers();
  const RoomSet rooms = storage->roomDao()->selectAllRooms();
  const UserToRoomRelationSet memberships = storage->userToRoomRelationDao()->selectAllUserToRoomRelations();
  const TextMessageSet messages = storage->textMessageDao()->selectTextMessagesByTextMessageIds({100, 101, 102, 200});
  // Message 200 was deleted above, so four ids give three messages.
  ASSERT_EQ(messages.size(), 3);
  closeCache();

  StorageImpl file(m_path, nullptr);
  EXPECT_EQ(file.userDao()->selectAllUsers(), users);
  EXPECT_EQ(file.roomDao()->selectAllRooms(), rooms);
  EXPECT_EQ(file.userToRoomRelationDao()->selectAllUserToRoomRelations(), memberships);
  EXPECT_EQ(file.textMessageDao()->selectTextMessagesByTextMessageIds({100, 101, 102, 200}), messages);
  EXPECT_EQ(file.textMessageDao()->findTextMessageByTextMessageId(102).text(), "edited");
  EXPECT_TRUE(file.textMessageDao()->findTextMessageByTextMessageId(100).properties().textMessageReadTimestamps().contains(1));
  // A snapshot is saved on closing even though this test asked for no summaries.
  EXPECT_EQ(file.localDataItemDao()->selectLocalDataItemsByDataType(kSnapshotType, -1).size(), 1);
}

TEST_F(StorageCacheImplTest, OnlyTheNewestOfSeveralSnapshotRowsIsReadAndAllAreDeleted) {
  openCache();
  fillThroughTheCache();
  askForSummaries();
  const QByteArray newest = cache()->toByteArray();
  closeCache();
  // The damaged row gets the lower id and is therefore the older one. Reading it would log an
  // error, so the empty log below shows that it was skipped.
  replaceSnapshotRows({"damaged, but never read", newest});

  LogCapture log;
  openCache();
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty()) << log.messages().join("\n").toStdString();
  EXPECT_TRUE(snapshotRows().isEmpty());
  EXPECT_EQ(cache()->toByteArray(), newest);
}

// A damaged snapshot is logged and ignored; a missing one is not worth a line.
TEST_F(StorageCacheImplTest, DamagedSnapshotRowIsLoggedDeletedAndIgnored) {
  openCache();
  const QString emptyText = cache()->toString();
  const QByteArray emptySnapshot = cache()->toByteArray();
  closeCache();
  const QByteArray payload("some payload");
  // The checksum fits the payload, which leaves the version as the only reason for refusal.
  replaceSnapshotRows({snapshotBytes(2, payload, sha1(payload))});
  {
    LogCapture log;
    openCache();
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong serialization version: 2 , 1 expected"));
    // Two lines are expected: the reader's reason, checked above, and this one, which names the
    // consequence for the start.
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't deserialize StorageCacheImpl, app start may slow down"));
    EXPECT_TRUE(snapshotRows().isEmpty());
    EXPECT_EQ(cache()->toString(), emptyText);
    EXPECT_EQ(cache()->toByteArray(), emptySnapshot);
  }
  closeCache();
  // Closing has just saved a new, valid snapshot; it is removed so that the next start finds none.
  replaceSnapshotRows({});
  LogCapture log;
  openCache();
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty()) << log.messages().join("\n").toStdString();
  EXPECT_TRUE(log.messages(QtWarningMsg).isEmpty());
}

TEST_F(StorageCacheImplTest, SaveTwiceKeepsOneRowAndTheNextWriteDropsIt) {
  openCache();
  fillThroughTheCache();
  cache()->saveCache();
  cache()->saveCache();
  ASSERT_EQ(snapshotRows().size(), 1);
  // Nothing is saved after this write, so the row from the second save must be gone at once.
  cache()->userDao()->insertOrReplaceUser(makeUser(9, "late"));
  EXPECT_TRUE(snapshotRows().isEmpty());
}

TEST_F(StorageCacheImplTest, QuittingAndTheSessionManagerSaveTheSnapshot) {
  openCache();
  fillThroughTheCache();
  askForSummaries();
  ASSERT_TRUE(snapshotRows().isEmpty());

  QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
  // The signal is private to its class and is therefore invoked by name. The direct connection
  // runs the receivers before the call returns, so the row can be checked straight away and the
  // application does not quit.
  ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
  ASSERT_EQ(quitting.count(), 1);
  ASSERT_EQ(snapshotRows().size(), 1);
  EXPECT_EQ(snapshotRows().at(0).data(), cache()->toByteArray());

  // This write drops the first snapshot, so the row found at the end can only come from the second
  // signal.
  cache()->userDao()->insertOrReplaceUser(makeUser(9, "late"));
  ASSERT_TRUE(snapshotRows().isEmpty());
  auto* guiApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  ASSERT_NE(guiApplication, nullptr);
  // The session manager's object is not needed by the receiver, so none is passed.
  const int signalIndex = guiApplication->metaObject()->indexOfSignal("commitDataRequest(QSessionManager&)");
  ASSERT_GE(signalIndex, 0);
  // The first entry is the place for a return value and the second is for the signal's one
  // parameter.
  void* arguments[] = {nullptr, nullptr};
  QMetaObject::activate(guiApplication, signalIndex, arguments);
  ASSERT_EQ(snapshotRows().size(), 1);
}

TEST_F(StorageCacheImplTest, ClearCacheThenReadsGiveTheSameAnswersFromTheFile) {
  openCache();
  fillThroughTheCache();
  askForSummaries();
  const UserSet users = cache()->userDao()->selectAllUsers();
  const RoomSet rooms = cache()->roomDao()->selectAllRooms();
  const UserToRoomRelationSet memberships = cache()->userToRoomRelationDao()->selectAllUserToRoomRelations();
  const UnreadTextMessagesSummary unread = cache()->textMessageDao()->unreadTextMessagesSummaryByUserId(1);
  const QByteArray chart = cache()->textMessageDao()->discussionChartByRoomId(10).toByteArray();
  const QByteArray checksum = cache()->textMessageDao()->textMessageSummaryChecksum(10, 2);

  const QString before = cache()->toString();
  cache()->clearCache();
  // The changed text shows that something was really dropped, so the reads below cannot all be
  // answered from what was held before.
  EXPECT_NE(cache()->toString(), before);
  EXPECT_EQ(cache()->userDao()->selectAllUsers(), users);
  EXPECT_EQ(cache()->roomDao()->selectAllRooms(), rooms);
  EXPECT_EQ(cache()->userToRoomRelationDao()->selectAllUserToRoomRelations(), memberships);
  EXPECT_EQ(cache()->textMessageDao()->unreadTextMessagesSummaryByUserId(1), unread);
  EXPECT_EQ(cache()->textMessageDao()->discussionChartByRoomId(10).toByteArray(), chart);
  EXPECT_EQ(cache()->textMessageDao()->textMessageSummaryChecksum(10, 2), checksum);
}

// Joining or leaving a room changes which messages count as unread for that user.
TEST_F(StorageCacheImplTest, AMembershipChangeDropsThatUsersUnreadSummary) {
  openCache();
  fillThroughTheCache();
  TextMessageDao* messages = cache()->textMessageDao();
  TextMessageDao* table = wrapped()->textMessageDao();
  const UnreadTextMessagesSummary inRoom10 = messages->unreadTextMessagesSummaryByUserId(1);
  // User 3's summary is held too, so the last check of the test covers a summary that was in
  // memory while another user's memberships changed.
  messages->unreadTextMessagesSummaryByUserId(3);
  EXPECT_EQ(inRoom10, table->unreadTextMessagesSummaryByUserId(1));

  cache()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 20));
  const UnreadTextMessagesSummary inBoth = messages->unreadTextMessagesSummaryByUserId(1);
  EXPECT_EQ(inBoth, table->unreadTextMessagesSummaryByUserId(1));
  // Message 200 in room 20 is now unread for user 1 as well. A summary kept from before the join
  // would still equal the first one.
  EXPECT_NE(inBoth, inRoom10);

  cache()->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);
  EXPECT_EQ(messages->unreadTextMessagesSummaryByUserId(1), table->unreadTextMessagesSummaryByUserId(1));
  EXPECT_EQ(messages->unreadTextMessagesSummaryByUserId(3), table->unreadTextMessagesSummaryByUserId(3));
}

TEST_F(StorageCacheImplTest, TheExceptionHandlerReachesTheWrappedStorage) {
  openCache();
  QList<QString> received;
  cache()->setDataLayerExceptionHandler([&received](const DataLayerException& e) { received << e.toString(); });
  wrapped()->reportDataLayerException(DataLayerException("place", "commit failed"));
  // The report may arrive through the event loop, so the test waits up to five seconds for it.
  ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.isEmpty(); }, 5000));
  EXPECT_TRUE(received.at(0).contains("commit failed"));
}

}  // namespace
