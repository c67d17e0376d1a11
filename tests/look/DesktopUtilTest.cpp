/*
 * Checks how DesktopUtil::openContainingFolder shows a path, with a file manager on the session
 * bus and without one. The fixture starts a private bus and writes a file into a Downloads folder;
 * its tests then run the probe program as a child process pointed at that bus. What the probe
 * prints, and the calls FakeFileManager records, are compared with the expected result. The
 * missing path is tested in this process and needs no bus.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include "FakeFileManager.h"
#include "look/DesktopUtil.h"
#include "support/LogCapture.h"

namespace {

struct ProbeResult {
  bool finished = false;
  QString output;
  QString errors;
};

// The desktop helper runs in a probe process on the private bus, while this process serves the
// fake file manager from its event loop.
ProbeResult runProbe(const QString& busAddress, const QString& path) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  probe.setProcessEnvironment(environment);
  QSignalSpy finished(&probe, &QProcess::finished);
  probe.start(QStringLiteral(QUELDA_LOOK_DESKTOP_PROBE), {path});
  ProbeResult result;
  // QSignalSpy::wait runs this process's event loop, so the fake file manager can answer the
  // probe's D-Bus calls while the probe runs; QProcess::waitForFinished would block that loop. If
  // the probe does not start, the && skips the second wait.
  result.finished = probe.waitForStarted(10000) && finished.wait(30000);
  result.output = QString::fromUtf8(probe.readAllStandardOutput());
  result.errors = QString::fromUtf8(probe.readAllStandardError());
  return result;
}

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }
// Over D-Bus the URIs travel encoded.
QString encodedFileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

class DesktopUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // The bus is part of what is tested: without dbus-daemon the test fails rather than skips.
    ASSERT_TRUE(bus.start(&error)) << error.toStdString();
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("Downloads")));
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("attachment");
  }

  PrivateSessionBus bus;
  QTemporaryDir temp;
  // Members are initialised in order of declaration, so temp must stay ahead of folder, and folder
  // ahead of filePath. The space in the file name makes the encoded URL (report%201.pdf) differ
  // from the readable one.
  const QString folder = temp.filePath(QStringLiteral("Downloads"));
  const QString filePath = folder + QStringLiteral("/report 1.pdf");
};

TEST_F(DesktopUtilTest, FileManagerShowsTheFileSelected) {
  FakeFileManager fileManager;
  ASSERT_TRUE(fileManager.registerOn(bus.address()));
  const ProbeResult file = runProbe(bus.address(), filePath);
  ASSERT_TRUE(file.finished) << file.errors.toStdString();
  EXPECT_EQ(file.output, QStringLiteral("result=1\n")) << file.errors.toStdString();
  const ProbeResult dir = runProbe(bus.address(), folder);
  EXPECT_EQ(dir.output, QStringLiteral("result=1\n")) << dir.errors.toStdString();
  // One recorded call for each probe run: the file goes to ShowItems, the folder to ShowFolders.
  // The outputs above have no opened= line, so the URL handler was not used as well.
  ASSERT_EQ(fileManager.calls().size(), 2);
  EXPECT_EQ(fileManager.calls()[0].method, QStringLiteral("ShowItems"));
  EXPECT_EQ(fileManager.calls()[0].uris, QStringList{encodedFileUrl(filePath)});
  EXPECT_EQ(fileManager.calls()[1].method, QStringLiteral("ShowFolders"));
  EXPECT_EQ(fileManager.calls()[1].uris, QStringList{encodedFileUrl(folder)});
}

TEST_F(DesktopUtilTest, WithoutAFileManagerTheFolderIsOpened) {
  const ProbeResult file = runProbe(bus.address(), filePath);
  ASSERT_TRUE(file.finished) << file.errors.toStdString();
  // The file's folder is opened, not the file itself, so this run and the next, which passes the
  // folder, print the same URL.
  EXPECT_EQ(file.output, QStringLiteral("opened=%1\nresult=1\n").arg(fileUrl(folder))) << file.errors.toStdString();
  const ProbeResult dir = runProbe(bus.address(), folder);
  EXPECT_EQ(dir.output, QStringLiteral("opened=%1\nresult=1\n").arg(fileUrl(folder))) << dir.errors.toStdString();
}

TEST(DesktopUtilMissingTest, MissingPathIsReportedAndNothingOpens) {
  LogCapture log;
  EXPECT_FALSE(DesktopUtil::openContainingFolder(QStringLiteral("/nonexistent/quelda/file.txt")));
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{"Failed to find file: \"/nonexistent/quelda/file.txt\""});
}

}  // namespace
