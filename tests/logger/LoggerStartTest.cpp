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

struct StartRun {
  QStringList logFiles;
  QByteArray firstFile;
  QString console;
};

StartRun runStart(bool toFile) {
  QTemporaryDir data;
  EXPECT_TRUE(data.isValid());
  QProcess start;
  start.setProcessChannelMode(QProcess::MergedChannels);
  start.start(QStringLiteral(LOGGER_START_PEER_EXECUTABLE),
              {data.path(), toFile ? QStringLiteral("file") : QStringLiteral("no-file")});
  EXPECT_TRUE(start.waitForFinished(20'000));
  EXPECT_EQ(start.exitCode(), 0);
  StartRun run;
  run.console = QString::fromUtf8(start.readAll());
  const QString logs = data.path() + QStringLiteral("/logs");
  run.logFiles = QDir(logs).entryList({QStringLiteral("*.log")}, QDir::Files);
  if (!run.logFiles.isEmpty()) run.firstFile = logger_test::readFile(logs + QLatin1Char('/') + run.logFiles.first());
  return run;
}

// What the last line about the files on the console says.
QString lastFileStateOnTheConsole(const QString& console) {
  static const QRegularExpression state(QStringLiteral("Logs write to a log files are:  (ENABLED|DISABLED)"));
  QString last;
  for (auto it = state.globalMatch(console); it.hasNext();) last = it.next().captured(1);
  return last;
}

}  // namespace

TEST(LoggerStartTest, ASettingWithoutFilesLeavesNoFileAndTheConsoleSaysSoLast) {
  const StartRun run = runStart(false);
  EXPECT_TRUE(run.logFiles.isEmpty()) << run.logFiles.join(' ').toStdString() << ": " << run.firstFile.toStdString();
  EXPECT_TRUE(run.console.contains(QStringLiteral("a line before the setting")));
  EXPECT_FALSE(run.console.contains(QStringLiteral("a line after the setting")));
  EXPECT_EQ(lastFileStateOnTheConsole(run.console), QStringLiteral("DISABLED")) << run.console.toStdString();
}

TEST(LoggerStartTest, ASettingWithFilesGetsTheLinesOfTheStartFirstInItsFile) {
  const StartRun run = runStart(true);
  ASSERT_EQ(run.logFiles.size(), 1);
  const QList<QByteArray> lines = run.firstFile.split('\n');
  const QStringList expected = {"a line before the setting", "Logs write to a log files are:  ENABLED",
                                "Current Logs directory:", "Current Crash Reports directory:",
                                "a line after the setting"};
  ASSERT_GE(lines.size(), expected.size()) << run.firstFile.toStdString();
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(lines.at(i).contains(expected.at(i).toUtf8())) << i << ": " << run.firstFile.toStdString();
  // The console was silenced by the setting and said what the file gets before it went quiet.
  EXPECT_EQ(lastFileStateOnTheConsole(run.console), QStringLiteral("ENABLED"));
  EXPECT_FALSE(run.console.contains(QStringLiteral("a line after the setting")));
}
