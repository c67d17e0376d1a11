/*
 * Exercises the application logger from end to end: lines enter through Qt's logging macros or
 * directly through handle(), and are looked for in the log file, the tail, captured console
 * streams and the logEvent signal. The logger is one instance for the whole process, so tests that
 * log set their configuration first. Its tail outlives a single test, which is why checks look at
 * the end of the tail, at a change of its size or for a marker instead of expecting an exact
 * content.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "LoggerTestSupport.h"
#include "logger/ApplicationLogger.h"
#include "logger/impl/ApplicationLoggerImpl.h"
#include "logger/impl/LogEventUtil.h"
#include "logger/impl/SystemConsoleUtil.h"

using namespace application_logger_impl;
using namespace logger_test;

namespace sample {
// Logs like the program's own code does: from a member function of a class in a namespace.
class DiskWatcher {
 public:
  int warn() {
    qWarning() << "disk almost full:" << QString("/var") << 93;
    // Must stay directly below the logging statement: the subtraction gives the line number that
    // the macro recorded there.
    return __LINE__ - 1;
  }
};
}  // namespace sample

// Named, not anonymous: in the batched build this file is included into another unit, where GCC
// warns about test classes whose base has internal linkage.
namespace application_logger_test {

class ApplicationLoggerTest : public LoggerTest {
 protected:
  ApplicationLoggerImpl* logger() const { return ApplicationLoggerImpl::instance(); }
  QString logs() const { return path("logs"); }
  // The whole content of the one log file of the test.
  QByteArray logFile() const {
    // No file and several files both give an empty result, so a content check cannot pass on one
    // part of a log that was split.
    const QStringList names = fileNames(logs());
    return names.size() == 1 ? readFile(logs() + "/" + names.first()) : QByteArray();
  }
  // Only severity and function vary; the rest is fixed, so a fatal event ends as " FATAL
  // Some::thing:1 - m".
  static LogEvent event(const LogSeverity& severity, const QString& function = "void Some::thing()") {
    return LogEvent(severity, "default", "f.cpp", function, 1, "m", fixedTestTime());
  }
  static QString localTime() {
    // Converted to local time because log lines carry it, which keeps the expected text right in
    // any time zone.
    return QDateTime::fromMSecsSinceEpoch(fixedTestTime()).toLocalTime().toString("hh:mm:ss:zzz");
  }
};

// A temporary file standing in for standard output or standard error.
struct CapturedStream {
  // A file from tmpfile() is deleted when it is closed, so nothing is left to clean up.
  CapturedStream() : file(std::tmpfile()) {}
  ~CapturedStream() { std::fclose(file); }
  QByteArray text() const {
    // Pushes out what the logger has written but the stream still buffers. The loop below then
    // reads up to the end of the file, which leaves the position behind the old text and permits
    // writing again. Later lines are therefore appended, and a second call returns everything so
    // far.
    std::fflush(file);
    std::rewind(file);
    QByteArray result;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) result.append(buffer, qsizetype(n));
    return result;
  }
  FILE* file;
};

}  // namespace application_logger_test

using application_logger_test::ApplicationLoggerTest;
using application_logger_test::CapturedStream;

TEST_F(ApplicationLoggerTest, GlobalInstanceIsInstalledAndStable) {
  EXPECT_NE(ApplicationLogger::global(), nullptr);
  EXPECT_EQ(ApplicationLogger::global(), ApplicationLogger::global());
  EXPECT_EQ(ApplicationLogger::global(), logger());
  // Lookup by name finds only a registered type.
  EXPECT_TRUE(QMetaType::fromName("LogEvent").isValid());
}

TEST_F(ApplicationLoggerTest, LineGoesToFileAndTailInTheLogLineFormat) {
  logger()->setConfig(quietConfig(true, logs()));
  const int line = sample::DiskWatcher().warn();
  // The namespace, return type and parameters are gone from the function name. The quotes around
  // /var come from QDebug, which quotes a QString but not a plain literal, and which also puts the
  // spaces between the items.
  const QByteArray expected =
      (localTime() + " WARNING DiskWatcher::warn:" + QString::number(line) + " - disk almost full: \"/var\" 93\r\n")
          .toUtf8();
  EXPECT_TRUE(logFile().endsWith(expected)) << logFile().toStdString();
  EXPECT_TRUE(logger()->logTail(-1).endsWith(QString::fromUtf8(expected)));
  EXPECT_EQ(fileNames(logs()), QStringList{"2026-12-15-05-59-49.log"});
}

TEST_F(ApplicationLoggerTest, EscapedLineBreaksSpanSeveralPhysicalLines) {
  logger()->setConfig(quietConfig(true, logs()));
  // The doubled backslashes put a backslash and a letter into the message, not control characters.
  // The logger turns them into a line break, written as CR LF, and a tab.
  qInfo().noquote() << "first\\nsecond\\tcell";
  EXPECT_TRUE(logFile().endsWith(" - first\r\nsecond\tcell\r\n"));
}

TEST_F(ApplicationLoggerTest, SeverityThresholdPassesTheMoreSevere) {
  for (const LogSeverity& configured : LogSeverity::all()) {
    logger()->setConfig(quietConfig(false, {}, configured));
    for (const LogSeverity& severity : LogSeverity::all()) {
      QSignalSpy spy(logger(), &ApplicationLogger::logEvent);
      const qint64 tailBefore = logger()->logTail(-1).size();
      // Calling handle() directly goes past Qt's categories, so this tests the logger's own
      // threshold.
      logger()->handle(event(severity));
      // A smaller number is more severe: with Info configured, Warning passes and Debug does not.
      const bool passes = severity.toInt() <= configured.toInt();
      EXPECT_EQ(spy.count(), passes ? 1 : 0) << configured.name().toStdString() << " " << severity.name().toStdString();
      EXPECT_EQ(logger()->logTail(-1).size() != tailBefore, passes);
    }
  }
}

TEST_F(ApplicationLoggerTest, FunctionFilterDecidesWhenEnabled) {
  struct Case {
    bool enabled;
    QString filter;
    QString function;
    bool passes;
  };
  // The first row shows that a pattern is held against the short name, here NetworkImpl::login,
  // without return type and namespace. Each line of the filter is a pattern of its own, spaces
  // around it do not count, and a line starting with # is a comment. A filter that is switched off
  // lets everything through, even where its pattern would not fit.
  const Case cases[] = {
      {true, "Network*", "void net::NetworkImpl::login(int)", true},
      {true, "Network*", "void Storage::open()", false},
      {true, "  *open  \n# Network*", "void Storage::open()", true},
      {true, "*", "", true},
      {true, "", "void Storage::open()", false},
      {true, "\n  \n# comment only", "void Storage::open()", false},
      {false, "", "void Storage::open()", true},
      {false, "Network*", "void Storage::open()", true},
  };
  for (const Case& c : cases) {
    logger()->setConfig(quietConfig(true, logs(), LogSeverity::Debug, c.enabled, c.filter));
    // The spy and the copy of the file come after setConfig(), which can log lines of its own;
    // these would otherwise count as the event under test.
    QSignalSpy spy(logger(), &ApplicationLogger::logEvent);
    const QByteArray fileBefore = logFile();
    logger()->handle(event(LogSeverity::Info, c.function));
    EXPECT_EQ(spy.count(), c.passes ? 1 : 0) << c.filter.toStdString() << " / " << c.function.toStdString();
    EXPECT_EQ(logFile() != fileBefore, c.passes);
  }
}

// A line of a severity that the configuration drops is not even made: Qt's categories report it
// off, so that code that asks first (qCDebug, isDebugEnabled()) formats nothing, and a line made
// anyway reaches no handler. Critical lines stay on for the crash texts; Qt's logging rules still
// narrow what the configuration lets through.
TEST_F(ApplicationLoggerTest, CategoriesReportOffWhatTheSeverityDrops) {
  struct Case {
    LogSeverity configured;
    bool debug;
    bool info;
    bool warning;
  };
  // The last row repeats Debug after Fatal, to show that categories which were switched off come
  // on again.
  const Case cases[] = {
      {LogSeverity::Debug, true, true, true},     {LogSeverity::Info, false, true, true},
      {LogSeverity::Warning, false, false, true}, {LogSeverity::Critical, false, false, false},
      {LogSeverity::Fatal, false, false, false},  {LogSeverity::Debug, true, true, true},
  };
  // These two exist before the loop configures anything, so setConfig() has to reach categories
  // already made; the one made inside the loop covers the opposite order.
  static const QLoggingCategory crash(ApplicationLogger::CrashCategoryName);
  static const QLoggingCategory network("quelda.test.network");
  int formatted = 0;
  // The logging macros evaluate their operands only if the category is on, so the counter tells
  // whether a line's text was built at all.
  const auto counted = [&formatted] { return QString::number(++formatted); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured.name().toStdString());
    logger()->setConfig(quietConfig(false, {}, c.configured));
    // A category made after the configuration is asked too.
    const QLoggingCategory later("quelda.test.later");
    for (const QLoggingCategory* category :
         std::initializer_list<const QLoggingCategory*>{QLoggingCategory::defaultCategory(), &network, &later}) {
      EXPECT_EQ(category->isDebugEnabled(), c.debug) << category->categoryName();
      EXPECT_EQ(category->isInfoEnabled(), c.info) << category->categoryName();
      EXPECT_EQ(category->isWarningEnabled(), c.warning) << category->categoryName();
      EXPECT_TRUE(category->isCriticalEnabled()) << category->categoryName();
    }
    EXPECT_TRUE(crash.isCriticalEnabled());
    QSignalSpy spy(logger(), &ApplicationLogger::logEvent);
    formatted = 0;
    qCDebug(network).noquote() << "Sending:" << counted();
    qCInfo(later).noquote() << "Received:" << counted();
    qDebug().noquote() << "made, but taken by no handler";
    EXPECT_EQ(formatted, int(c.debug) + int(c.info));
    // Debug counts twice, for the network line and the plain qDebug() line. With Debug configured
    // that makes 2 texts formatted and 3 signals, with Info 1 and 1, with Warning none of either.
    EXPECT_EQ(spy.count(), int(c.debug) * 2 + int(c.info));
  }
  // The last row left every level on, so only this rule can turn the category's debug lines off.
  QLoggingCategory::setFilterRules(QStringLiteral("quelda.test.network.debug=false"));
  EXPECT_FALSE(network.isDebugEnabled());
  EXPECT_TRUE(QLoggingCategory::defaultCategory()->isDebugEnabled());
  QLoggingCategory::setFilterRules(QString());
  EXPECT_TRUE(network.isDebugEnabled());
}

TEST_F(ApplicationLoggerTest, LineWithoutContext) {
  logger()->setConfig(quietConfig(false));
  logger()->handle(LogEventUtil::createLogEvent(QtInfoMsg, QMessageLogContext(), "bare"));
  EXPECT_TRUE(logger()->logTail(-1).endsWith(localTime() + " INFO :0 - bare\r\n"));
}

TEST_F(ApplicationLoggerTest, SwitchesSendLinesToConsoleAndFileButAlwaysToTheTail) {
  CapturedStream out;
  CapturedStream err;
  SystemConsoleUtil::setStreams(out.file, err.file);
  struct Case {
    bool console;
    bool file;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    logger()->setConfig(ApplicationLoggerConfig(c.console, c.file, LogSeverity::Debug, 0, 10, false, {}, logs()));
    // The switches become digits, so console without file gives "marker 10". Each round has its
    // own text, and a line from an earlier round cannot satisfy a later check.
    const QString marker = QString("marker %1%2").arg(c.console).arg(c.file);
    qInfo().noquote() << marker;
    EXPECT_EQ(out.text().contains(marker.toUtf8()), c.console) << marker.toStdString();
    EXPECT_EQ(logFile().contains(marker.toUtf8()), c.file) << marker.toStdString();
    EXPECT_TRUE(logger()->logTail(-1).contains(marker));
  }
}

TEST_F(ApplicationLoggerTest, ConsoleSplitsBySeverity) {
  CapturedStream out;
  CapturedStream err;
  SystemConsoleUtil::setStreams(out.file, err.file);
  logger()->setConfig(ApplicationLoggerConfig(true, false, LogSeverity::Debug, 0, 10, false, {}, {}));
  qDebug().noquote() << "to-out-debug";
  qInfo().noquote() << "to-out-info";
  qWarning().noquote() << "to-err-warning";
  qCritical().noquote() << "to-err-critical";
  // Handed over as an event because qFatal() would end the test program.
  logger()->handle(event(LogSeverity::Fatal));
  const QByteArray outText = out.text();
  const QByteArray errText = err.text();
  EXPECT_TRUE(outText.contains(" DEBUG ") && outText.contains("to-out-debug\r\n") && outText.contains("to-out-info\r\n"));
  EXPECT_FALSE(outText.contains("to-err"));
  EXPECT_TRUE(errText.contains("to-err-warning\r\n") && errText.contains("to-err-critical\r\n"));
  EXPECT_TRUE(errText.contains(" FATAL Some::thing:1 - m\r\n"));
  EXPECT_FALSE(errText.contains("to-out"));
}

TEST_F(ApplicationLoggerTest, ConsoleWritesPastAZeroByte) {
  CapturedStream out;
  SystemConsoleUtil::setStreams(out.file, nullptr);
  // The length is given because a byte array made from the bare literal would stop at the zero
  // byte and hold only "a". The five bytes are a, zero, b, CR and LF.
  SystemConsoleUtil::write(LogSeverity::Info, QByteArray("a\0b\r\n", 5));
  EXPECT_EQ(out.text(), QByteArray("a\0b\r\n", 5));
}

TEST_F(ApplicationLoggerTest, SetConfigReportsFileStateAndFolders) {
  // Attached before the first setConfig(), since the lines that call logs about itself are what is
  // tested.
  QSignalSpy spy(logger(), &ApplicationLogger::logEvent);
  logger()->setConfig(quietConfig(true, logs(), LogSeverity::Info));
  ASSERT_EQ(spy.count(), 3);
  const QString crashDir = QDir(dataFolder() + "/crash_reports").absolutePath();
  EXPECT_EQ(spy.at(0).at(0).value<LogEvent>().message(), "Logs write to a log files are:  ENABLED");
  EXPECT_EQ(spy.at(1).at(0).value<LogEvent>().message(), "Current Logs directory:  \"" + QDir(logs()).absolutePath() + "\"");
  EXPECT_EQ(spy.at(2).at(0).value<LogEvent>().message(), "Current Crash Reports directory:  \"" + crashDir + "\"");
  EXPECT_EQ(spy.at(0).at(0).value<LogEvent>().severity(), LogSeverity::Info);
  EXPECT_TRUE(QDir(logs()).exists());
  EXPECT_TRUE(QDir(crashDir).exists());
  // They went through the new configuration: into the new log file.
  EXPECT_TRUE(logFile().contains("Logs write to a log files are:  ENABLED"));
  EXPECT_EQ(logger()->config(), quietConfig(true, logs(), LogSeverity::Info));

  spy.clear();
  logger()->setConfig(quietConfig(true, logs(), LogSeverity::Info));  // equal: nothing happens
  EXPECT_EQ(spy.count(), 0);

  // With the file switched off, the line naming the log folder is left out, so two signals remain
  // instead of three.
  logger()->setConfig(quietConfig(false, logs(), LogSeverity::Info));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0).at(0).value<LogEvent>().message(), "Logs write to a log files are:  DISABLED");
  EXPECT_TRUE(spy.at(1).at(0).value<LogEvent>().message().startsWith("Current Crash Reports directory:"));

  spy.clear();
  // The new severity already applies to the lines that report the change, so no signal comes
  // although the configuration is taken over.
  logger()->setConfig(quietConfig(false, logs(), LogSeverity::Warning));  // its info lines are filtered
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(logger()->config().logSeverity(), LogSeverity::Warning);
}

TEST_F(ApplicationLoggerTest, NewLimitsAndFoldersTakeEffectAtTheNextFile) {
  logger()->setConfig(quietConfig(true, logs()));
  qInfo() << "first";
  // Changing the folder does not close the open log file: the next line still goes to the file in
  // the first folder, where logFile() looks.
  logger()->setConfig(quietConfig(true, path("other")));
  qInfo() << "still the first file";
  EXPECT_TRUE(logFile().contains("still the first file"));
  EXPECT_FALSE(QDir(path("other")).entryList(QDir::Files).contains("2026-12-15-05-59-49.log"));
}

TEST_F(ApplicationLoggerTest, LogDirAndListingFollowTheConfiguration) {
  logger()->setConfig(quietConfig(true, logs()));
  qInfo() << "x";
  // Both sides are made absolute, so a different spelling of the same folder does not matter.
  EXPECT_EQ(logger()->logDir().absolutePath(), QDir(logs()).absolutePath());
  const QList<QFileInfo> files = logger()->logFilesListedByTime();
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(files.first().fileName(), "2026-12-15-05-59-49.log");
}

TEST_F(ApplicationLoggerTest, TailTextByByteCount) {
  logger()->setConfig(quietConfig(false));
  qInfo() << "tail marker";
  const QString all = logger()->logTail(-1);
  EXPECT_TRUE(all.endsWith("tail marker\r\n"));
  // A count beyond the available text returns all of it, as -1 does, and 0 returns nothing.
  EXPECT_EQ(logger()->logTail(1024 * 1024), all);
  EXPECT_EQ(logger()->logTail(0), QString());
  // A smaller count keeps the beginning of the text, not its end: 5 gives the first five
  // characters.
  EXPECT_EQ(logger()->logTail(5), all.left(5));
}

TEST_F(ApplicationLoggerTest, DirectReceiverMayCallTheLockedOperations) {
  logger()->setConfig(quietConfig(false));
  QString seenTail;
  // Ends the connection when the test returns. The logger lives on, and without this object it
  // would later call a lambda whose captured locals are gone.
  QObject context;
  // A direct connection runs the lambda inside the logging call itself. If the logger still held a
  // non-recursive lock while emitting, the calls below would deadlock.
  QObject::connect(logger(), &ApplicationLogger::logEvent, &context, [&](const LogEvent& e) {
    if (e.message() == "reentrant") {
      seenTail = logger()->logTail(-1);
      logger()->config();
      logger()->logFilesListedByTime();
    }
  }, Qt::DirectConnection);
  qInfo().noquote() << "reentrant";
  // Also shows that a line is in the tail before its signal goes out.
  EXPECT_TRUE(seenTail.endsWith(" - reentrant\r\n"));
}

TEST_F(ApplicationLoggerTest, EventsFromOtherThreadsArriveQueued) {
  logger()->setConfig(quietConfig(false));
  QObject receiver;
  QEventLoop loop;
  LogEvent received;
  // The default connection type compares threads: the signal is emitted in the worker, the
  // receiver belongs to the test's thread, so the event is queued and the lambda runs only inside
  // loop.exec(). Joining the worker first therefore loses nothing, and no lock is needed for the
  // captured variables.
  QObject::connect(logger(), &ApplicationLogger::logEvent, &receiver, [&](const LogEvent& e) {
    if (e.message() == "from worker") {
      received = e;
      loop.quit();
    }
  });
  std::thread worker([] { qInfo().noquote() << "from worker"; });
  worker.join();
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // upper bound only
  loop.exec();
  // Still null if the timer ended the loop before the event arrived.
  EXPECT_FALSE(received.isNull());
  EXPECT_EQ(received.severity(), LogSeverity::Info);
}

TEST_F(ApplicationLoggerTest, ManyThreadsLoggingAtOnceNeverInterleave) {
  logger()->setConfig(ApplicationLoggerConfig(false, true, LogSeverity::Debug, 64 * 1024 * 1024, 10, false, {}, logs()));
  constexpr int Threads = 8;
  constexpr int Lines = 400;
  // Atomic because the direct connection below runs its lambda in whichever of the eight threads
  // is logging.
  std::atomic<int> signalled{0};
  QObject context;
  QObject::connect(logger(), &ApplicationLogger::logEvent, &context, [&](const LogEvent& e) {
    if (e.message().startsWith("thread ")) ++signalled;
  }, Qt::DirectConnection);

  // The tail lives as long as the process: this run's lines carry a mark of their own.
  static int run = 0;
  const QString runMark = QString("run%1").arg(++run);
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([t, runMark] {
      for (int i = 0; i < Lines; ++i) {
        qInfo().noquote() << QString("thread %1 line %2 %3 %4").arg(t).arg(i).arg(QString(50, QChar('x')), runMark);
      }
    });
  }
  // Joined before anything is counted, so all 8 times 400, that is 3200, lines have been handed
  // over.
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(signalled.load(), Threads * Lines);
  const QList<QByteArray> lines = logFile().split('\n');
  // Anchored at both ends, so a line with part of another one mixed in does not match. The CR
  // stays in the pattern because the file is split at LF only, and one digit is enough for threads
  // 0 to 7.
  static const QRegularExpression format(
      "\\A\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d INFO \\S+:\\d+ - thread (\\d) line (\\d+) x{50} run\\d+\r\\z");
  // Holds the line number expected next from each thread. Lines of different threads may alternate
  // in any order, but those of one thread must run from 0 to 399 without a gap or a repeat.
  std::vector<int> next(Threads, 0);
  int matched = 0;
  for (const QByteArray& line : lines) {
    if (!line.contains("thread ")) continue;
    const QRegularExpressionMatch match = format.match(QString::fromUtf8(line));
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    const int thread = match.captured(1).toInt();
    EXPECT_EQ(match.captured(2).toInt(), next[thread]++);  // each thread's lines in its own order
    ++matched;
  }
  EXPECT_EQ(matched, Threads * Lines);
  const QString tail = logger()->logTail(-1);
  EXPECT_EQ(tail.count("line 399 " + QString(50, QChar('x')) + " " + runMark + "\r\n"), Threads);
}
