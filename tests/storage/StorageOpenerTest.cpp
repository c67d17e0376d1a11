// A profile's database that cannot be opened, set up or read is set aside beside its place and a new
// one made; one that proves damaged while in use is set aside at the next opening; and when no file
// can be had, the profile's data lives in memory for the run. A sound file and a missing one open
// as always.
#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "DatabaseStorageFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "model_types/UserSet.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/StorageOpener.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/impl/DamagedDatabaseFiles.h"
#include "support/DatabaseDamage.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyDatabaseOpen.h"
#include "support/UnfitFiles.h"

namespace {

using database_damage::bytesOf;
using storage_impl::DamagedDatabaseFiles;

constexpr qint64 kRoomId = 10;
constexpr int kMessages = 300;

class StorageOpenerTest : public DatabaseStorageFixture {
 protected:
  // A profile that has been in use: users, a room and a history of many pages.
  void SetUp() override {
    DatabaseStorageFixture::SetUp();
    storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
    storage()->userDao()->insertOrReplaceUser(makeUser(2, "bob"));
    storage()->roomDao()->insertOrReplaceRoom(makeRoom(kRoomId));
    storage()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, kRoomId));
    for (int i = 1; i <= kMessages; ++i) {
      storage()->textMessageDao()->insertTextMessage(
          TextMessage(i, 1 + i % 2, kRoomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                      QStringLiteral("message %1 ").arg(i).repeated(20), TextMessageProperties(), i, i));
    }
    commit();
    m_storage.reset();
  }

  void TearDown() override {
    m_opened.reset();
    DatabaseStorageFixture::TearDown();
  }

  Storage* open() {
    m_opened.reset();
    m_opening = StorageOpener::open(m_path, nullptr);
    m_opened.reset(m_opening.storage);
    return m_opening.storage;
  }

  void close() {
    m_opened.reset();
    QCoreApplication::sendPostedEvents();
  }

  QStringList folderEntries() const {
    return QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }

  void removeSetAsideFiles() const {
    const QDir folder = QFileInfo(m_path).dir();
    for (const QString& entry : folderEntries()) {
      if (!entry.contains(".damaged-")) continue;
      if (QFileInfo(folder.filePath(entry)).isDir())
        QDir(folder.filePath(entry)).removeRecursively();
      else
        QFile::remove(folder.filePath(entry));
    }
  }

  // A storage that works: what is written is read back, and the file is sound once closed.
  void expectWorkingFreshStorage(const char* label) {
    ASSERT_NE(m_opening.storage, nullptr) << label;
    EXPECT_TRUE(m_opening.storage->userDao()->findUserByUserId(1).isNull()) << label << ": nothing of the old file";
    m_opening.storage->userDao()->insertOrReplaceUser(makeUser(7, "carol"));
    EXPECT_EQ(m_opening.storage->userDao()->findUserByUserId(7), makeUser(7, "carol")) << label;
  }

  // After a run that went on in memory: the file holds the bytes it held before, nothing is set
  // aside, and the next opening reads it with its rows.
  void expectTheFileLeftAsItWas(const QByteArray& sound) {
    EXPECT_EQ(bytesOf(m_path), sound);
    EXPECT_EQ(folderEntries().filter(".damaged-"), QStringList());
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::Opened);
    EXPECT_EQ(m_opening.storage->userDao()->findUserByUserId(2), makeUser(2, "bob"));
  }

  StorageOpener::Opening m_opening;
  std::unique_ptr<Storage> m_opened;
};

TEST_F(StorageOpenerTest, ASoundFileOpensWithItsRowsAndAMissingOneIsMade) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::Opened);
  EXPECT_TRUE(m_opening.setAsidePath.isEmpty());
  EXPECT_EQ(m_opening.storage->userDao()->findUserByUserId(2), makeUser(2, "bob"));
  EXPECT_EQ(m_opening.storage->textMessageDao()->textMessageCount(), kMessages);
  close();

  m_path = m_dir.filePath("other/" + StorageImpl::databaseFileName());
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::Opened);
  close();
  EXPECT_EQ(folderEntries(), QStringList{StorageImpl::databaseFileName()});
}

TEST_F(StorageOpenerTest, AFileThatCannotBeOpenedSetUpOrReadIsSetAsideAndANewOneMade) {
  struct Case {
    const char* label;
    std::function<bool(const QString&)> damage;
    // A sound file of other tables takes what the set-up wrote into it before it failed.
    bool isKeptByteForByte = true;
  };
  std::vector<Case> cases;
  for (const database_damage::Damage& damage : database_damage::damagesOfTheDisk())
    cases.push_back({damage.label, damage.apply});
  cases.push_back({"tables of another schema",
                   [](const QString& path) {
                     if (!QFile::remove(path)) return false;
                     SQLiteDatabase foreign(path);
                     foreign.exec(QStringLiteral("CREATE TABLE USER (X INTEGER)"));
                     return true;
                   },
                   false});
  cases.push_back({"marked damaged by an earlier run", [](const QString& path) {
                     return DamagedDatabaseFiles::writeMark(path, QStringLiteral("a test"));
                   }});
  const QByteArray sound = bytesOf(m_path);
  const QRegularExpression setAsideName(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(m_path) + QStringLiteral("\\.damaged-\\d{8}-\\d{6}")));
  for (const auto& c : cases) {
    {
      QFile file(m_path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.label;
      file.write(sound);
    }
    ASSERT_TRUE(c.damage(m_path)) << c.label;
    const bool isFolder = QFileInfo(m_path).isDir();
    const QByteArray damaged = isFolder ? QByteArray() : bytesOf(m_path);

    LogCapture log;
    ASSERT_NE(open(), nullptr) << c.label;
    EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::StartedAfresh) << c.label;
    EXPECT_FALSE(log.contains(QStringLiteral("the next opening starts over"))) << c.label << ": it started over now";
    EXPECT_FALSE(m_opening.problem.isEmpty()) << c.label;
    EXPECT_TRUE(setAsideName.match(m_opening.setAsidePath).hasMatch())
        << c.label << ": " << m_opening.setAsidePath.toStdString();
    if (isFolder)
      EXPECT_TRUE(QFileInfo::exists(m_opening.setAsidePath + "/stray")) << c.label;
    else if (c.isKeptByteForByte)
      EXPECT_EQ(bytesOf(m_opening.setAsidePath), damaged) << c.label << ": kept as it was found";
    else
      EXPECT_TRUE(QFileInfo(m_opening.setAsidePath).size() > 0) << c.label;
    EXPECT_FALSE(DamagedDatabaseFiles::hasMark(m_path)) << c.label;
    expectWorkingFreshStorage(c.label);
    close();
    EXPECT_EQ(database_damage::integrityCheck(m_path), "ok") << c.label;

    // The next opening takes the new file as it is.
    ASSERT_NE(open(), nullptr) << c.label;
    EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::Opened) << c.label;
    EXPECT_EQ(m_opening.storage->userDao()->findUserByUserId(7), makeUser(7, "carol")) << c.label;
    close();
    removeSetAsideFiles();
  }
}

// The log of the old file, left beside the new one, would be played into it: the old file's
// companions go with it.
TEST_F(StorageOpenerTest, TheCompanionsOfASetAsideFileGoWithIt) {
  // A log that still holds the last writes, as a run that ended without its checkpoint leaves it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(m_path.toUtf8().constData(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; UPDATE USER SET USER_NAME = 'alice2' WHERE USER_ID = 1",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const QString log = m_dir.filePath("kept-wal");
  ASSERT_TRUE(QFile::copy(m_path + "-wal", log));
  sqlite3_close(db);
  ASSERT_TRUE(database_damage::putFolderInPlace(m_path));
  ASSERT_TRUE(QFile::copy(log, m_path + "-wal"));
  const QByteArray oldLog = bytesOf(log);
  ASSERT_GT(oldLog.size(), 0);

  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(m_opening.outcome, StorageOpener::Outcome::StartedAfresh) << m_opening.problem.toStdString();
  EXPECT_EQ(bytesOf(m_opening.setAsidePath + "-wal"), oldLog);
  expectWorkingFreshStorage("beside the old log");
  close();
  EXPECT_EQ(database_damage::integrityCheck(m_path), "ok");
}

// SQLite opens the companions of the file with it: a FIFO as the log fails every start with an I/O
// error, a FIFO as the journal holds the opening up for good, and the log or journal of a damaged
// file must not be played into a new one. So the file goes aside with them, as if it were damaged.
TEST_F(StorageOpenerTest, ACompanionThatIsNoRegularFileSetsTheFileAsideWithIt) {
  const QByteArray sound = bytesOf(m_path);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    for (const test_support::UnfitFile& unfit : test_support::noRegularFiles()) {
      for (const bool isFileThere : {true, false}) {
        SCOPED_TRACE(std::string(suffix) + ", " + unfit.label + (isFileThere ? "" : ", without the file"));
        if (isFileThere) {
          QFile file(m_path);
          ASSERT_TRUE(file.open(QIODevice::WriteOnly));
          file.write(sound);
        }
        ASSERT_TRUE(unfit.make(m_path + suffix));
        LogCapture log;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::StartedAfresh) << m_opening.problem.toStdString();
        EXPECT_TRUE(m_opening.problem.contains(m_path + suffix)) << m_opening.problem.toStdString();
        const QStringList companions =
            QDir(QFileInfo(m_path).absolutePath())
                .entryList({StorageImpl::databaseFileName() + ".damaged-*" + suffix}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(companions.size(), 1);
        EXPECT_TRUE(unfit.isKept(QFileInfo(m_path).dir().filePath(companions.constFirst())));
        if (isFileThere)
          EXPECT_EQ(bytesOf(m_opening.setAsidePath), sound) << "the file goes aside as it was";
        else
          EXPECT_TRUE(m_opening.setAsidePath.isEmpty());
        expectWorkingFreshStorage(suffix);
        close();
        EXPECT_EQ(database_damage::integrityCheck(m_path), "ok");
        removeSetAsideFiles();
        // The check above leaves a log and its shared memory beside the file.
        for (const QString& suffix : QStringList{""} + DamagedDatabaseFiles::companionSuffixes())
          QFile::remove(m_path + suffix);
      }
    }
  }
}

// Damage deep in an index of the history is looked for at the opening: some are only ever looked
// up at a few keys (the attachments of the messages shown), and no statement would meet it.
TEST_F(StorageOpenerTest, DamageDeepInAnIndexOfTheHistoryIsFoundAtTheOpening) {
  m_storage = std::make_unique<StorageImpl>(m_path, nullptr);
  // Enough rows for each index of the history to take several pages.
  for (int i = kMessages + 1; i <= kMessages + 2000; ++i) {
    storage()->textMessageDao()->insertTextMessage(TextMessage(i, 1 + i % 2, kRoomId, 0, TextMessageType::Regular,
                                                               TextMarkupType::TextPlain, QStringLiteral("ok"),
                                                               TextMessageProperties(), i, i));
    storage()->attachmentDao()->insertAttachment(Attachment(i, i, kRoomId, AttachmentState::Initial,
                                                            QStringLiteral("a.txt"), 1, QByteArray(),
                                                            AttachmentProperties(), i, i));
  }
  commit();
  m_storage.reset();
  const QByteArray sound = bytesOf(m_path);
  for (const char* index : {"IDX_ATTACHMENT_TEXT_MESSAGE_ID", "IDX_ATTACHMENT_ROOM_ID", "IDX_TEXT_MESSAGE_USER_ID",
                            "IDX_TEXT_MESSAGE_ROOM_ID"}) {
    SCOPED_TRACE(index);
    {
      QFile file(m_path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(sound), sound.size());
    }
    const QList<qint64> leaves = database_damage::pagesOf(m_path, QString::fromLatin1(index), "leaf");
    ASSERT_GT(leaves.size(), 3);
    // Neither the first leaf nor the last, which the latest rows take.
    ASSERT_TRUE(database_damage::overwritePage(m_path, leaves.at(leaves.size() / 2)));

    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::StartedAfresh);
    EXPECT_TRUE(m_opening.problem.contains(QStringLiteral("malformed"))) << m_opening.problem.toStdString();
    EXPECT_TRUE(QFileInfo(m_opening.setAsidePath).isFile());
    expectWorkingFreshStorage(index);
    close();
    removeSetAsideFiles();
  }
}

// Damage deep in the history is not looked for at the opening; the statement that meets it marks
// the file, the storage tells of it once however many statements fail, and the next opening sets
// the file aside.
TEST_F(StorageOpenerTest, DamageFoundWhileInUseIsToldOnceAndTheNextOpeningStartsOver) {
  const QList<qint64> leaves = database_damage::pagesOf(m_path, "TEXT_MESSAGE", "leaf");
  ASSERT_GT(leaves.size(), 8);
  ASSERT_TRUE(database_damage::overwritePage(m_path, leaves.at(leaves.size() / 2)));

  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(m_opening.outcome, StorageOpener::Outcome::Opened) << m_opening.problem.toStdString();
  int told = 0;
  m_opening.storage->setDatabaseDamageHandler([&told] { ++told; });
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      m_opening.storage->textMessageDao()->selectAllTextMessageIds();
      ADD_FAILURE() << "the damaged page was read without a failure";
    } catch (const DataLayerException& exception) {
      EXPECT_TRUE(exception.isDatabaseDamaged()) << exception.toString().toStdString();
    }
  }
  EXPECT_TRUE(DamagedDatabaseFiles::hasMark(m_path)) << "marked at the first failure";
  EXPECT_EQ(told, 0) << "told on a turn of the event loop of its own";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(m_opening.storage->userDao()->findUserByUserId(2), makeUser(2, "bob")) << "the rest still reads";
  close();
  EXPECT_EQ(told, 1);

  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::StartedAfresh);
  EXPECT_TRUE(QFileInfo(m_opening.setAsidePath).isFile());
  EXPECT_FALSE(DamagedDatabaseFiles::hasMark(m_path));
  expectWorkingFreshStorage("after the mark");
}

// While it lives, the process can open no further file: as on a disk that takes no new file.
class NoFurtherFile {
 public:
  NoFurtherFile() {
    getrlimit(RLIMIT_NOFILE, &m_previous);
    rlimit limit = m_previous;
    // A new file would take the lowest free descriptor, which the limit then excludes.
    const int lowestFree = dup(0);
    close(lowestFree);
    limit.rlim_cur = rlim_t(lowestFree);
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  ~NoFurtherFile() { setrlimit(RLIMIT_NOFILE, &m_previous); }

 private:
  rlimit m_previous{};
};

// A disk that takes no mark must not let the next opening of this run use the damaged file again:
// the window built again after damage met while it was built would meet it once more.
TEST_F(StorageOpenerTest, DamageFoundWhereNoMarkCanBeWrittenStillStartsOverAtTheNextOpeningOfTheRun) {
  const QList<qint64> leaves = database_damage::pagesOf(m_path, "TEXT_MESSAGE", "leaf");
  ASSERT_GT(leaves.size(), 8);
  ASSERT_TRUE(database_damage::overwritePage(m_path, leaves.at(leaves.size() / 2)));
  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(m_opening.outcome, StorageOpener::Outcome::Opened);
  {
    LogCapture log;
    {
      NoFurtherFile noFile;
      EXPECT_THROW(m_opening.storage->textMessageDao()->selectAllTextMessageIds(), DataLayerException);
    }
    EXPECT_FALSE(log.messages().filter(QStringLiteral("Cannot mark the database file as damaged")).isEmpty());
  }
  ASSERT_FALSE(QFileInfo::exists(DamagedDatabaseFiles::markFilePath(m_path))) << "the disk took no mark";
  close();

  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::StartedAfresh) << m_opening.problem.toStdString();
  EXPECT_TRUE(QFileInfo(m_opening.setAsidePath).isFile());
  EXPECT_FALSE(DamagedDatabaseFiles::hasMark(m_path));
  expectWorkingFreshStorage("after the mark of the run");
}

// SQLite opens a file that cannot be written (its rights, an immutable file, a read-only disk)
// for reading without a word, and every write would then fail on its own, none kept: the file
// stays as it is, and the run goes on in memory, which the opening tells once.
TEST_F(StorageOpenerTest, AFileSQLiteCanOnlyReadIsLeftAsItIsAndTheRunGoesOnInMemory) {
  const QByteArray sound = bytesOf(m_path);
  {
    test_support::ReadOnlyDatabaseOpen readOnly(m_path);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::InMemory);
    EXPECT_TRUE(m_opening.problem.contains(QStringLiteral("readonly"))) << m_opening.problem.toStdString();
    EXPECT_TRUE(m_opening.setAsidePath.isEmpty());
    expectWorkingFreshStorage("in memory");
    close();
  }
  expectTheFileLeftAsItWas(sound);
}

TEST_F(StorageOpenerTest, WhenNoNewFileCanBeMadeTheDataLivesInMemoryForTheRun) {
  ASSERT_TRUE(database_damage::overwriteHeader(m_path));
  {
    // Room for nothing more than the empty file SQLite makes first.
    test_support::FileSizeLimit limit(0);
    ASSERT_NE(open(), nullptr);
  }
  EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::InMemory);
  EXPECT_FALSE(m_opening.problem.isEmpty());
  EXPECT_TRUE(QFileInfo(m_opening.setAsidePath).isFile()) << "the damaged file is set aside all the same";
  EXPECT_EQ(m_opening.storage->databaseFilePathName(), m_path) << "the profile's other files lie beside it";
  expectWorkingFreshStorage("in memory");
  close();
  EXPECT_FALSE(QFileInfo::exists(m_path)) << "nothing is kept, not even what the failed attempt made";
}

// A file that fails for a reason of the machine (here a full disk, which has no room for the shared
// memory of its log) may be sound: it stays where it is, and the run goes on in memory.
TEST_F(StorageOpenerTest, AFileThatFailsForAnotherReasonIsLeftWhereItIs) {
  const QByteArray sound = bytesOf(m_path);
  {
    test_support::FileSizeLimit limit(0);
    ASSERT_NE(open(), nullptr);
  }
  EXPECT_EQ(m_opening.outcome, StorageOpener::Outcome::InMemory) << m_opening.problem.toStdString();
  EXPECT_TRUE(m_opening.setAsidePath.isEmpty());
  expectWorkingFreshStorage("in memory");
  close();
  expectTheFileLeftAsItWas(sound);
}

}  // namespace
