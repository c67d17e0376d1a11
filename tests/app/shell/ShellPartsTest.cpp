// The command line, the stored logger defaults, the client's palette without a main window, the
// main window's title and closing, and the login dialog's pages: port parsing, the login button,
// the errors row.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

#include "app/ClientPalette.h"
#include "app/CommandLineArgs.h"
#include "app/DiagnosticsConfigurator.h"
#include "app/MainWidgetsSummaryInfo.h"
#include "app/MainWindow.h"
#include "app/impl/MainWindowParts.h"
#include "view_util/GeneralConfig.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "app/main_widget/DataLayerExceptionBox.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/NetworkFactory.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/DataLayerException.h"
#include "look/MPalette.h"
#include "logger/ApplicationLoggerConfig.h"
#include "network/Network.h"
#include "network/TcpConnectionError.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "view_util/Config.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_parts_test {
namespace {

using user_login_dialog_impl::TcpConnectionErrorsWidget;
using user_login_dialog_impl::UserLoginForm;

// Runs posted events and then pending deleteLater requests, which have to be named by type because
// a plain call outside an event loop leaves them waiting. The rounds are repeated since handling
// one event can post another; a chain longer than four rounds stays unfinished. Timers and sockets
// are not served.
void nextTurns() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Gives each test empty settings, a configuration whose secrets go to a virtual keyring, and a
// single profile named "Work".
class ShellPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the configuration is made, so that it does not read values left by an earlier
    // run.
    QSettings().clear();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    for (Profile* existing : config->profiles()) config->deleteProfile(existing->profileName());
    nextTurns();
    profile = config->getOrCreateProfile(QStringLiteral("Work"));
    nextTurns();
  }

  // The first turns deliver events while the configuration still exists, the second finish what
  // its destruction posted. The settings are cleared after that, so anything written on the way
  // out is removed too.
  void TearDown() override {
    nextTurns();
    config.reset();
    nextTurns();
    QSettings().clear();
    QDir(MainWidget::cacheFolderPath()).removeRecursively();
  }

  // Loads the stored login, changes four fields and saves it, so the other fields keep their
  // values. The turns at the end let listeners react before the test goes on.
  void storeLogin(const QString& host, quint16 port, const QString& user, const QString& password) {
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost(host);
    login.setQueldaServerPort(port);
    login.setUserName(user);
    login.setPassword(password);
    login.saveTo(profile);
    nextTurns();
  }

  std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> config;
  // Obtained from the configuration and not deleted here; not to be used once TearDown has reset
  // config.
  Profile* profile = nullptr;
};

TEST(CommandLineArgsTest, SwitchesAndProductUrlsInOrderOtherPositionalArgumentsDropped) {
  const CommandLineArgs args(QStringList{"/opt/quelda", "--clear-cache", "QUELDA://command?type=1", "https://x.org",
                                         "word", "quelda:login?p=Work", "--autostart"});
  EXPECT_TRUE(args.m_isClearCache);
  EXPECT_TRUE(args.m_isAutostart);
  EXPECT_FALSE(args.m_isSelfRestart);
  // The scheme is matched in either case, with or without slashes, and the link is kept as it was
  // typed. The web address and the bare word are dropped.
  EXPECT_EQ(args.m_urlCommands, (QStringList{"QUELDA://command?type=1", "quelda:login?p=Work"}));
  // A link is taken to the argument's very end: with a line break in or after it, it is none.
  const CommandLineArgs broken(QStringList{"/opt/quelda", "quelda:login?p=Work\n", "quelda:a\nquelda:b",
                                           "quelda:x\r\n", "quelda:kept"});
  // Three of the four links contain a line break, at the end or in the middle, and are dropped
  // whole, not trimmed or cut. The good one after them is still taken.
  EXPECT_EQ(broken.m_urlCommands, QStringList{"quelda:kept"});
  const CommandLineArgs none(QStringList{"/opt/quelda"});
  EXPECT_FALSE(none.m_isClearCache || none.m_isAutostart || none.m_isSelfRestart);
  EXPECT_TRUE(none.m_urlCommands.isEmpty());
}

TEST_F(ShellPartsTest, AFirstStartStoresQuietLoggerDefaults) {
  // Constructing the configurator is enough to store the defaults; the test calls nothing else on
  // it.
  DiagnosticsConfigurator configurator(nullptr);
  const ApplicationLoggerConfig stored =
      ApplicationLoggerConfig::fromHex(DiagnosticsConfig::getFrom(config.get()).applicationLoggerConfig());
  ASSERT_FALSE(stored.isNull());
  EXPECT_FALSE(stored.writeLogEventsToSystemConsole());
  EXPECT_FALSE(stored.writeLogEventsToLogFile());
  EXPECT_EQ(stored.logSeverity().value(), LogSeverity::Debug);
  EXPECT_EQ(stored.logFileMaximumSizeInBytes(), 1024 * 1024);
  EXPECT_EQ(stored.logFilesMaximumNumber(), 10);
}

TEST_F(ShellPartsTest, TheLoginFormReadsPortsStrictlyAndEnablesLoginOnlyForCompleteSettings) {
  struct PortCase {
    const char* text;
    quint16 port;
  } const cases[] = {{" 8080 ", 8080}, {"443", 443}, {"65536", 0}, {"-1", 0}, {"80a", 0}, {"", 0}, {"65535", 65535}};
  // Surrounding spaces are ignored, and whatever is not a whole number up to 65535 gives 0, which
  // stands for no port. So 65535 is accepted, while 65536 becomes 0 and does not wrap around.
  for (const PortCase& c : cases) EXPECT_EQ(UserLoginForm::portFromText(QString::fromLatin1(c.text)), c.port) << c.text;

  // Host and user are set but port and password are missing, so the form starts incomplete.
  storeLogin(QStringLiteral("chat.example.org"), 0, QStringLiteral("alice"), QString());
  std::unique_ptr<Network> network(NetworkFactory::createNetwork(profile, nullptr));
  QWidget host;
  // The host widget is declared after the network, so it and the form inside it are destroyed
  // before the network the form was given.
  auto* form = new UserLoginForm(profile, network.get(), nullptr, &host);
  EXPECT_EQ(form->portField()->text(), QString()) << "a stored port of 0 shows as an empty field";
  EXPECT_FALSE(form->loginButton()->isEnabled());
  form->portField()->setText(QStringLiteral(" 8080 "));
  form->passwordField()->setText(QStringLiteral("secret-1"));
  EXPECT_TRUE(form->loginButton()->isEnabled());
  // The text reads as port 0, so the button is disabled again although all the fields are filled.
  form->portField()->setText(QStringLiteral("80a"));
  EXPECT_FALSE(form->loginButton()->isEnabled());

  // Return in a field while the form is invalid saves nothing.
  QSignalSpy clicked(form->loginButton(), &MButton::clicked);
  // Sends the field's signal directly, in place of a real key press.
  emit form->userNameField()->returnPressed();
  EXPECT_EQ(clicked.count(), 0);
  form->portField()->setText(QStringLiteral("8080"));
  // With a valid port Return has the effect of one click on the login button; the count is still
  // one in total, as the earlier Return added none.
  emit form->userNameField()->returnPressed();
  EXPECT_EQ(clicked.count(), 1);
  nextTurns();
  // Read anew from the profile, so the values prove that the login stored them and not just that
  // the fields hold them.
  const LoginConfig saved = LoginConfig::getFrom(profile);
  EXPECT_EQ(saved.queldaServerPort(), 8080);
  EXPECT_EQ(saved.password(), QStringLiteral("secret-1"));
  network->logout();
}

TEST_F(ShellPartsTest, TheErrorsRowListsRepeatedErrorsOnceAndEndsEachTextWithOneFullStop) {
  const HostPort server(QStringLiteral("chat.example.org"), 4443);
  const TcpConnectionError refused(QStringLiteral("ConnectionRefused"), QStringLiteral("Connection refused."),
                                   QStringLiteral("The peer refused."), server);
  const TcpConnectionError timeout(QStringLiteral("SocketTimeout"), QStringLiteral("Timed out"),
                                   QStringLiteral("No answer."), server);
  TcpConnectionErrorsWidget row(nullptr);
  // Only neighbouring repeats are merged: the first two refusals become one, but the refusal after
  // the timeout is listed again, which gives three entries.
  row.setErrors({refused, refused, timeout, refused});
  EXPECT_FALSE(row.isHidden());
  EXPECT_EQ(row.summaryLabel()->text(), QStringLiteral("ConnectionRefused, SocketTimeout, ConnectionRefused"));
  // "Connection refused." already ends with a full stop and gets no second one, while "Timed out"
  // gets the one it lacks. Blank lines separate the errors.
  EXPECT_EQ(row.detailsButton()->text(),
            QStringLiteral("Connection refused. The peer refused.\r\n\r\nTimed out. No answer.\r\n\r\n"
                           "Connection refused. The peer refused."));
  row.setErrors({});
  EXPECT_TRUE(row.isHidden());
}

// What a database failure's box shows: its colours and buttons, read once it is open.
struct ShownBox {
  QPalette palette;
  QStringList buttons;
};

ShownBox showDataLayerExceptionBox() {
  ShownBox shown;
  DataLayerExceptionBox::show(DataLayerException(QStringLiteral("Storage::open():12"), QStringLiteral("disk full")));
  // The box is looked up after these turns, as it may not be open yet when show() returns.
  nextTurns();
  QMessageBox* box = DataLayerExceptionBox::instance()->box(DataLayerExceptionBox::Kind::Failure);
  if (!box) {
    // A non-fatal failure, because the fatal assertions return without a value and cannot be used
    // in a function that returns one. The caller gets an empty result and its own checks fail as
    // well.
    ADD_FAILURE() << "no box";
    return shown;
  }
  // Palette and button texts are copied before the box is closed, so the result does not depend on
  // the box still existing.
  shown.palette = box->palette();
  for (QAbstractButton* button : box->buttons()) shown.buttons.append(button->text());
  // Closes the box, so that the next call starts without one left open.
  box->done(QMessageBox::Ok);
  nextTurns();
  return shown;
}

// The client's palette is the application's, not the main window's: a database failure's box
// shown while no main window exists has the stored mode and follows a change of it, and a main
// window that comes and goes leaves it so.
TEST_F(ShellPartsTest, ABoxWithoutAMainWindowHasTheClientsPalette) {
  // Taken before the client's palette exists, for the comparison at the end.
  const QColor windowColourBefore = QApplication::palette().color(QPalette::Window);
  // Held by a pointer so that the test can end it before its own end and look at what remains.
  auto clientPalette = std::make_unique<ClientPalette>();
  // Changes the stored mode, not the palette itself: the new colours have to arrive through the
  // stored setting, as they do for the client.
  const auto setDark = [](bool dark) {
    PaletteConfig palette = PaletteConfig::getFrom(ApplicationConfig::global());
    palette.m_isDarkMode = dark;
    palette.saveTo(ApplicationConfig::global());
    nextTurns();
  };
  const auto expectClientColours = [](const ShownBox& box, const char* when) {
    const QPalette& client = MPalette::global()->qpalette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                           QPalette::ButtonText, QPalette::Base, QPalette::Text}) {
      EXPECT_EQ(box.palette.color(role), client.color(role)) << when << ", role " << int(role);
    }
  };

  setDark(true);
  ShownBox box = showDataLayerExceptionBox();
  ASSERT_TRUE(MPalette::global()->isDark());
  expectClientColours(box, "dark, before any main window");
  // Lightness runs from 0 to 255. This fixed limit proves that the colours are dark; the
  // comparison above would also pass if box and client palette were both light.
  EXPECT_LT(box.palette.color(QPalette::Window).lightness(), 80);
  EXPECT_EQ(box.buttons, QStringList{TrCommon::ok()});

  setDark(false);
  ASSERT_FALSE(MPalette::global()->isDark());
  expectClientColours(showDataLayerExceptionBox(), "light, before any main window");

  // The window lives and dies between two checks, with the mode still light. Switching to dark
  // afterwards shows that changes are still followed once it is gone.
  QPointer<MainWindow> window = new MainWindow;
  nextTurns();
  delete window.data();
  nextTurns();
  setDark(true);
  box = showDataLayerExceptionBox();
  expectClientColours(box, "dark, after the main window");
  EXPECT_LT(box.palette.color(QPalette::Window).lightness(), 80);

  // Ending the client's palette has to give the application its earlier window colour back.
  clientPalette.reset();
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), windowColourBefore);
}

TEST_F(ShellPartsTest, AWelcomeTabsTitleIsTheApplicationsNameAndClosingWithoutATrayEndsTheWindow) {
  // The pointer becomes null when the window is deleted, which closing is expected to do by
  // itself; so this test does not delete it.
  QPointer<MainWindow> window = new MainWindow;
  nextTurns();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quelda Client")) << "a welcome tab";
  QSignalSpy destroyed(window.data(), &QObject::destroyed);
  window->close();
  nextTurns();
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace shell_parts_test

namespace shell_parts_test {
namespace {

TEST_F(ShellPartsTest, WithoutMainWidgetsTheSummaryCountsNothingAndNoNetworkOnline) {
  QPointer<MainWindow> window = new MainWindow;
  nextTurns();
  MainWidgetsSummaryInfo* summary = window->summaryInfo();
  EXPECT_EQ(summary->unreadTextMessagesCount(), 0);
  // With no networks at all the answer is no, although "all of none" could also be read as yes.
  EXPECT_FALSE(summary->isAllNetworksOnline());
  EXPECT_FALSE(summary->isOneOrMoreNetworksOnline());
  EXPECT_FALSE(summary->isTalkToAnyRoomEnabled());
  delete window.data();
  nextTurns();
}

// Sees the window hide; QWidget's destructor hides a shown window once more as it closes it.
class HideWatcher : public QObject {
 public:
  explicit HideWatcher(std::function<void()> onHide) : m_onHide(std::move(onHide)) {}

 protected:
  // Returns false so that the event still reaches the window; the watcher just looks on.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) m_onHide();
    return false;
  }

 private:
  std::function<void()> m_onHide;
};

// The summary asks the window for its profiles' widgets: by the time the closing window sends its
// last events to them, it is gone, so that none of their changes reaches the half-destroyed window.
TEST_F(ShellPartsTest, TheSummaryIsGoneBeforeTheDestroyedWindowCloses) {
  auto* window = new MainWindow;
  // The window has to be shown first, as a window that was never visible sends no hide event when
  // it is destroyed.
  window->show();
  nextTurns();
  // Becomes null as soon as the summary is destroyed, so the watcher can ask without touching a
  // deleted object.
  const QPointer<MainWidgetsSummaryInfo> summary = window->summaryInfo();
  ASSERT_FALSE(summary.isNull());
  int hides = 0;
  bool summaryLeftAtAHide = false;
  // Uses the two variables and the summary pointer by reference. They are declared before the
  // watcher and so outlive it.
  HideWatcher watcher([&] {
    ++hides;
    // Remembers a summary seen at any hide, so a later hide without one cannot cover it up.
    summaryLeftAtAHide = summaryLeftAtAHide || !summary.isNull();
  });
  window->installEventFilter(&watcher);
  delete window;
  // Proves that the watcher ran: without a hide event the check below would pass without having
  // looked at anything.
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(summaryLeftAtAHide);
}

// A profile asks for its options: the dialog registered in the shell's table opens over the
// main window on the page asked for.
TEST_F(ShellPartsTest, AnOptionsRequestReachesTheRegisteredOptionsDialog) {
  QPointer<MainWindow> window = new MainWindow;
  nextTurns();
  QStringList opened;
  // Writes down who asked for which page, and whether the host is the main window, in one string
  // such as "Work/NetworkProxyConfig@window".
  ShellPlugins::instance().optionsDialog = [&](QWidget* host, Profile* asked, const QString& page) {
    opened.append(asked->profileName() + QLatin1Char('/') + page + (host == window.data() ? "@window" : "@other"));
  };
  profile->showOptionsWidget(QStringLiteral("NetworkProxyConfig"));
  nextTurns();
  // The table is shared by the process and the function refers to local variables of this test, so
  // it has to be removed before they go.
  ShellPlugins::instance().optionsDialog = nullptr;
  EXPECT_EQ(opened, QStringList{QStringLiteral("Work/NetworkProxyConfig@window")});
  delete window.data();
  nextTurns();
}

}  // namespace
}  // namespace shell_parts_test

namespace shell_parts_test {
namespace {

// Each view mode keeps a geometry of its own: switching the mode moves the window's place to the
// new mode's key with that mode's sizes.
TEST_F(ShellPartsTest, TheWindowsGeometryIsKeptPerViewMode) {
  QPointer<MainWindow> window = new MainWindow;
  nextTurns();
  auto* keeper = window->findChild<app_impl::MainWindowUiPrefsKeeper*>();
  ASSERT_NE(keeper, nullptr);
  // With empty settings the window starts in the single view mode.
  EXPECT_EQ(keeper->subKey(), QStringLiteral("MainWindow_Single"));
  EXPECT_EQ(keeper->defaultSizeInDip(), QSize(1024, 600));
  EXPECT_EQ(keeper->minimumSizeInDip(), QSize(400, 250));
  GeneralConfig general = GeneralConfig::getFrom(config.get());
  // Stored through the configuration and not set on the window, so the window has to notice the
  // change itself.
  general.setViewMode(ViewMode::Split);
  general.saveTo(config.get());
  nextTurns();
  EXPECT_EQ(keeper->subKey(), QStringLiteral("MainWindow_Split"));
  // The split mode's window is narrow but equally high: the default width drops from 1024 to 250
  // and the minimum from 400 to 100, while the heights stay 600 and 250.
  EXPECT_EQ(keeper->defaultSizeInDip(), QSize(250, 600));
  EXPECT_EQ(keeper->minimumSizeInDip(), QSize(100, 250));
  delete window.data();
  nextTurns();
}

}  // namespace
}  // namespace shell_parts_test
