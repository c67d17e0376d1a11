// The main of every test executable: a Qt application object for signals and event loops,
// a throw-away home so that no test reads or writes the user's settings or files, and an
// environment sealed off from the user's desktop services (SealedEnvironment.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "ChildOnlyCases.h"
#include "SealedEnvironment.h"

#ifdef QUELDA_TEST_GUI
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QScreen>
#include <QStyle>

#include "DesktopRun.h"
#ifdef QUELDA_TEST_CLIENT_START
#include <unistd.h>

#include "app/client_start/ClientStart.h"
#endif
#ifdef QUELDA_TEST_CLIENT_APPLICATION
// The client's own application object, which builds its main window on the first turns of the
// event loop and guards the dispatch of every event as it does for its users.
#include "app/ClientApplication.h"
using TestApplication = ClientApplication;
#else
using TestApplication = QApplication;
#endif
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Under CI nothing may be left untested quietly: a case that skips (a missing tool, a device not
// there) fails, with its reason. Ended cases reach the listeners last-added first, so this one
// turns the skip into a failure before the printer reports it.
class SkipFailsUnderCi : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& info) override {
    const ::testing::TestResult& result = *info.result();
    if (!result.Skipped()) return;
    std::string reason;
    for (int i = 0; i < result.total_part_count(); ++i) {
      if (result.GetTestPartResult(i).skipped()) reason = result.GetTestPartResult(i).message();
    }
    ADD_FAILURE() << "Skipped under CI, where every case must run: " << reason;
  }
};

}  // namespace

#ifdef QUELDA_TEST_GUI
namespace {

const char kTestFontFamily[] = "DejaVu Sans";
constexpr int kTestFontPointSize = 9;

// Text metrics and pictures must not depend on the machine: only the project's fonts, no
// scaling or font DPI from the environment, the device pixel ratio of the run (QT_SCALE_FACTOR,
// 1 unless the ratio-2 run sets 2).
QByteArray pinGuiEnvironment() {
  // A child that DesktopRun started runs as on a user's desktop: the system's fonts and the
  // platform's own default font; the parent already cleared the pinned environment for it.
  if (desktop_test::isDesktopChild()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return QByteArray();
  }
  qputenv("FONTCONFIG_FILE", QUELDA_TEST_FONTS_CONF);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QByteArray ratio = qgetenv("QT_SCALE_FACTOR");
  if (ratio.isEmpty()) {
    ratio = "1";
    qputenv("QT_SCALE_FACTOR", ratio);
  }
  for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"}) {
    qunsetenv(name);
  }
#ifdef QUELDA_TEST_FONT_DPI
  // A desktop that sets its fonts larger with Qt's own scaling off, as on a large screen of a
  // desktop that scales by its font DPI: Qt's scaling would keep the logical DPI at 96 and raise
  // the pixel ratio instead.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_FONT_DPI", QByteArray::number(QUELDA_TEST_FONT_DPI));
#endif
  return ratio;
}

bool pinGuiLook(const QByteArray& ratio) {
  if (desktop_test::isDesktopChild()) return true;
  if (!QApplication::setStyle(QStringLiteral("Fusion"))) {
    std::fprintf(stderr, "The Fusion style is missing.\n");
    return false;
  }
  QApplication::setFont(QFont(QString::fromLatin1(kTestFontFamily), kTestFontPointSize));
  const QString family = QFontInfo(QApplication::font()).family();
  if (family != QLatin1String(kTestFontFamily)) {
    std::fprintf(stderr, "The test font \"%s\" resolves to \"%s\": install fonts-dejavu-core (scripts/install-deps.sh).\n",
                 kTestFontFamily, qPrintable(family));
    return false;
  }
  if (qApp->devicePixelRatio() != ratio.toDouble()) {
    std::fprintf(stderr, "Device pixel ratio %g instead of %s.\n", qApp->devicePixelRatio(), ratio.constData());
    return false;
  }
#ifdef QUELDA_TEST_FONT_DPI
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->logicalDotsPerInch() != QUELDA_TEST_FONT_DPI) {
    std::fprintf(stderr, "Logical DPI %g instead of %d.\n", screen ? screen->logicalDotsPerInch() : 0.0,
                 QUELDA_TEST_FONT_DPI);
    return false;
  }
#endif
  return true;
}

#ifdef QUELDA_TEST_CLIENT_START
// Dates and times in pictures of the client read the same on every machine: English (United
// States) formats and UTC. The libraries read the locale while they load, before main, so a
// process started with other settings starts itself again with these; false when it could not.
bool pinClientLocale(char** argv) {
  if (qgetenv("LC_ALL") == "en_US.UTF-8" && qgetenv("TZ") == "UTC" && qEnvironmentVariableIsEmpty("LANGUAGE")) {
    return true;
  }
  qputenv("LC_ALL", "en_US.UTF-8");
  qputenv("TZ", "UTC");
  qunsetenv("LANGUAGE");
  execv("/proc/self/exe", argv);
  std::perror("Starting again in English and UTC");
  return false;
}
#endif

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef QUELDA_TEST_CLIENT_START
  // Before the test framework takes its options out of argv.
  if (!pinClientLocale(argv)) return 4;
#endif
  ::testing::InitGoogleTest(&argc, argv);
  ChildOnlyCases::leaveOutOfThisRun();
  if (qEnvironmentVariableIsSet("CI")) ::testing::UnitTest::GetInstance()->listeners().Append(new SkipFailsUnderCi);

  // A test program that a test starts again as a child (crash and single-instance tests) keeps
  // its parent's throw-away home: the child may end without unwinding, and would leave its own.
  const QString inheritedHome = qEnvironmentVariable("QUELDA_TEST_HOME");
  const QString homeTemplate = QDir::tempPath() + "/quelda-test-home-XXXXXX";
  QTemporaryDir home(homeTemplate);
  if (!inheritedHome.isEmpty()) {
    home.remove();
  } else if (!home.isValid()) {
    // Said before the status: a full or unwritable temporary folder ends every program alike.
    std::fprintf(stderr, "The throw-away home %s cannot be made: %s\n", qPrintable(homeTemplate),
                 qPrintable(home.errorString()));
    return 2;
  }
  const QString homeDir = inheritedHome.isEmpty() ? home.path() : inheritedHome;
  // A child inherits the seal from its parent, with what its parent's test chose for it on top (an
  // X server of the test's own, say).
  if (inheritedHome.isEmpty()) sealed_environment::sealFromDesktop(homeDir);
  qputenv("QUELDA_TEST_HOME", homeDir.toUtf8());
  const QByteArray homePath = homeDir.toUtf8();
  qputenv("HOME", homePath);
  qputenv("XDG_CONFIG_HOME", homePath + "/.config");
  qputenv("XDG_DATA_HOME", homePath + "/.local/share");
  qputenv("XDG_CACHE_HOME", homePath + "/.cache");
  qputenv("XDG_STATE_HOME", homePath + "/.local/state");
#ifdef QUELDA_TEST_GUI
  const QByteArray devicePixelRatio = pinGuiEnvironment();
#endif
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, homeDir + "/settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, homeDir + "/settings");
#ifdef QUELDA_TEST_CLIENT_START
  client_start::prepareProcess();
#endif

  TestApplication app(argc, argv);
#ifndef QUELDA_TEST_CLIENT_START
  // The client's own start has named it already.
  TestApplication::setOrganizationName("Quelda");
  TestApplication::setApplicationName("Quelda Client Tests");
#endif
#ifdef QUELDA_TEST_GUI
  if (!pinGuiLook(devicePixelRatio)) {
    return 3;
  }
#endif
  const int result = RUN_ALL_TESTS();
#ifdef QUELDA_TEST_GUI
  desktop_test::keepGraphicsDriversLoaded();
#endif
  return result;
}
