/*
 * Checks crash reports from two sides: CoreCrashReporter is called directly in this process, and
 * real faults are raised in a helper program, since a fault ends the process it happens in.
 * runCrashHelper starts the helper in a fresh home folder and gathers its exit status, error
 * output and report files into a CrashRun. callStackOf then cuts the frame lines out of a report
 * so that the tests can compare them one by one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/execution_monitor/CoreCrashReporter.h"
#include "logger/ApplicationLogger.h"
#include "support/LogCapture.h"

namespace {

// Holds line breaks, quotes and a tab, the characters that quoting or escaping on the way to the
// log would change.
const QString kMultiLineText = QStringLiteral("first line\n\"quoted\" second line\n\tthird line");

}  // namespace

TEST(CoreCrashReporterTest, LogsTheTextUnchangedAsCriticalInTheCrashCategory) {
  LogCapture log;
  CoreCrashReporter::onCrashReport(kMultiLineText);
  ASSERT_EQ(log.count(), 1);
  LogCapture::Entry const& entry = log.entries().first();
  EXPECT_EQ(entry.type, QtCriticalMsg);
  EXPECT_EQ(entry.category, "crash");
  EXPECT_EQ(entry.message, kMultiLineText);
}

TEST(CoreCrashReporterTest, GivesOneCrashReportFileThroughTheLogger) {
  ApplicationLogger* logger = ApplicationLogger::global();
  // Reports left from before, such as one from a direct call in another test, would upset the
  // count of exactly one.
  logger->removeAllCrashReportFiles();
  CoreCrashReporter::onCrashReport(kMultiLineText);
  const QList<QFileInfo> files = logger->crashReportFilesListedByTime();
  ASSERT_EQ(files.size(), 1);
  QFile file(files.first().absoluteFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the end is compared, because the logger may put an introduction ahead of the text.
  EXPECT_TRUE(file.readAll().endsWith(kMultiLineText.toUtf8()));
  logger->removeAllCrashReportFiles();
}

namespace {

// The defaults describe a normal exit, so a run that never finished fails the CrashExit checks
// instead of passing as a crash.
struct CrashRun {
  QProcess::ExitStatus exitStatus = QProcess::NormalExit;
  int exitCode = -1;
  QString standardError;
  QStringList crashReports;  // contents of every crash-report file the run left
};

// Runs the crash helper with its own home and data folders and collects what it left.
CrashRun runCrashHelper(QTemporaryDir const& home, QString const& fault, QString const& report) {
  CrashRun run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  environment.insert("XDG_DATA_HOME", home.path() + "/data");
  environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
  // Reduces each log line to its bare message, so a test can match the start of a line with no
  // time or category before it.
  environment.insert("QT_MESSAGE_PATTERN", "%{message}");
  // A sanitizer build must leave the fatal signals to the execution monitor.
  environment.insert("ASAN_OPTIONS",
                     "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:detect_leaks=0");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QCoreApplication::applicationDirPath() + "/execution_monitor_crash_helper", {fault, report});
  // Longer than the 30 seconds after which the helper gives up waiting for a fault in a thread and
  // exits with its own code. A helper that fails to start also ends up here and returns the
  // defaults.
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitStatus = process.exitStatus();
  run.exitCode = process.exitCode();
  run.standardError = QString::fromUtf8(process.readAllStandardError());
  // Searches subfolders, so the test need not know where under the home folder the logger writes.
  // The folder is new for each run, so whatever is found came from this run.
  QDirIterator files(home.path(), {"crash-*.log"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) {
      run.crashReports.append(QString::fromUtf8(file.readAll()));
    }
  }
  return run;
}

// Returns the lines between the two markers: "Call stack:\nA\nB\n\nSorry, but this error is
// unrecoverable" gives "A" and "B". The list is empty when either marker is absent, because
// indexOf then returns -1.
QStringList callStackOf(QString const& crashText) {
  const qsizetype start = crashText.indexOf("Call stack:\n");
  const qsizetype end = crashText.indexOf("\n\nSorry, but this error is unrecoverable");
  if (start < 0 || end < start) {
    return {};
  }
  // Steps over the heading and its line break, 12 characters: a heading found at 50 puts the first
  // frame at 62.
  const qsizetype first = start + qsizetype(strlen("Call stack:\n"));
  return crashText.mid(first, end - first).split('\n');
}

// Frames of the crash path itself must never show up in a crash report.
const QStringList kCrashPathNames = {"onUnhandledException", "sigActionHandler", "StackWalker", "dumpStack",
                                     "__restore_rt"};

}  // namespace

TEST(CrashTest, FaultUnderTheMonitorWritesACrashReportWithTheStackAndEnds) {
  struct Case {
    char const* fault;
    char const* description;
    char const* threadLine;
    QStringList innermostFrames;  // the first stack lines, function names only
  };
  // segv-main passes through a function of the helper before the fault, so two names are known. In
  // segv-thread the monitor starts the thread itself, and only the faulting function is named.
  const QList<Case> cases = {
      {"segv-main", "\"Signal SIGSEGV emited. Cause: address not mapped to object\"", "Thread: Main Thread",
       {"ExecutionMonitor::simulateCrashInCurrentThread()", "crashHelperFaultInThisThread()"}},
      {"segv-thread", "\"Signal SIGSEGV emited. Cause: address not mapped to object\"",
       "Thread: ExecutionMonitorCrashSimulatorWorkerThread",
       {"ExecutionMonitor::simulateCrashInCurrentThread()"}},
      {"fpe", "\"Signal SIGFPE emited. Cause: integer divide by zero\"", "Thread: Main Thread",
       {"crashHelperDivide(int, int)"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.fault);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const CrashRun run = runCrashHelper(home, c.fault, "logger");
    // A helper that survives its fault returns an exit code and so counts as NormalExit.
    EXPECT_EQ(run.exitStatus, QProcess::CrashExit) << run.standardError.toStdString();
    ASSERT_EQ(run.crashReports.size(), 1) << run.standardError.toStdString();
    const QString report = run.crashReports.first();
    // The introduction ends its lines with \r\n, while the crash text after it uses \n alone.
    EXPECT_TRUE(report.startsWith("Please, send this crash report to application manufacturer.\r\n\r\n"));
    EXPECT_TRUE(report.contains("Unable to continue because of a hardware or system error:\n\n" +
                                QString(c.description) + "\n\n" + c.threadLine + "\n\nCall stack:\n"))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith("\n\nSorry, but this error is unrecoverable, application will be closed."));

    const QStringList stack = callStackOf(report);
    // Asks for at least one frame beyond the named ones, so the walk must get past them: segv-main
    // names two and needs three lines. It also keeps the indexing below within the list.
    ASSERT_GE(stack.size(), c.innermostFrames.size() + 1) << report.toStdString();
    // Compared from index 0, so a frame of the signal handler left on top would shift the names
    // and fail here.
    for (int i = 0; i < c.innermostFrames.size(); ++i) {
      EXPECT_EQ(stack[i], "execution_monitor_crash_helper - " + c.innermostFrames[i]) << report.toStdString();
    }
    for (QString const& name : kCrashPathNames) {
      EXPECT_FALSE(stack.join('\n').contains(name)) << name.toStdString() << "\n" << report.toStdString();
    }
    // The stack of a new thread does not reach back to main, so main and the enclosing execute are
    // expected only for faults on the main thread.
    if (QString(c.fault) != "segv-thread") {
      EXPECT_TRUE(stack.contains("execution_monitor_crash_helper - main")) << report.toStdString();
      EXPECT_TRUE(report.contains("ExecutionMonitor::execute(std::function<void ()> const&)")) << report.toStdString();
    }
  }
}

// The handler must not need the stack that just ran out: it runs on a stack of its own.
TEST(CrashTest, AStackOverflowStillLeavesItsCrashReport) {
  struct Case {
    char const* fault;
    char const* threadLine;
  };
  const QList<Case> cases = {
      {"stack-overflow-main", "Thread: Main Thread"},
      {"stack-overflow-thread", "Thread: CrashHelperDeepThread"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.fault);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const CrashRun run = runCrashHelper(home, c.fault, "logger");
    EXPECT_EQ(run.exitStatus, QProcess::CrashExit) << run.standardError.toStdString();
    ASSERT_EQ(run.crashReports.size(), 1) << run.standardError.toStdString();
    const QString report = run.crashReports.first();
    // The cause is left open, unlike in the test above; the next check picks the text up again at
    // its closing quote.
    EXPECT_TRUE(report.contains("Unable to continue because of a hardware or system error:\n\n\"Signal SIGSEGV emited. "
                                "Cause: "))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QString("\"\n\n") + c.threadLine + "\n\nCall stack:\n")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("\n\nSorry, but this error is unrecoverable, application will be closed."));
    // The innermost frames are the recursion, and the walk stops at its bound.
    const QStringList stack = callStackOf(report);
    ASSERT_GE(stack.size(), 2) << report.toStdString();
    // Shows that the walk is cut off: with a kilobyte or more for each call, a stack of 8 MiB, for
    // example, could hold thousands of frames.
    EXPECT_LE(stack.size(), 150);
    EXPECT_EQ(stack[0], "execution_monitor_crash_helper - crashHelperRecurseDeeply(int)") << report.toStdString();
    EXPECT_EQ(stack[1], "execution_monitor_crash_helper - crashHelperRecurseDeeply(int)") << report.toStdString();
  }
}

TEST(CrashTest, WithoutACallbackTheCrashTextIsLoggedAsOneQuotedLine) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // With "none" the helper sets no callback, so no report file is expected and the text has to be
  // found in the error output.
  const CrashRun run = runCrashHelper(home, "segv-main", "none");
  EXPECT_EQ(run.exitStatus, QProcess::CrashExit);
  EXPECT_TRUE(run.crashReports.isEmpty());
  // Splitting at real line breaks leaves the crash text whole only because its own breaks were
  // written as a backslash and an n.
  const QStringList lines = run.standardError.split('\n');
  const auto crashLine = std::find_if(lines.begin(), lines.end(), [](QString const& line) {
    return line.startsWith("\"Unable to continue because of a hardware or system error:");
  });
  // Must stop the test here, since the checks below dereference the iterator.
  ASSERT_NE(crashLine, lines.end()) << run.standardError.toStdString();
  // In a raw string \n and \" stand for two characters each, which is the escaped form expected in
  // the output.
  EXPECT_TRUE(crashLine->startsWith(
      R"("Unable to continue because of a hardware or system error:\n\n\"Signal SIGSEGV emited. Cause: address not mapped to object\"\n\nThread: Main Thread\n\nCall stack:\n)"))
      << crashLine->toStdString();
  EXPECT_TRUE(crashLine->endsWith(R"(\n\nSorry, but this error is unrecoverable, application will be closed.")"))
      << crashLine->toStdString();
}
