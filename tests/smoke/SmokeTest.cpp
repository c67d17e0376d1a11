#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include "support/LogCapture.h"

// The test main must keep every test away from the user's real settings and files.
TEST(TestHarness, SettingsAndPathsAreThrowAway) {
  EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
  QSettings settings;
  EXPECT_TRUE(settings.fileName().startsWith(qEnvironmentVariable("HOME"))) << settings.fileName().toStdString();
  EXPECT_TRUE(qEnvironmentVariable("HOME").contains("quelda-test-home"));
}

TEST(TestHarness, LogCaptureSeesQtMessages) {
  LogCapture capture;
  qWarning() << "captured" << 42;
  EXPECT_TRUE(capture.contains(QtWarningMsg, "captured 42"));
}
