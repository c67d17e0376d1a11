// Runs the newcomer's first minutes (e2e_newcomer_client) inside an X server of its own, on the
// xcb platform with the system's fontconfig, and expects every case to pass, its start to tell the
// terminal nothing of the logging that its setting turns off, its folders where its files go, and
// nothing left to start it at the next login. The pictures of the steps go to
// <build>/test-screenshots/NewcomerFirstMinutes.*/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "tests/support/DesktopRun.h"

namespace {

constexpr int kChildMillis = 300'000;

// The lines in which the client told what it logs where: whether to files, and the folders of its
// logs and crash reports.
QStringList loggingLines(const QString& output) {
  QStringList lines;
  const QRegularExpression line(
      QStringLiteral("(Logs write to a log files are:|Current Logs directory:|Current Crash Reports directory:)[^\n]*"));
  for (const QRegularExpressionMatch& match : line.globalMatch(output)) lines << match.captured(0);
  return lines;
}

void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(content);
}

QByteArray autostartEntryStarting(const QString& program) {
  return "[Desktop Entry]\nType=Application\nName=Quelda Client\nExec=\"" + program.toUtf8() +
         "\" --autostart\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

TEST(NewcomerOnDesktop, FirstMinutesPassInsideAnXServer) {
  XvfbServer server;
  START_DESKTOP_XVFB_OR_SKIP(server);
  // An earlier version of the client registered itself to start at every login; another program's
  // entry sits beside it.
  const QString autostart = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
  ASSERT_TRUE(QDir().mkpath(autostart));
  writeFile(autostart + QStringLiteral("/quelda-client.desktop"),
            autostartEntryStarting(QStringLiteral(QUELDA_NEWCOMER_CLIENT)));
  const QByteArray foreign = autostartEntryStarting(QStringLiteral("/usr/bin/another-program"));
  writeFile(autostart + QStringLiteral("/another-program.desktop"), foreign);
  const desktop_test::ChildRun run = desktop_test::runChild(QStringLiteral(QUELDA_NEWCOMER_CLIENT), {},
                                                            desktop_test::desktopEnvironment(server.display()), kChildMillis);
  const std::string output = run.output.toStdString();
  EXPECT_TRUE(run.finished) << output;
  EXPECT_EQ(run.exitCode, 0) << output;
  EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 5 tests"))) << output;

  // A newcomer's stored setting logs neither to the terminal nor to files: the start tells the
  // terminal nothing of it, neither the start configuration's files nor their folders.
  EXPECT_EQ(loggingLines(run.output).join(u'\n').toStdString(), "");
  // Its crash reports go below the application's data folder, and no other folders are made.
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  ASSERT_FALSE(data.isEmpty());
  const QString application = data + QStringLiteral("/Quelda/Quelda Client");
  // A newcomer's stored setting writes no log file, and the start keeps to it.
  EXPECT_TRUE(QDir(application + QStringLiteral("/logs")).entryList({QStringLiteral("*.log")}, QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(application + QStringLiteral("/crash_reports")).exists());
  EXPECT_FALSE(QDir(data + QStringLiteral("/logs")).exists());
  EXPECT_FALSE(QDir(data + QStringLiteral("/crash_reports")).exists());

  // The client registered nothing to start it at login and took the earlier version's entry away.
  EXPECT_EQ(QDir(autostart).entryList(QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString(),
            "another-program.desktop");
  QFile kept(autostart + QStringLiteral("/another-program.desktop"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), foreign);
}

}  // namespace
