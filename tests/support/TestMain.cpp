// The main of every test executable: a Qt application object for signals and event loops,
// and a throw-away home so that no test reads or writes the user's settings or files.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef QUELDA_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);

  // A test program that a test starts again as a child (crash and single-instance tests) keeps
  // its parent's throw-away home: the child may end without unwinding, and would leave its own.
  const QString inheritedHome = qEnvironmentVariable("QUELDA_TEST_HOME");
  QTemporaryDir home(QDir::tempPath() + "/quelda-test-home-XXXXXX");
  if (!inheritedHome.isEmpty()) {
    home.remove();
  } else if (!home.isValid()) {
    return 2;
  }
  const QString homeDir = inheritedHome.isEmpty() ? home.path() : inheritedHome;
  qputenv("QUELDA_TEST_HOME", homeDir.toUtf8());
  const QByteArray homePath = homeDir.toUtf8();
  qputenv("HOME", homePath);
  qputenv("XDG_CONFIG_HOME", homePath + "/.config");
  qputenv("XDG_DATA_HOME", homePath + "/.local/share");
  qputenv("XDG_CACHE_HOME", homePath + "/.cache");
  qputenv("XDG_STATE_HOME", homePath + "/.local/state");
#ifdef QUELDA_TEST_GUI
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
#endif
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, homeDir + "/settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, homeDir + "/settings");

  TestApplication app(argc, argv);
  TestApplication::setOrganizationName("Quelda");
  TestApplication::setApplicationName("Quelda Client Tests");
  return RUN_ALL_TESTS();
}
