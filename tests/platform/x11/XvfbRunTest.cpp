// Runs this program's X11 cases inside an X server of their own (Xvfb, 1920x1080 at 24 bits),
// on the xcb platform, without a window manager.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "XTestWindows.h"
#include "support/ChildOnlyCases.h"
#include "support/XvfbServer.h"

// The X11 cases run in the child that the case below starts inside the X server.
const ChildOnlyCases kX11Cases("X11*", x11_test::kChildVariable);

TEST(XvfbRun, X11CasesPassInsideXvfb) {
  if (!qEnvironmentVariableIsEmpty(x11_test::kChildVariable)) GTEST_SKIP() << "already inside the X server";
  XvfbServer server;
  START_XVFB_OR_SKIP(server, "1920x1080x24", 0);

  QProcess child;
  // An X session: the idle source would look for a Wayland compositor first.
  QProcessEnvironment environment = server.clientEnvironment();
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
