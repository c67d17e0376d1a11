// Where a profile's database lies and which of its numbered folders a client takes: real folders
// and lock files, with a second process holding a lock, one that died holding it, and the
// deleter that removes a folder after its main widget has gone.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWidgetTestSupport.h"
#include "app/main_widget/impl/CacheFolder.h"
#include "app/main_widget/impl/DataBaseDirDeleter.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "storage/impl/StorageImpl.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ImmutableFlag.h"
#include "support/LogCapture.h"
#include "support/UnfitFiles.h"
#include "tests/network/ManualTime.h"

namespace {

using main_widget_impl::CacheFolder;
using test_support::writeFile;
using main_widget_impl::DataBaseDirDeleter;
using main_widget_impl::DatabaseFileLocker;
using main_widget_impl::DatabaseKey;

// Another client process holding the lock of a folder.
class LockHolderProcess {
 public:
  explicit LockHolderProcess(const QString& lockPath) {
    m_process.start(QStringLiteral(QUELDA_DATABASE_LOCK_HOLDER), {lockPath});
    EXPECT_TRUE(m_process.waitForStarted(10'000));
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) {
    }
    m_answer = QString::fromLatin1(m_process.readLine()).trimmed();
  }
  ~LockHolderProcess() {
    if (m_process.state() != QProcess::NotRunning) release();
  }

  const QString& answer() const { return m_answer; }
  // A clean exit: the lock file goes with it.
  void release() {
    m_process.closeWriteChannel();
    EXPECT_TRUE(m_process.waitForFinished(10'000));
  }
  // An end without unwinding: the lock file stays behind with the dead process's id.
  void kill() {
    m_process.kill();
    EXPECT_TRUE(m_process.waitForFinished(10'000));
  }

 private:
  QProcess m_process;
  QString m_answer;
};

class DatabaseFolderTest : public MainWidgetConfigFixture {
 protected:
  const DatabaseKey key{QStringLiteral("Work"), QStringLiteral("alice"), QStringLiteral("chat.example.org"), 47000};

  static QString lockPathIn(const QString& dirPath) { return dirPath + "/database_v9.lock"; }
  QString folder(int n) const { return CacheFolder::composeDatabaseDirPath(key, n); }
};

TEST_F(DatabaseFolderTest, EscapingKeepsOnlySafeAsciiAndMakesOnePathComponent) {
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  const QList<Case> cases = {
      {"kept characters", QStringLiteral("Az09()-._@"), QStringLiteral("Az09()-._@")},
      {"space", QStringLiteral("a b"), QStringLiteral("a_20_b")},
      {"slash", QStringLiteral("a/b"), QStringLiteral("a_2f_b")},
      {"backslash", QStringLiteral("a\\b"), QStringLiteral("a_5c_b")},
      {"dot dot stays a name", QStringLiteral("../x"), QStringLiteral(".._2f_x")},
      {"non-ASCII letter", QStringLiteral("M\u00fcller"), QStringLiteral("M_fc_ller")},
      {"each UTF-16 unit of a surrogate pair", QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("_d83d__de00_")},
      {"other punctuation", QStringLiteral("a:b*c%"), QStringLiteral("a_3a_b_2a_c_25_")},
      {"DEL, which a profile name may hold", QStringLiteral("a\x7f"), QStringLiteral("a_7f_")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CacheFolder::escapeInvalidCharactersInPath(c.input), c.expected) << c.name;
  }
}

TEST_F(DatabaseFolderTest, FoldersAreNamedAfterTheKeyAndNumberedFromTheSecondOn) {
  const QString root = MainWidget::cacheFolderPath();
  EXPECT_TRUE(root.endsWith("/cache"));
  EXPECT_EQ(folder(1), root + "/Work_alice@chat.example.org_47000");
  EXPECT_EQ(folder(2), root + "/Work_alice@chat.example.org_47000(2)");
  EXPECT_EQ(folder(50), root + "/Work_alice@chat.example.org_47000(50)");
  EXPECT_EQ(CacheFolder::databaseFileName(), "database_v9.db");
  EXPECT_EQ(CacheFolder::databaseFileName(), StorageImpl::databaseFileName()) << "the storage opens the same file";
  EXPECT_EQ(CacheFolder::lockFileName(), "database_v9.lock");

  const DatabaseKey odd(QStringLiteral("My Work"), QStringLiteral("dom\\al/ice"), QStringLiteral("h"), 1);
  const QString path = CacheFolder::composeDatabaseDirPath(odd, 1);
  EXPECT_EQ(QFileInfo(path).path(), root) << "the folder lies directly under the cache root";
  EXPECT_EQ(QFileInfo(path).fileName(), "My_20_Work_dom_5c_al_2f_ice@h_1");
  EXPECT_EQ(odd.toString(),
            "DatabaseKey[m_profileName=My Work, m_userName=dom\\al/ice, m_queldaServerHost=h, m_queldaServerPort=1]");
}

TEST_F(DatabaseFolderTest, TheKeyComesFromTheProfileAndItsLoginSection) {
  Profile* profile = profileLoggingInAs("Home", "bob", "chat.example.net", 5222);
  const DatabaseKey fromProfile = DatabaseKey::fromProfile(profile);
  EXPECT_EQ(fromProfile.toDatabaseDirName(), "Home_bob@chat.example.net_5222");
}

TEST_F(DatabaseFolderTest, AProfileWithoutAFolderGetsFolderOneCreatedAndLocked) {
  Profile* profile = profileLoggingInAs("Work", "alice", "chat.example.org", 47000);
  EXPECT_FALSE(MainWidget::isDatabaseDirExistsAndUnlocked(profile));
  EXPECT_FALSE(QFileInfo::exists(MainWidget::cacheFolderPath()));

  {
    DatabaseFileLocker locker(key, nullptr);
    EXPECT_EQ(locker.obtainDataBaseFilePathName(), folder(1) + "/database_v9.db");
    EXPECT_TRUE(QFileInfo(folder(1)).isDir());
    EXPECT_TRUE(QFileInfo::exists(lockPathIn(folder(1))));
    EXPECT_EQ(QFileInfo(folder(1)).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "the folder holds the profile's messages";
    EXPECT_FALSE(MainWidget::isDatabaseDirExistsAndUnlocked(profile)) << "held by this process";
  }
  EXPECT_FALSE(QFileInfo::exists(lockPathIn(folder(1)))) << "the locker's end releases the lock";
  EXPECT_TRUE(MainWidget::isDatabaseDirExistsAndUnlocked(profile));
  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(1));
}

TEST_F(DatabaseFolderTest, ASecondMainWidgetOfTheSameIdentityTakesTheNextFolder) {
  DatabaseFileLocker first(key, nullptr);
  DatabaseFileLocker second(key, nullptr);
  EXPECT_EQ(first.obtainDataBaseFilePathName(), folder(1) + "/database_v9.db");
  EXPECT_EQ(second.obtainDataBaseFilePathName(), folder(2) + "/database_v9.db");
  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), QString());
}

TEST_F(DatabaseFolderTest, AFolderLockedByAnotherProcessIsSkipped) {
  ASSERT_TRUE(QDir().mkpath(folder(1)));
  LockHolderProcess other(lockPathIn(folder(1)));
  ASSERT_EQ(other.answer(), "locked");

  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), QString())
      << "folder 2 does not exist yet";
  EXPECT_TRUE(QFileInfo::exists(lockPathIn(folder(1)))) << "a live owner's lock is not stale";
  {
    DatabaseFileLocker locker(key, nullptr);
    EXPECT_EQ(locker.obtainDataBaseFilePathName(), folder(2) + "/database_v9.db");
  }
  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(2));

  other.release();
  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(1));
}

TEST_F(DatabaseFolderTest, ALockLeftByADeadProcessIsStaleAndRemoved) {
  ASSERT_TRUE(QDir().mkpath(folder(1)));
  LockHolderProcess other(lockPathIn(folder(1)));
  ASSERT_EQ(other.answer(), "locked");
  other.kill();
  ASSERT_TRUE(QFileInfo::exists(lockPathIn(folder(1))));

  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(1));
  EXPECT_FALSE(QFileInfo::exists(lockPathIn(folder(1))));

  LockHolderProcess another(lockPathIn(folder(1)));
  ASSERT_EQ(another.answer(), "locked");
  another.kill();
  DatabaseFileLocker locker(key, nullptr);
  EXPECT_EQ(locker.obtainDataBaseFilePathName(), folder(1) + "/database_v9.db");
}

TEST_F(DatabaseFolderTest, AnExistingSecondFolderCountsWhileObtainingStillStartsAtTheFirst) {
  ASSERT_TRUE(QDir().mkpath(folder(2)));
  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(2));
  DatabaseFileLocker locker(key, nullptr);
  EXPECT_EQ(locker.obtainDataBaseFilePathName(), folder(1) + "/database_v9.db");
  EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(2));
}

// A login form takes user names of 128 characters and hosts of 253, and a link any: the folder of
// such an account would be a name longer than a file's, which the file system refuses, and the
// profile could not start. Its name is cut and ends in a hash of the whole: each folder of it can
// be made, stays the same for the key, and differs from the folders of keys that share its start.
TEST_F(DatabaseFolderTest, AnAccountTooLongForAFolderNameGetsFoldersOfItsOwnThatCanBeMade) {
  const QString user(128, 'u');
  const QString host = QString(200, 'h') + ".example";
  const DatabaseKey longKey(QStringLiteral("Work"), user, host, 47000);
  const DatabaseKey otherHost(QStringLiteral("Work"), user, QString(200, 'h') + ".example2", 47000);
  const DatabaseKey otherProfile(QStringLiteral("Work 2"), user, host, 47000);
  QSet<QString> names;
  for (const DatabaseKey& k : {longKey, otherHost, otherProfile}) {
    for (const int n : {1, 2, CacheFolder::kMaxDatabaseDirCount}) {
      const QString path = CacheFolder::composeDatabaseDirPath(k, n);
      const QString name = QFileInfo(path).fileName();
      EXPECT_LE(name.toUtf8().size(), 255) << name.toStdString();
      EXPECT_EQ(QFileInfo(path).path(), MainWidget::cacheFolderPath());
      EXPECT_EQ(CacheFolder::composeDatabaseDirPath(k, n), path) << "the same for the key";
      EXPECT_TRUE(name.startsWith(CacheFolder::escapeInvalidCharactersInPath(k.toDatabaseDirName()).left(200)));
      names.insert(name);
    }
  }
  EXPECT_EQ(names.size(), 9) << "no two keys or numbers share a folder";

  DatabaseFileLocker first(longKey, nullptr);
  DatabaseFileLocker second(longKey, nullptr);
  const QString firstDatabase = first.obtainDataBaseFilePathName();
  EXPECT_EQ(firstDatabase, CacheFolder::composeDatabaseDirPath(longKey, 1) + "/database_v9.db");
  EXPECT_TRUE(QFileInfo(QFileInfo(firstDatabase).path()).isDir());
  EXPECT_EQ(second.obtainDataBaseFilePathName(), CacheFolder::composeDatabaseDirPath(longKey, 2) + "/database_v9.db");
}

// A disk that takes no folder or no lock file (full, read-only) has no folder for the profile:
// the search ends at the first try, which removes what it made, and the locker says why. The
// profile then runs in memory.
TEST_F(DatabaseFolderTest, ADiskThatTakesNoFolderOrLockFileGivesNoFolderAndLeavesNoneItMade) {
  const QString root = MainWidget::cacheFolderPath();
  const struct {
    const char* label;
    bool isFolderThere;
    bool isFileInPlaceOfTheRoot;
    const char* problem;
  } cases[] = {
      {"no room for the lock file beside the profile's folder", true, false, "the lock file cannot be written"},
      {"no room for the lock file of a first folder", false, false, "the lock file cannot be written"},
      {"a file where the cache folder would be", false, true, "Cannot create cache directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.isFolderThere) {
      ASSERT_TRUE(QDir().mkpath(folder(1)));
    }
    if (c.isFileInPlaceOfTheRoot) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(root).path()));
      QFile file(root);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    DatabaseFileLocker locker(key, nullptr);
    QString path;
    {
      test_support::FileSizeLimit fullDisk(0);
      path = locker.obtainDataBaseFilePathName();
    }
    EXPECT_EQ(path, QString());
    EXPECT_TRUE(locker.problem().contains(QLatin1String(c.problem))) << locker.problem().toStdString();
    EXPECT_EQ(QFileInfo(folder(1)).isDir(), c.isFolderThere);
    for (int n = 2; n <= CacheFolder::kMaxDatabaseDirCount; ++n) EXPECT_FALSE(QFileInfo::exists(folder(n))) << n;
    if (c.isFileInPlaceOfTheRoot) {
      EXPECT_TRUE(QFileInfo(root).isFile());
      ASSERT_TRUE(QFile::remove(root));
    } else if (!c.isFolderThere) {
      EXPECT_FALSE(QFileInfo::exists(root)) << "the cache folder this try made goes with it";
    }
    QDir(root).removeRecursively();
  }
}

// What stands in the places QLockFile reads and is no lock (a FIFO would hold the start up for good,
// a device would be read without end, a folder or a file of megabytes is no lock either) belongs
// to no running client: the folder counts as free, and taking it sets the thing aside.
TEST_F(DatabaseFolderTest, WhatIsNoLockInTheLockFilesPlacesIsSetAsideAndTheFolderTaken) {
  struct NoLock {
    const char* label;
    std::function<bool(const QString& path)> make;
  };
  std::vector<NoLock> noLocks = {
      {"a folder", [](const QString& path) { return QDir().mkpath(path + "/inside"); }},
      {"a file of megabytes", [](const QString& path) { return test_support::makeSparseFile(path, 4 << 20); }},
  };
  for (const test_support::UnfitFile& unfit : test_support::noRegularFiles()) noLocks.push_back({unfit.label, unfit.make});
  for (const char* place : {"", ".rmlock"}) {
    for (const NoLock& noLock : noLocks) {
      SCOPED_TRACE(std::string("database_v9.lock") + place + ": " + noLock.label);
      ASSERT_TRUE(QDir().mkpath(folder(1)));
      const QString path = lockPathIn(folder(1)) + place;
      // Only a stale lock has the ".rmlock" read: one of this host's process that is gone.
      if (*place) {
        ASSERT_TRUE(writeFile(lockPathIn(folder(1)), "999999999\nquelda-test\n\n"));
      }
      ASSERT_TRUE(noLock.make(path));
      EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), folder(1));
      {
        DatabaseFileLocker locker(key, nullptr);
        EXPECT_EQ(locker.obtainDataBaseFilePathName(), folder(1) + "/database_v9.db");
        EXPECT_EQ(DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(key), QString())
            << "held by this process now";
      }
      EXPECT_EQ(QDir(folder(1)).entryList({QStringLiteral("database_v9.lock%1.damaged-*").arg(place)},
                                          QDir::AllEntries | QDir::System)
                    .size(),
                1);
      QDir(MainWidget::cacheFolderPath()).removeRecursively();
    }
  }
}

// Where what is no lock cannot be moved (an immutable folder here, since root ignores file modes),
// the folder cannot be had, and the profile runs in memory, which the problem tells.
TEST_F(DatabaseFolderTest, WhatIsNoLockAndCannotBeSetAsideGivesNoFolder) {
  ASSERT_TRUE(QDir().mkpath(folder(1)));
  ASSERT_TRUE(test_support::makeFifo(lockPathIn(folder(1))));
  test_support::ImmutableFlag flag(folder(1));
  if (!flag.isSet()) GTEST_SKIP() << "the file system refuses the immutable flag";
  DatabaseFileLocker locker(key, nullptr);
  EXPECT_EQ(locker.obtainDataBaseFilePathName(), QString());
  EXPECT_TRUE(locker.problem().contains(QLatin1String("is no lock and cannot be set aside")))
      << locker.problem().toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder(2))) << "the next folders lie on the same disk";
}

// The fifty folders are for other running clients of the identity: with all of them held, there is
// none for one more, which is told, not the end of the program.
TEST_F(DatabaseFolderTest, WithAllFiftyFoldersHeldByOtherClientsThereIsNoneForOneMore) {
  std::vector<std::unique_ptr<DatabaseFileLocker>> others;
  for (int n = 1; n <= CacheFolder::kMaxDatabaseDirCount; ++n) {
    others.push_back(std::make_unique<DatabaseFileLocker>(key, nullptr));
    ASSERT_EQ(others.back()->obtainDataBaseFilePathName(), folder(n) + "/database_v9.db");
  }
  DatabaseFileLocker one(key, nullptr);
  EXPECT_EQ(one.obtainDataBaseFilePathName(), QString());
  EXPECT_TRUE(one.problem().contains(QLatin1String("other running clients hold all 50 folders")))
      << one.problem().toStdString();
  others.front().reset();
  EXPECT_EQ(DatabaseFileLocker(key, nullptr).obtainDataBaseFilePathName(), folder(1) + "/database_v9.db");
}

class DataBaseDirDeleterTest : public DatabaseFolderTest {
 protected:
  static void fill(const QString& dirPath) {
    ASSERT_TRUE(QDir().mkpath(dirPath + "/sub"));
    QFile file(dirPath + "/sub/database_v9.db");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
  }
  static void deliverDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ManualTime time;
};

TEST_F(DataBaseDirDeleterTest, RemovesTheFolderAtOnceAndEnds) {
  fill(folder(1));
  QPointer<DataBaseDirDeleter> deleter = new DataBaseDirDeleter(folder(1));
  deleter->start();
  EXPECT_FALSE(QFileInfo::exists(folder(1))) << "the first attempt is made within start()";
  EXPECT_EQ(deleter->runCount(), 1);
  time.advance(100);
  deliverDeletions();
  EXPECT_TRUE(deleter.isNull());
}

TEST_F(DataBaseDirDeleterTest, AMissingFolderEndsTheDeleterAtOnce) {
  LogCapture log;
  QPointer<DataBaseDirDeleter> deleter = new DataBaseDirDeleter(folder(1));
  deleter->start();
  deleter->start();
  EXPECT_EQ(deleter->runCount(), 1) << "a second start does nothing";
  deliverDeletions();
  EXPECT_TRUE(deleter.isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST_F(DataBaseDirDeleterTest, AFolderThatKeepsComingBackIsRemovedEachTimeAndGivenUpOnAtTheTwelfthRun) {
  LogCapture log;
  fill(folder(1));
  QPointer<DataBaseDirDeleter> deleter = new DataBaseDirDeleter(folder(1));
  deleter->start();
  for (int run = 2; run <= 12; ++run) {
    fill(folder(1));
    time.advance(100);
    EXPECT_FALSE(QFileInfo::exists(folder(1))) << "run " << run;
    ASSERT_FALSE(deleter.isNull());
    EXPECT_EQ(deleter->runCount(), run);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Cannot remove directory:"), run == 12) << "run " << run;
  }
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot remove directory: \"" + folder(1) + "\""));
  fill(folder(1));
  time.advance(500);
  EXPECT_EQ(deleter->runCount(), 12) << "no run after giving up";
  deliverDeletions();
  EXPECT_TRUE(deleter.isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);
}

TEST_F(DataBaseDirDeleterTest, ASymbolicLinkInTheFolderIsRemovedWithoutItsTarget) {
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  QFile kept(outside.filePath("kept.txt"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  fill(folder(1));
  ASSERT_TRUE(QFile::link(outside.path(), folder(1) + "/link"));
  auto* deleter = new DataBaseDirDeleter(folder(1));
  deleter->start();
  EXPECT_FALSE(QFileInfo::exists(folder(1)));
  EXPECT_TRUE(QFileInfo::exists(outside.filePath("kept.txt")));
  deliverDeletions();
}

}  // namespace
