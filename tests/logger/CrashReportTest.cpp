/*
 * Drives the crash-report writer by two routes, a direct CrashReportUtil::handle() call and a
 * critical message in the crash category, then inspects the files left behind. The logger's clock
 * stands still until a test moves it, so the same second gives the same file name and expected
 * names can be written out in full. File modification times still come from the real clock.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QSysInfo>

#include "LoggerTestSupport.h"
#include "logger/ApplicationLogger.h"
#include "logger/impl/CrashReportUtil.h"
#include "logger/impl/LoggerEnvironment.h"

using namespace application_logger_impl;
using namespace logger_test;

// Named, not anonymous: in the batched build this file is included into another unit, where GCC
// warns about test classes whose base has internal linkage.
namespace crash_report_test {

// Day, month, year, then the UTC time of the pinned moment, 2026-12-15 05:59:49; once a test
// advances the clock, reports get another name.
const QString FirstName = "crash-15-12-2026-05-59-49.log";

class CrashReportTest : public LoggerTest {
 protected:
  QString crashReports() const { return dataFolder() + "/crash_reports"; }
  QStringList crashFiles() const { return fileNames(crashReports()); }
  static const QLoggingCategory& crashCategory() {
    static const QLoggingCategory category(ApplicationLogger::CrashCategoryName);
    return category;
  }
};

}  // namespace crash_report_test

using crash_report_test::FirstName;
using crash_report_test::CrashReportTest;

TEST_F(CrashReportTest, FileHoldsHeaderAndTextUnchanged) {
  EXPECT_EQ(CrashReportUtil::createCrashReportFileName(), FirstName);
  // A lone line feed, a CR LF pair, a literal backslash-n and a non-ASCII letter: none may be
  // converted or unescaped on the way to the file, unlike the message text of a log event.
  const QString text = "Signal SIGSEGV\nThread: \"worker\"\r\n#0 f() \\n ü";
  CrashReportUtil::handle(text);

  ASSERT_EQ(crashFiles(), QStringList{FirstName});
  const QByteArray expected = "Please, send this crash report to application manufacturer.\r\n\r\n"
                              "Timestamp: Tue Dec 15 05:59:49 2026 GMT\r\n"
                              "Application: " + QCoreApplication::applicationName().toUtf8() + "\r\n"
                              "Version: " + QCoreApplication::applicationVersion().toUtf8() + "\r\n"
                              "Platform: " + QSysInfo::prettyProductName().toUtf8() + "\r\n\r\n" +
                              text.toUtf8();
  EXPECT_EQ(readFile(crashReports() + "/" + FirstName), expected);
}

TEST_F(CrashReportTest, SameSecondOverwritesNextSecondAdds) {
  // Both calls fall in the same pinned second and so get the same name; the later report replaces
  // the whole file. Its text directly after the header's blank line shows that nothing of "first"
  // remains.
  CrashReportUtil::handle("first");
  CrashReportUtil::handle("second");
  ASSERT_EQ(crashFiles(), QStringList{FirstName});
  EXPECT_TRUE(readFile(crashReports() + "/" + FirstName).endsWith("\r\n\r\nsecond"));

  LoggerClock::advanceFixedTime(1000);
  CrashReportUtil::handle("third");
  EXPECT_EQ(crashFiles(), (QStringList{FirstName, "crash-15-12-2026-05-59-50.log"}));
  // The name puts the day first, the log files the year.
  LoggerClock::setFixedTime(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5), Qt::UTC).toMSecsSinceEpoch());
  EXPECT_EQ(ApplicationLogger::global()->createCrashReportFileName(), "crash-02-01-2027-03-04-05.log");
}

TEST_F(CrashReportTest, RemovingCrashReportsLeavesEverythingElse) {
  const ApplicationLoggerConfig toFiles = quietConfig(true, path("logs"));
  ApplicationLogger::global()->setConfig(toFiles);
  qInfo() << "a line for the log folder";
  ASSERT_EQ(fileNames(path("logs")).size(), 1);

  CrashReportUtil::handle("one");
  LoggerClock::advanceFixedTime(1000);
  CrashReportUtil::handle("two");
  // Neither name has the crash-report form, so both files must be missing from the listing and
  // outlive the removal, though they end in .log and lie in the same folder.
  ASSERT_TRUE(writeFile(crashReports() + "/notes.log", "mine"));
  ASSERT_TRUE(writeFile(crashReports() + "/2026-12-15-05-59-49.log", "a log file name"));
  // The pinned clock doesn't reach file times, and both reports were really written moments apart.
  // Ageing the first by a day makes the order by time definite.
  ASSERT_TRUE(setModificationTime(crashReports() + "/" + FirstName, QDateTime::currentDateTimeUtc().addDays(-1)));

  const QList<QFileInfo> listed = ApplicationLogger::global()->crashReportFilesListedByTime();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].fileName(), FirstName);
  EXPECT_EQ(listed[1].fileName(), "crash-15-12-2026-05-59-50.log");

  ApplicationLogger::global()->removeAllCrashReportFiles();
  EXPECT_EQ(crashFiles(), (QStringList{"2026-12-15-05-59-49.log", "notes.log"}));
  EXPECT_EQ(fileNames(path("logs")).size(), 1);
  EXPECT_TRUE(ApplicationLogger::global()->crashReportFilesListedByTime().isEmpty());
}

TEST_F(CrashReportTest, FolderIsCreatedAndReported) {
  const QDir dir = ApplicationLogger::global()->crashReportsDir();
  EXPECT_TRUE(dir.exists());
  EXPECT_EQ(dir.absolutePath(), QDir(crashReports()).absolutePath());
}

TEST_F(CrashReportTest, WithoutAUsableFolderNothingIsWritten) {
  // A regular file stands where a parent folder would be needed, so blocker/data can't be created.
  ASSERT_TRUE(writeFile(path("blocker"), "x"));
  LoggerFolders::setDataFolder(path("blocker/data"));
  const QStringList workingDirBefore = fileNames(QDir::currentPath());
  CrashReportUtil::handle("text");
  ApplicationLogger::global()->removeAllCrashReportFiles();
  EXPECT_TRUE(CrashReportUtil::crashReportsDirPath().isEmpty());
  // QDir takes an empty path as the working directory, which exists; the returned object must name
  // something that doesn't.
  EXPECT_FALSE(ApplicationLogger::global()->crashReportsDir().exists());
  EXPECT_TRUE(ApplicationLogger::global()->crashReportFilesListedByTime().isEmpty());
  EXPECT_EQ(fileNames(QDir::currentPath()), workingDirBefore);
}

TEST_F(CrashReportTest, CriticalCrashMessagesAreFiledWhateverTheConfigurationDrops) {
  // The first configuration drops Critical because its threshold is Fatal, the second because its
  // filter holds a comment and a blank line but no pattern. The report is written in both cases,
  // while logEvent stays silent.
  const ApplicationLoggerConfig dropping[] = {
      quietConfig(false, {}, LogSeverity::Fatal),
      quietConfig(false, {}, LogSeverity::Debug, true, "# nothing passes\n\n"),
  };
  for (const ApplicationLoggerConfig& config : dropping) {
    ApplicationLogger::global()->setConfig(config);
    QSignalSpy spy(ApplicationLogger::global(), &ApplicationLogger::logEvent);
    qCCritical(crashCategory()).noquote() << "crash text" << config.toString();
    EXPECT_EQ(spy.count(), 0);
    ASSERT_EQ(crashFiles(), QStringList{FirstName});
    EXPECT_TRUE(readFile(crashReports() + "/" + FirstName).endsWith("crash text " + config.toString().toUtf8()));
    // The clock doesn't move between rounds, so without this removal the second round would find
    // the first one's file under the same name.
    ASSERT_TRUE(QFile::remove(crashReports() + "/" + FirstName));
  }
}

TEST_F(CrashReportTest, CrashMessageIsFiledOnceAndLoggedOnce) {
  ApplicationLogger::global()->setConfig(quietConfig(true, path("logs")));
  QSignalSpy spy(ApplicationLogger::global(), &ApplicationLogger::logEvent);
  qCCritical(crashCategory()).noquote() << "fault in worker";
  ASSERT_EQ(spy.count(), 1);
  const LogEvent event = spy.at(0).at(0).value<LogEvent>();
  EXPECT_EQ(event.category(), "crash");
  EXPECT_EQ(event.severity(), LogSeverity::Critical);
  EXPECT_EQ(crashFiles(), QStringList{FirstName});
  // The writer's own note is printed by Qt directly: it never enters the log.
  const QString tail = ApplicationLogger::global()->logTail(-1);
  EXPECT_TRUE(tail.contains(" CRITICAL ")) << tail.right(300).toStdString();
  EXPECT_TRUE(tail.endsWith(" - fault in worker\r\n"));
  EXPECT_FALSE(readFile(path("logs") + "/" + fileNames(path("logs")).value(0)).contains("Wrote new Crash Report"));
}

TEST_F(CrashReportTest, OnlyCriticalMessagesOfExactlyTheCrashCategoryAreFiled) {
  // Category names are compared whole and with case: "Crash" differs in one letter's case,
  // "crashes" merely starts with the right name.
  const QLoggingCategory otherCase("Crash");
  const QLoggingCategory longer("crashes");
  qCWarning(crashCategory()) << "a warning";
  qCCritical(otherCase) << "other case";
  qCCritical(longer) << "other name";
  qCritical() << "default category";
  EXPECT_TRUE(crashFiles().isEmpty());
}
