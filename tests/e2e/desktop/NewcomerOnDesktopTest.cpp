// Runs the newcomer's first minutes (e2e_newcomer_client) inside an X server of its own, on the
// xcb platform with the system's fontconfig, and expects every case to pass. The pictures of the
// steps go to <build>/test-screenshots/NewcomerFirstMinutes.*/.
#include <gtest/gtest.h>

#include "tests/support/DesktopRun.h"

namespace {

constexpr int kChildMillis = 300'000;

TEST(NewcomerOnDesktop, FirstMinutesPassInsideAnXServer) {
  XvfbServer server;
  START_DESKTOP_XVFB_OR_SKIP(server);
  const desktop_test::ChildRun run = desktop_test::runChild(QStringLiteral(QUELDA_NEWCOMER_CLIENT), {},
                                                            desktop_test::desktopEnvironment(server.display()), kChildMillis);
  const std::string output = run.output.toStdString();
  EXPECT_TRUE(run.finished) << output;
  EXPECT_EQ(run.exitCode, 0) << output;
  EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 5 tests"))) << output;
}

}  // namespace
