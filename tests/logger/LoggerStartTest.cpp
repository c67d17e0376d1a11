// Each start of the program logs before its stored setting can be read: what reaches a file and
// the console then is the setting's to decide, not the start configuration's.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "LoggerTestSupport.h"
#include "support/QtPrinters.h"

namespace {

// Holds copies of what a run left behind, because the data folder is deleted when runStart
// returns.
struct StartRun {
  QStringList logFiles;
  QByteArray firstFile;
  QString console;
};

StartRun runStart(bool toFile, bool toConsole = false) {
  QTemporaryDir data;
  // EXPECT and not ASSERT here, since ASSERT returns without a value and so works only in void
  // functions.
  EXPECT_TRUE(data.isValid());
  QProcess start;
  // Puts both output channels of the peer into one stream, so a line counts as console output
  // whichever channel it was written to.
  start.setProcessChannelMode(QProcess::MergedChannels);
  QStringList arguments{data.path(), toFile ? QStringLiteral("file") : QStringLiteral("no-file")};
  if (toConsole) arguments.append(QStringLiteral("console"));
  start.start(QStringLiteral(LOGGER_START_PEER_EXECUTABLE), arguments);
  EXPECT_TRUE(start.waitForFinished(20'000));
  EXPECT_EQ(start.exitCode(), 0);
  StartRun run;
  run.console = QString::fromUtf8(start.readAll());
  const QString logs = data.path() + QStringLiteral("/logs");
  // A folder that was never created lists as empty, so a run without files needs no case of its
  // own. The check below is needed because first() must not be called on an empty list.
  run.logFiles = QDir(logs).entryList({QStringLiteral("*.log")}, QDir::Files);
  if (!run.logFiles.isEmpty()) run.firstFile = logger_test::readFile(logs + QLatin1Char('/') + run.logFiles.first());
  return run;
}

// Every state of the files the console was told, in order.
QStringList fileStatesOnTheConsole(const QString& console) {
  // The two blanks after the colon belong to the logged text. A console with one such line ending
  // in ENABLED gives the list {"ENABLED"}.
  static const QRegularExpression state(QStringLiteral("Logs write to a log files are:  (ENABLED|DISABLED)"));
  QStringList states;
  for (auto it = state.globalMatch(console); it.hasNext();) states.append(it.next().captured(1));
  return states;
}

}  // namespace

// The first line reaches the console because the start configuration has it on, and the second
// does not because the setting has turned it off by then. File output is on at the start as well,
// yet no file may remain.
TEST(LoggerStartTest, ASettingWithoutFilesOrConsoleLeavesNoFileAndTellsTheTerminalNothingOfFiles) {
  const StartRun run = runStart(false);
  EXPECT_TRUE(run.logFiles.isEmpty()) << run.logFiles.join(' ').toStdString() << ": " << run.firstFile.toStdString();
  EXPECT_TRUE(run.console.contains(QStringLiteral("a line before the setting")));
  EXPECT_FALSE(run.console.contains(QStringLiteral("a line after the setting")));
  EXPECT_EQ(fileStatesOnTheConsole(run.console), QStringList()) << run.console.toStdString();
  EXPECT_FALSE(run.console.contains(QStringLiteral("Current Logs directory:"))) << run.console.toStdString();
  EXPECT_FALSE(run.console.contains(QStringLiteral("Current Crash Reports directory:"))) << run.console.toStdString();
}

TEST(LoggerStartTest, ASettingWithFilesGetsTheLinesOfTheStartFirstInItsFile) {
  const StartRun run = runStart(true);
  ASSERT_EQ(run.logFiles.size(), 1);
  const QList<QByteArray> lines = run.firstFile.split('\n');
  const QStringList expected = {"a line before the setting", "Logs write to a log files are:  ENABLED",
                                "Current Logs directory:", "Current Crash Reports directory:",
                                "a line after the setting"};
  // Stops the test before the loop would read past the end. There may be more lines than expected,
  // as split() also gives an empty last entry when the text ends with a line break.
  ASSERT_GE(lines.size(), expected.size()) << run.firstFile.toStdString();
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(lines.at(i).contains(expected.at(i).toUtf8())) << i << ": " << run.firstFile.toStdString();
  EXPECT_EQ(run.firstFile.count("Logs write to a log files are:"), 1) << run.firstFile.toStdString();
  // The setting silenced the console: what the file gets is told in the file alone.
  EXPECT_EQ(fileStatesOnTheConsole(run.console), QStringList()) << run.console.toStdString();
  EXPECT_FALSE(run.console.contains(QStringLiteral("Current Logs directory:"))) << run.console.toStdString();
  EXPECT_FALSE(run.console.contains(QStringLiteral("a line after the setting")));
}

TEST(LoggerStartTest, AConsoleThatStaysOnIsToldOnceWhatIsInForce) {
  const struct {
    bool toFile;
    const char* state;
    int logsFolderLines;
  } cases[] = {
      {false, "DISABLED", 0},
      // The start configuration itself: told once all the same, though nothing changes.
      {true, "ENABLED", 1},
  };
  for (const auto& c : cases) {
    const StartRun run = runStart(c.toFile, true);
    // Comparing with a list of one entry checks the state and that it was told just once. With
    // files off the logs folder goes unmentioned, while the crash reports folder is named in both
    // cases.
    EXPECT_EQ(fileStatesOnTheConsole(run.console), QStringList{QString::fromLatin1(c.state)}) << run.console.toStdString();
    EXPECT_EQ(run.console.count(QStringLiteral("Current Logs directory:")), c.logsFolderLines) << run.console.toStdString();
    EXPECT_EQ(run.console.count(QStringLiteral("Current Crash Reports directory:")), 1) << run.console.toStdString();
    EXPECT_TRUE(run.console.contains(QStringLiteral("a line after the setting"))) << c.state;
    EXPECT_EQ(run.logFiles.size(), c.toFile ? 1 : 0) << c.state;
  }
}
