/*
 * Runs the log-file writer on real folders and the in-memory log tail on byte counts. LogFileUtil
 * keeps one current file for the whole process: write() opens it when none is open, names it by
 * the clock's UTC second, replaces it once it has reached its size limit and taken one more line,
 * and deletes surplus old files when a new one starts. A name already taken is not reused, so
 * tests advance the clock where a second file is meant to appear.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LoggerTestSupport.h"
#include "logger/impl/LogFileUtil.h"
#include "logger/impl/LogTail.h"
#include "logger/impl/LoggerEnvironment.h"
#include "ByteSizes.h"

using namespace application_logger_impl;
using namespace logger_test;

// Named, not anonymous: in the batched build this file is included into another unit, where GCC
// warns about test classes whose base has internal linkage.
namespace log_files_test {

class LogFileUtilTest : public LoggerTest {
 protected:
  QString logs() const { return path("logs"); }
  ApplicationLoggerConfig config(int maxFiles = 10) const { return quietConfig(true, logs(), LogSeverity::Debug, false, {}, maxFiles); }
  // Negative values give names from the past: ownName(1) is "2026-12-15-05-59-50.log",
  // ownName(-60) is "2026-12-15-05-58-49.log".
  QString ownName(int secondsAfter) const {
    return QDateTime::fromMSecsSinceEpoch(fixedTestTime() + secondsAfter * 1000LL, Qt::UTC).toString("yyyy-MM-dd-hh-mm-ss") + ".log";
  }
  // A file in the log folder last modified the given number of hours ago; file times come from
  // the file system, so they are measured from the real time, not the logger's pinned clock.
  void makeFile(const QString& name, int hoursAgo) {
    // A failing ASSERT_ macro leaves this helper but not the test that called it, which runs on,
    // already marked as failed.
    ASSERT_TRUE(QDir().mkpath(logs()));
    ASSERT_TRUE(writeFile(logs() + "/" + name, "old\r\n"));
    ASSERT_TRUE(setModificationTime(logs() + "/" + name, QDateTime::currentDateTimeUtc().addSecs(-3600LL * hoursAgo)));
  }
};

}  // namespace log_files_test

using log_files_test::LogFileUtilTest;

TEST_F(LogFileUtilTest, FirstLineOpensAFileNamedByTheUtcTime) {
  LogFileUtil::write(config(), "one\r\n");
  LogFileUtil::write(config(), "two\r\n");
  EXPECT_EQ(fileNames(logs()), QStringList{"2026-12-15-05-59-49.log"});
  EXPECT_EQ(QDir::toNativeSeparators(LogFileUtil::currentLogFilePath()), QDir::toNativeSeparators(logs() + "/2026-12-15-05-59-49.log"));
  // Unbuffered: the lines are in the file while it is still open.
  EXPECT_EQ(readFile(logs() + "/2026-12-15-05-59-49.log"), "one\r\ntwo\r\n");
}

TEST_F(LogFileUtilTest, FileAtTheMaximumTakesOneMoreLineThenANewFileStarts) {
  // 1,048,574 letters plus CR LF make exactly 1 MiB, which isn't yet over the limit, so the 13
  // bytes of "still first" go into the same file. They push it over, and the next write starts a
  // new one.
  const QByteArray full(MiB - 2, 'a');
  LogFileUtil::write(config(), full + "\r\n");  // exactly the maximum
  LoggerClock::advanceFixedTime(1000);
  LogFileUtil::write(config(), "still first\r\n");
  LogFileUtil::write(config(), "second\r\n");
  EXPECT_EQ(fileNames(logs()), (QStringList{ownName(0), ownName(1)}));
  EXPECT_EQ(readFile(logs() + "/" + ownName(0)), full + "\r\nstill first\r\n");
  EXPECT_EQ(readFile(logs() + "/" + ownName(1)), "second\r\n");
}

TEST_F(LogFileUtilTest, ASecondFileInTheSameSecondIsNotOpenedUntilTheClockMoves) {
  const QByteArray big(MiB + 10, 'b');
  LogFileUtil::write(config(), big);
  // After this call no file is open: the full one has been given up and its successor would need
  // the same name. Lines are dropped until the clock reaches a free name.
  LogFileUtil::write(config(), "lost\r\n");  // rotation needed, but the name is taken
  EXPECT_TRUE(LogFileUtil::currentLogFilePath().isEmpty());
  LogFileUtil::write(config(), "lost too\r\n");
  LoggerClock::advanceFixedTime(1000);
  LogFileUtil::write(config(), "kept\r\n");
  EXPECT_EQ(fileNames(logs()), (QStringList{ownName(0), ownName(1)}));
  EXPECT_EQ(readFile(logs() + "/" + ownName(0)), big);
  EXPECT_EQ(readFile(logs() + "/" + ownName(1)), "kept\r\n");
}

TEST_F(LogFileUtilTest, FilesOfAnEarlierRunAreNeverAppendedTo) {
  // Stands for a file left by an earlier run in the very second the clock shows; the line is
  // dropped rather than added to it.
  makeFile(ownName(0), 0);
  LogFileUtil::write(config(), "new\r\n");
  EXPECT_EQ(readFile(logs() + "/" + ownName(0)), "old\r\n");
  LoggerClock::advanceFixedTime(1000);
  LogFileUtil::write(config(), "new\r\n");
  EXPECT_EQ(readFile(logs() + "/" + ownName(1)), "new\r\n");
}

TEST_F(LogFileUtilTest, NewFileDeletesTheOldestOwnFilesBeyondTheMaximum) {
  // Twelve old files and the new one make thirteen; with a maximum of ten, those aged 12, 11 and
  // 10 hours go. Names start with the year, so their alphabetical order is also their order in
  // time.
  for (int i = 1; i <= 12; ++i) {
    makeFile(ownName(-3600 * i), i);  // named and aged i hours back
  }
  LogFileUtil::write(config(10), "new\r\n");
  QStringList expected;
  for (int i = 9; i >= 1; --i) expected << ownName(-3600 * i);
  expected << ownName(0);
  EXPECT_EQ(fileNames(logs()), expected);

  const QList<QFileInfo> listed = LogFileUtil::logFilesSortedByModificationTimeAsc(config());
  ASSERT_EQ(listed.size(), 10);
  EXPECT_EQ(listed.first().fileName(), ownName(-3600 * 9));
  EXPECT_EQ(listed.last().fileName(), ownName(0));
}

TEST_F(LogFileUtilTest, OrderIsByModificationTimeNotByName) {
  // By name the order would be -30, -20, -10; by age it is 5, 2 and 1 hours, oldest first.
  makeFile(ownName(-10), 1);
  makeFile(ownName(-20), 5);  // the oldest by time, though not by name
  makeFile(ownName(-30), 2);
  const QList<QFileInfo> listed = LogFileUtil::logFilesSortedByModificationTimeAsc(config());
  ASSERT_EQ(listed.size(), 3);
  EXPECT_EQ(listed[0].fileName(), ownName(-20));
  EXPECT_EQ(listed[1].fileName(), ownName(-30));
  EXPECT_EQ(listed[2].fileName(), ownName(-10));
}

TEST_F(LogFileUtilTest, OtherLogFilesOfTheFolderAreNeitherCountedNorDeleted) {
  // Each name breaks the pattern of own names, and at 100 hours old these files would be the first
  // to go if age alone counted.
  const QStringList foreign = {"notes.log", "server.log", "2026-12-15.log", "x2026-12-15-05-59-49.log",
                               "2026-12-15-05-59-49.log.log", "crash-15-12-2026-05-59-49.log"};
  for (const QString& name : foreign) makeFile(name, 100);
  ASSERT_TRUE(QDir().mkpath(logs() + "/1999-01-01-00-00-00.log"));  // a folder, not a file
  makeFile(ownName(-60), 3);
  makeFile(ownName(-120), 4);

  // The maximum includes the new file, so a limit of 1 leaves none of the earlier own files.
  LogFileUtil::write(config(1), "new\r\n");

  QStringList expected = foreign;
  expected << ownName(0);
  expected.sort();
  EXPECT_EQ(fileNames(logs()), expected);
  EXPECT_TRUE(QFileInfo(logs() + "/1999-01-01-00-00-00.log").isDir());
  ASSERT_EQ(LogFileUtil::logFilesSortedByModificationTimeAsc(config()).size(), 1);
}

TEST_F(LogFileUtilTest, TheNewFileSurvivesFilesThatLookNewerThanIt) {
  // After the system clock was set back, older files carry later times than the new one.
  makeFile(ownName(-60), -5);
  LogFileUtil::write(config(1), "new\r\n");
  EXPECT_EQ(fileNames(logs()), QStringList{ownName(0)});
}

TEST_F(LogFileUtilTest, FolderThatCannotBeCreatedFallsBackToTheDefaultFolder) {
  ASSERT_TRUE(writeFile(path("blocker"), "x"));
  const ApplicationLoggerConfig blocked = quietConfig(true, path("blocker/logs"));
  EXPECT_EQ(LogFileUtil::logsDirPath(blocked), QDir::toNativeSeparators(dataFolder() + "/logs"));
  LogFileUtil::write(blocked, "line\r\n");
  EXPECT_EQ(fileNames(dataFolder() + "/logs"), QStringList{ownName(0)});

  // An empty folder setting means the default folder.
  EXPECT_EQ(LogFileUtil::logsDir(quietConfig(true)).absolutePath(), QDir(dataFolder() + "/logs").absolutePath());
}

TEST_F(LogFileUtilTest, WithoutAnyUsableFolderNothingIsWrittenAnywhere) {
  ASSERT_TRUE(writeFile(path("blocker"), "x"));
  // The default folder lies behind the same blocker, so the fallback fails too. Writing and
  // cleaning up must then do nothing, instead of working on the current directory, which QDir
  // takes an empty path to mean.
  LoggerFolders::setDataFolder(path("blocker/data"));
  const ApplicationLoggerConfig blocked = quietConfig(true, path("blocker/logs"));
  const QStringList workingDirBefore = fileNames(QDir::currentPath());

  LogFileUtil::write(blocked, "line\r\n");
  LogFileUtil::cleanupOldLogFiles(blocked);

  EXPECT_TRUE(LogFileUtil::currentLogFilePath().isEmpty());
  EXPECT_TRUE(LogFileUtil::logsDirPath(blocked).isEmpty());
  EXPECT_TRUE(LogFileUtil::logFilesSortedByModificationTimeAsc(blocked).isEmpty());
  EXPECT_FALSE(LogFileUtil::logsDir(blocked).exists());
  EXPECT_EQ(fileNames(QDir::currentPath()), workingDirBefore);
}

TEST_F(LogFileUtilTest, DeletedFolderComesBackWithTheNextFile) {
  LogFileUtil::write(config(), "one\r\n");
  // Some platforms refuse to delete a file that is open; closing it also makes the next write open
  // a new one, which brings the folder back.
  LogFileUtil::closeCurrentLogFile();
  ASSERT_TRUE(QDir(logs()).removeRecursively());
  LoggerClock::advanceFixedTime(1000);
  LogFileUtil::write(config(), "two\r\n");
  EXPECT_EQ(fileNames(logs()), QStringList{ownName(1)});
}

TEST(LogFileNameTest, OwnNamesOnly) {
  EXPECT_TRUE(LogFileUtil::isLogFileName("2026-12-15-05-59-49.log"));
  // The last name begins with Arabic-Indic digits: the check accepts ASCII digits only.
  for (const char* name : {"2026-12-15-05-59-49.LOG", "2026-12-15-05-59-4.log", "a.log", ".log",
                           "2026-12-15-05-59-49.log.bak", "٢٠٢٦-12-15-05-59-49.log"}) {
    EXPECT_FALSE(LogFileUtil::isLogFileName(name)) << name;
  }
}

TEST(LogTailTest, KeepsTheNewestLinesWithinOneMebibyte) {
  LogTail tail;
  EXPECT_EQ(tail.size(), 0);
  EXPECT_TRUE(tail.join().isEmpty());

  const QByteArray quarter(MiB / 4, 'q');
  for (int i = 0; i < 4; ++i) tail.append(quarter);
  EXPECT_EQ(tail.size(), MiB);  // exactly full: nothing dropped
  tail.append("x");
  // The extra byte pushes out the whole oldest line: 786,432 bytes of the other three plus 1 make
  // 786,433.
  EXPECT_EQ(tail.size(), 3 * (MiB / 4) + 1);
  EXPECT_TRUE(tail.join().endsWith("qx"));

  tail.append(QByteArray(MiB + 1, 'z'));  // one line longer than the limit empties the tail
  EXPECT_EQ(tail.size(), 0);
  EXPECT_TRUE(tail.join().isEmpty());

  tail.append("a\r\n");
  tail.append("b\r\n");
  EXPECT_EQ(tail.join(), "a\r\nb\r\n");
}

TEST(LogTailTest, HeadGivesTheOldestBytes) {
  LogTail tail;
  tail.append("ab\r\n");
  tail.append("grüße\r\n");
  // Eleven characters but 13 bytes, since "ü" and "ß" take two each; head() counts bytes, and -1
  // means all of them.
  const QString all = QString::fromUtf8("ab\r\ngrüße\r\n");
  EXPECT_EQ(tail.head(-1), all);
  EXPECT_EQ(tail.head(1024 * 1024), all);
  EXPECT_EQ(tail.head(tail.size()), all);
  EXPECT_EQ(tail.head(0), QString());
  EXPECT_EQ(tail.head(2), "ab");
  // "ü" is two bytes: cut after its first byte.
  EXPECT_EQ(tail.head(7), QString::fromUtf8("ab\r\ngr") + QChar(QChar::ReplacementCharacter));
}
