/*
 * Tests StorageImpl as a whole: opening, its connection settings, batching of writes, and its
 * behaviour when the disk or folder fails. A DAO write opens a transaction that stays open as a
 * batch until commit(), a later turn of the event loop or the storage's destruction ends it.
 * Errors inside a DAO call are thrown to the caller, while those of the deferred commit reach the
 * handler set with setDataLayerExceptionHandler(). The failure tests therefore spin the event loop
 * to see the second kind. Several also compare digests of a second profile's folder to show that
 * the fault stayed in its own.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "DatabaseStorageFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/UserPicture.h"
#include "model_types/UserSet.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage/AttachmentUploadTaskDao.h"
#include "storage/LocalDataItemDao.h"
#include "storage/RoomDao.h"
#include "storage/ServerPropertyDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage/UserSessionSnapshotDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "support/LogCapture.h"
#include "support/FileSizeLimit.h"

namespace {

// Accepts the signature followed by a colon and a line number, whatever the number, so that edits
// in the tested sources do not break the tests. The signature is escaped because its parentheses
// and asterisks would otherwise act as pattern syntax.
void expectPlace(const DataLayerException& exception, const QString& signature) {
  const QRegularExpression form(QLatin1Char('^') + QRegularExpression::escape(signature) + QLatin1String(":\\d+$"));
  EXPECT_TRUE(form.match(exception.place()).hasMatch()) << exception.place().toStdString();
}

// Returns the exception so that callers can check its place and message. If the construction
// succeeds, it records a failure and returns an empty exception; FAIL() could not be used here, as
// it returns without a value.
DataLayerException catchConstruction(const QString& path) {
  try {
    StorageImpl storage(path, nullptr);
  } catch (const DataLayerException& exception) {
    return exception;
  }
  ADD_FAILURE() << "no exception for " << path.toStdString();
  return DataLayerException(QString(), QString());
}

// Name and digest of every file below a folder: to show that a fault touched nothing else.
QMap<QString, QByteArray> folderDigest(const QString& folder) {
  QMap<QString, QByteArray> digests;
  // Hidden files and subfolders are included. Folders themselves leave no entry, so an added empty
  // folder does not change the digest.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    // A file that cannot be opened is left out, so one that becomes unreadable between two digests
    // shows up as a difference.
    if (file.open(QIODevice::ReadOnly))
      digests.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
  }
  return digests;
}

using StorageImplTest = DatabaseStorageFixture;

TEST_F(StorageImplTest, AccessorsAlwaysGiveTheSameObjects) {
  // The DAO types differ, so the pointers are reduced to plain addresses that fit into one set.
  const std::function<const void*()> accessors[] = {
      [this] { return storage()->userDao(); },
      [this] { return storage()->userPictureDao(); },
      [this] { return storage()->roomDao(); },
      [this] { return storage()->userToRoomRelationDao(); },
      [this] { return storage()->textMessageDao(); },
      [this] { return storage()->attachmentDao(); },
      [this] { return storage()->attachmentUploadTaskDao(); },
      [this] { return storage()->attachmentDownloadTaskDao(); },
      [this] { return storage()->localDataItemDao(); },
      [this] { return storage()->serverPropertyDao(); },
      [this] { return storage()->userSessionSnapshotDao(); },
  };
  QSet<const void*> seen;
  for (const auto& accessor : accessors) {
    const void* first = accessor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(accessor(), first);
    seen.insert(first);
  }
  // Eleven distinct addresses: no two accessors return the same object.
  EXPECT_EQ(seen.size(), 11);
  EXPECT_EQ(storage()->databaseFilePathName(), m_path);
  EXPECT_EQ(StorageImpl::databaseFileName(), "database_v9.db");
}

TEST_F(StorageImplTest, TheConnectionRunsWithForeignKeysAndTheWriteAheadLog) {
  // SQLite keeps this setting per connection, not in the file, so it has to be switched on at each
  // opening.
  EXPECT_EQ(queryInt64("PRAGMA foreign_keys"), 1);
  EXPECT_EQ(queryStrings("PRAGMA journal_mode"), QStringList({"wal"}));
  // The complete list of tables, so adding or renaming one has to be reflected here.
  EXPECT_EQ(queryStrings("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
            QStringList({"ATTACHMENT", "ATTACHMENT_DOWNLOAD_TASK", "ATTACHMENT_UPLOAD_TASK", "ID_COUNTER",
                         "LOCAL_DATA_ITEM", "ROOM", "SERVER_PROPERTY", "TEXT_MESSAGE", "USER", "USER_PICTURE",
                         "USER_SESSION_SNAPSHOT", "USER_TO_ROOM_RELATION"}));
}

TEST_F(StorageImplTest, ClearAndSaveCacheChangeNothing) {
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  commit();
  storage()->clearCache();
  storage()->saveCache();
  // Neither call may begin a transaction, which would otherwise stay pending without a write.
  EXPECT_FALSE(database()->isInTransaction());
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER"), 1);
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM LOCAL_DATA_ITEM"), 0);
}

TEST_F(StorageImplTest, TheMissingFolderIsCreatedForTheOwnerOnly) {
  const QString path = m_dir.filePath("a/b/c/" + StorageImpl::databaseFileName());
  {
    StorageImpl storage(path, nullptr);
    EXPECT_TRUE(QFile::exists(path));
  }
  // Checks every level that was created, not just the innermost, since each parent needs the same
  // restriction.
  for (const char* folder : {"a", "a/b", "a/b/c"}) {
    const QFileInfo info(m_dir.filePath(folder));
    EXPECT_TRUE(info.isDir()) << folder;
    // The mask picks out the group and other bits, and none may be set. The owner flags are
    // checked separately below; without the execute bit the owner could not enter the folder.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions())
        << folder;
    EXPECT_TRUE(info.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) << folder;
  }
}

TEST_F(StorageImplTest, AnEmptyPathIsRefusedAndCreatesNothing) {
  // SQLite accepts an empty file name and opens a temporary database for it, so the storage has to
  // refuse it itself. The listing shows that nothing appeared in the current folder either.
  const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const DataLayerException exception = catchConstruction(QString());
  expectPlace(exception, "StorageImpl::StorageImpl(const QString &, QObject *)");
  EXPECT_EQ(exception.message(), "The databaseFilePathName is empty.");
  EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(StorageImplTest, ABlockedOrUnusableFolderFailsWithThePlaceAndTheReason) {
  // Tests run as root, where permission bits stop nothing: a file where a folder belongs does.
  QFile blocker(m_dir.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("not a folder");
  blocker.close();
  // A folder with the name of the database file: its parent exists, so creating folders succeeds
  // and the failure comes from SQLite. That is why this case expects another place.
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder-as-file-name"));
  // Taken after the obstacles are set up, so that the comparison at the end also covers the
  // blocking file's content.
  const QMap<QString, QByteArray> untouched = folderDigest(m_dir.path());

  const struct {
    QString path;
    const char* place;
    QString message;
  } cases[] = {
      {m_dir.filePath("blocked/database_v9.db"), "StorageImpl::StorageImpl(const QString &, QObject *)",
       "Cannot create folder: " + m_dir.filePath("blocked")},
      {m_dir.filePath("blocked/deeper/database_v9.db"), "StorageImpl::StorageImpl(const QString &, QObject *)",
       "Cannot create folder: " + m_dir.filePath("blocked/deeper")},
      {m_dir.filePath("folder-as-file-name"), "SQLiteDatabase::SQLiteDatabase(const QString &)",
       "unable to open database file; " + m_dir.filePath("folder-as-file-name")},
  };
  for (const auto& c : cases) {
    const DataLayerException exception = catchConstruction(c.path);
    expectPlace(exception, c.place);
    // The message names the folder that was wanted, not the part of the path that blocks it:
    // "blocked/deeper" in the second case.
    EXPECT_EQ(exception.message(), c.message);
  }
  EXPECT_EQ(folderDigest(m_dir.path()), untouched);
}

TEST_F(StorageImplTest, AFileThatIsNoDatabaseIsReportedAndLeftAlone) {
  m_storage->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  // Closing commits the user and finishes all writing to this profile, so the digest below is
  // stable.
  m_storage.reset();
  const QString otherProfile = m_dir.filePath("profile");
  const QMap<QString, QByteArray> before = folderDigest(otherProfile);

  const QString path = m_dir.filePath("broken/" + StorageImpl::databaseFileName());
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  const QByteArray garbage = QByteArray("This is not an SQLite file at all. ").repeated(300);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
  }
  LogCapture log;
  const DataLayerException exception = catchConstruction(path);
  expectPlace(exception, "void SQLiteDatabase::exec(const QString &)");
  EXPECT_TRUE(exception.message().startsWith("file is not a database; PRAGMA ")) << exception.message().toStdString();
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0) << "the half-built storage closed cleanly";

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The foreign file must keep its bytes: it is neither overwritten nor replaced by a new
  // database.
  EXPECT_EQ(file.readAll(), garbage);
  EXPECT_EQ(folderDigest(otherProfile), before);
  // Opened only after the digest comparison, as opening a database may itself write to the folder.
  StorageImpl other(m_dir.filePath("profile/" + StorageImpl::databaseFileName()), nullptr);
  EXPECT_EQ(other.userDao()->findUserByUserId(1), makeUser(1, "alice"));
}

TEST_F(StorageImplTest, DeletingTheStorageCommitsTheOpenBatch) {
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  storage()->roomDao()->insertOrReplaceRoom(makeRoom(2));
  // Without an open batch at this point the test would show nothing about what closing does.
  ASSERT_TRUE(database()->isInTransaction());
  LogCapture log;
  // Destroys the storage with its batch pending and opens the file again, without a commit() in
  // between.
  reopen();
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0) << log.messages().join('\n').toStdString();
  EXPECT_EQ(storage()->userDao()->findUserByUserId(1), makeUser(1, "alice"));
  EXPECT_EQ(storage()->roomDao()->findRoomByRoomId(2), makeRoom(2));
  // The checkpoint at the end moved the log into the database file.
  m_storage.reset();
  // The log file may be gone or left with length zero; both mean that nothing remains in it.
  EXPECT_FALSE(QFileInfo::exists(m_path + "-wal") && QFileInfo(m_path + "-wal").size() > 0);
}

TEST_F(StorageImplTest, ExceptionsFromSlotsReachTheHandlerOnALaterTurn) {
  std::optional<DataLayerException> handled;
  storage()->setDataLayerExceptionHandler([&handled](const DataLayerException& e) { handled = e; });
  storage()->reportDataLayerException(DataLayerException("somewhere:1", "something failed"));
  EXPECT_FALSE(handled.has_value()) << "the handler must not run inside the slot that reports";
  // Spins the event loop until the handler has run, for at most five seconds.
  ASSERT_TRUE(QTest::qWaitFor([&handled] { return handled.has_value(); }, 5000));
  EXPECT_EQ(handled->toString(), "DataLayerException at somewhere:1 - something failed");

  // Without a handler the exception is logged.
  storage()->setDataLayerExceptionHandler(nullptr);
  LogCapture log;
  storage()->reportDataLayerException(DataLayerException("elsewhere:2", "also failed"));
  // Logging is deferred in the same way as the handler, so this too has to wait for the event
  // loop.
  ASSERT_TRUE(QTest::qWaitFor([&log] { return log.contains(QtCriticalMsg, "elsewhere:2 - also failed"); }, 5000));
}

TEST_F(StorageImplTest, ADiskThatFillsMidBatchLeavesTheCommittedBatchesAndOtherProfilesIntact) {
  const QString otherPath = m_dir.filePath("other-profile/" + StorageImpl::databaseFileName());
  {
    StorageImpl other(otherPath, nullptr);
    other.userDao()->insertOrReplaceUser(makeUser(77, "other"));
  }
  // The other profile is closed by now, so any difference at the end would come from the failing
  // one.
  const QMap<QString, QByteArray> otherBefore = folderDigest(QFileInfo(otherPath).absolutePath());

  // Batch A: committed before the disk fills.
  for (qint64 id = 1; id <= 10; ++id) {
    storage()->userDao()->insertOrReplaceUser(makeUser(id, QString("a%1").arg(id)));
    storage()->userPictureDao()->insertOrReplaceUserPicture(
        UserPicture(id, QByteArray(1000, 'a'), UserPictureProperties(), 1, 1));
  }
  commit();

  std::optional<DataLayerException> fromCommit;
  storage()->setDataLayerExceptionHandler([&fromCommit](const DataLayerException& e) { fromCommit = e; });
  std::optional<DataLayerException> fromWrite;
  {
    // The limit applies to the size of a single file, so it starts from the larger of the database
    // and its log. That leaves 64 KB of room against 300 pictures of 16 KB.
    const qint64 largest = std::max(QFileInfo(m_path).size(), QFileInfo(m_path + "-wal").size());
    test_support::FileSizeLimit diskFull(rlim_t(largest + 64 * 1024));
    // Batch B: 4 MB of pictures, more than the page cache holds, so SQLite writes before COMMIT.
    try {
      for (qint64 id = 101; id <= 400; ++id) {
        storage()->userDao()->insertOrReplaceUser(makeUser(id, QString("b%1").arg(id)));
        storage()->userPictureDao()->insertOrReplaceUserPicture(
            UserPicture(id, QByteArray(16 * 1024, 'b'), UserPictureProperties(), 2, 2));
      }
    } catch (const DataLayerException& exception) {
      fromWrite = exception;
    }
    // If no write failed, the checks that follow would pass without having tested a full disk.
    ASSERT_TRUE(fromWrite.has_value()) << "the limit never bit";
    EXPECT_TRUE(fromWrite->place().startsWith("void SQLiteStatement::exec():")) << fromWrite->toString().toStdString();
    // SQLite words it differently depending on which error the failed write returned, so both
    // messages are accepted.
    EXPECT_TRUE(fromWrite->message() == "database or disk is full" || fromWrite->message() == "disk I/O error")
        << fromWrite->message().toStdString();
    // Whatever SQLite kept of batch B cannot be committed while the disk is full.
    if (database()->isInTransaction()) {
      // When the transaction outlived the failed statement, its deferred commit has to fail and be
      // reported. When SQLite has already rolled it back, there is nothing to wait for.
      ASSERT_TRUE(QTest::qWaitFor([&fromCommit] { return fromCommit.has_value(); }, 5000));
    }
    commit();
  }
  // Empty when SQLite ended the transaction on its own, in which case no commit was there to fail.
  if (fromCommit)
    expectPlace(*fromCommit, "void SQLiteDatabase::exec(const QString &)");

  // Batch C: the disk has room again; the storage goes on.
  storage()->userDao()->insertOrReplaceUser(makeUser(500, "c"));
  // The limit ended with the block above. This write also shows that no leftover transaction or
  // error state blocks the storage.
  commit();
  reopen();
  EXPECT_EQ(queryStrings("PRAGMA integrity_check"), QStringList({"ok"}));
  // Batch B has to be missing from both tables; a few of its rows in either would mean that part
  // of a batch was kept.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER WHERE USER_ID BETWEEN 101 AND 400"), 0);
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER_PICTURE WHERE USER_ID BETWEEN 101 AND 400"), 0);
  // The ten users of batch A and the one of batch C.
  EXPECT_EQ(idsText(storage()->userDao()->selectAllUsers().userIds().list()), "1,2,3,4,5,6,7,8,9,10,500");
  EXPECT_EQ(storage()->userPictureDao()->userPictureCount(), 10);
  EXPECT_EQ(folderDigest(QFileInfo(otherPath).absolutePath()), otherBefore);
}

TEST_F(StorageImplTest, ADiskThatIsFullAtCommitLeavesTheBatchOutAndReportsIt) {
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "a"));
  commit();
  std::optional<DataLayerException> fromCommit;
  storage()->setDataLayerExceptionHandler([&fromCommit](const DataLayerException& e) { fromCommit = e; });
  {
    const qint64 largest = std::max(QFileInfo(m_path).size(), QFileInfo(m_path + "-wal").size());
    // Just 4 KB of room, while the picture below alone takes 64 KB, so the commit cannot fit.
    test_support::FileSizeLimit diskFull(rlim_t(largest + 4 * 1024));
    // Small enough to stay in the page cache until COMMIT.
    for (qint64 id = 2; id <= 40; ++id)
      storage()->userDao()->insertOrReplaceUser(makeUser(id, QString("user-with-a-long-name-%1").arg(id)));
    // Belongs to user 1, who is already committed. The user has to remain at the end while the
    // picture is lost with its batch.
    storage()->userPictureDao()->insertOrReplaceUserPicture(
        UserPicture(1, QByteArray(64 * 1024, 'p'), UserPictureProperties(), 1, 1));
    // The wait lets the deferred commit run, and it has to happen inside this block while the
    // limit still holds.
    ASSERT_TRUE(QTest::qWaitFor([&fromCommit] { return fromCommit.has_value(); }, 5000));
  }
  expectPlace(*fromCommit, "void SQLiteDatabase::exec(const QString &)");
  // The message ends with the failed statement, which shows that the inserts passed and COMMIT was
  // what failed.
  EXPECT_TRUE(fromCommit->message().endsWith("; COMMIT")) << fromCommit->message().toStdString();
  EXPECT_FALSE(database()->isInTransaction()) << "no transaction is left open to swallow later writes";

  storage()->userDao()->insertOrReplaceUser(makeUser(50, "later"));
  commit();
  reopen();
  EXPECT_EQ(queryStrings("PRAGMA integrity_check"), QStringList({"ok"}));
  // Users 2 to 40 are gone with the failed batch; 1 was committed before it and 50 after it.
  EXPECT_EQ(idsText(storage()->userDao()->selectAllUsers().userIds().list()), "1,50");
  EXPECT_TRUE(storage()->userPictureDao()->findUserPictureByUserId(1).isNull());
}

// How the end of a full disk is noticed: the database's own page limit counts as its disk, and the
// pages freed inside the file count as room.
TEST_F(StorageImplTest, TheRoomToGrowFollowsThePageLimitAndTheFreePagesInTheFile) {
  EXPECT_TRUE(storage()->hasRoomToGrow());
  const long long pages = queryInt64("PRAGMA page_count");
  // With the limit at the present size, the file cannot grow by a single page.
  database()->exec(QString("PRAGMA max_page_count = %1").arg(pages));
  EXPECT_FALSE(storage()->hasRoomToGrow()) << "no page left";
  // One page short of the reserve, which pins the boundary: having some room is not enough.
  database()->exec(QString("PRAGMA max_page_count = %1").arg(pages + StorageImpl::kSparePagesToGrow - 1));
  EXPECT_FALSE(storage()->hasRoomToGrow()) << "fewer pages left than a batch may need";

  // Pages written and freed again stay in the file for the next writes.
  database()->exec("PRAGMA max_page_count = 1073741823");
  // Stores one 8 KB picture for each page of the reserve, so that deleting them later frees at
  // least that many pages.
  for (qint64 id = 1; id <= StorageImpl::kSparePagesToGrow; ++id) {
    storage()->userDao()->insertOrReplaceUser(makeUser(id, QString("u%1").arg(id)));
    storage()->userPictureDao()->insertOrReplaceUserPicture(
        UserPicture(id, QByteArray(8 * 1024, 'p'), UserPictureProperties(), 1, 1));
  }
  commit();
  const long long grown = queryInt64("PRAGMA page_count");
  // Only the pictures are deleted. Their pages go to SQLite's free list, and the file keeps its
  // size.
  for (qint64 id = 1; id <= StorageImpl::kSparePagesToGrow; ++id)
    storage()->userPictureDao()->deleteUserPictureByUserId(id);
  commit();
  // Precondition for the last check: the free pages alone have to cover the reserve.
  ASSERT_GE(queryInt64("PRAGMA freelist_count"), StorageImpl::kSparePagesToGrow);
  // The limit equals the size the file had grown to, so it leaves nothing to grow into and a true
  // result must come from the free pages.
  database()->exec(QString("PRAGMA max_page_count = %1").arg(grown));
  EXPECT_TRUE(storage()->hasRoomToGrow()) << "the freed pages are room";
}

TEST_F(StorageImplTest, AVanishedFolderIsReportedInsteadOfWritingIntoALostFile) {
  const QString otherPath = m_dir.filePath("other-profile/" + StorageImpl::databaseFileName());
  {
    StorageImpl other(otherPath, nullptr);
    other.userDao()->insertOrReplaceUser(makeUser(77, "other"));
  }
  const QMap<QString, QByteArray> otherBefore = folderDigest(QFileInfo(otherPath).absolutePath());
  std::optional<DataLayerException> fromCommit;
  storage()->setDataLayerExceptionHandler([&fromCommit](const DataLayerException& e) { fromCommit = e; });
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "a"));
  commit();

  // Mid-batch: the batch is not committed into the lost file.
  storage()->userDao()->insertOrReplaceUser(makeUser(2, "b"));
  // Where an open file can be deleted, its descriptor goes on working. Without a check of its own,
  // the storage would commit into a file that no longer has a name.
  ASSERT_TRUE(QDir(QFileInfo(m_path).absolutePath()).removeRecursively());
  ASSERT_TRUE(QTest::qWaitFor([&fromCommit] { return fromCommit.has_value(); }, 5000));
  expectPlace(*fromCommit, "void SQLiteDatabase::ensureFileIsInPlace() const");
  EXPECT_EQ(fromCommit->message(), "attempt to write a readonly database (the file has been moved or deleted); " +
                                       m_path);
  // The batch was given up, not left open for later writes to join.
  EXPECT_FALSE(database()->isInTransaction());

  // The next batch does not begin.
  try {
    // Beginning a batch happens inside the DAO call, so this time the error is thrown here instead
    // of going to the handler.
    storage()->userDao()->insertOrReplaceUser(makeUser(3, "c"));
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    expectPlace(exception, "void SQLiteDatabase::ensureFileIsInPlace() const");
  }
  EXPECT_FALSE(database()->isInTransaction());
  m_storage.reset();
  // Closing must not bring the lost database file back.
  EXPECT_FALSE(QFileInfo::exists(m_path));
  EXPECT_EQ(folderDigest(QFileInfo(otherPath).absolutePath()), otherBefore);
}

}  // namespace
