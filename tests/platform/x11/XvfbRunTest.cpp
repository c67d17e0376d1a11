// Runs this program's X11 cases inside an X server of their own (Xvfb, 1920x1080 at 24 bits),
// on the xcb platform, without a window manager.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include "XTestWindows.h"

TEST(XvfbRun, X11CasesPassInsideXvfb) {
  if (!qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "already inside the X server";
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is missing: run scripts/install-deps.sh";
  int display = 70;
  while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
         QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
    ++display;
  QProcess server;
  server.start(xvfb, {QStringLiteral(":%1").arg(display), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
  if (!server.waitForStarted(10000)) GTEST_SKIP() << "Xvfb did not start";
  const auto stopServer = qScopeGuard([&] {
    server.terminate();
    server.waitForFinished(5000);
  });
  if (!QTest::qWaitFor([&] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); }, 10000)) {
    GTEST_SKIP() << "Xvfb did not open its socket";
  }

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("DISPLAY", QStringLiteral(":%1").arg(display));
  environment.insert(x11_test::kChildVariable, "1");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=X11*"});
  ASSERT_TRUE(child.waitForFinished(180000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
}
