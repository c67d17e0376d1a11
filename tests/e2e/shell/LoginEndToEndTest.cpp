// The real main window against the protocol peer over TLS: the user types the server and the
// account into the login dialog, trusts the self-signed certificate after comparing its
// fingerprint, and the welcome tab becomes the profile's main widget in place; the next start
// opens the main widget at once and logs in by itself.
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>

#include "ShellTestSupport.h"
#include "app/MainWidgetTabIndicators.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "app/main_widget/impl/AutoLoginer.h"
#include "app/main_widget/impl/MainWidgetImpl.h"
#include "app/main_widget/impl/PasswordWaitBanner.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "protocol/NetworkMessageType.h"
#include "network/ServerCertificateRefusal.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "platform/secret_store/SecretStore.h"
#include "view_util/PasswordField.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "view_util/ViewContext.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace shell_test {
namespace {

constexpr qint64 kBobId = 502;
const QString kBobPassword = QStringLiteral("bob-Pa55word-4410");
constexpr qint64 kGeneralRoomId = 2001;

class LoginEndToEndTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
    peer->addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    config->getOrCreateProfile(QStringLiteral("Work"));
  }

  void TearDown() override {
    ShellFixture::TearDown();
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  static void typeInto(MTextField* field, const QString& text) {
    field->setText(QString());
    QTest::keyClicks(field->editor(), text);
  }

  static UserLoginForm* formOf(const QString& profileName) {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* form = qobject_cast<UserLoginForm*>(widget);
      if (form && form->windowTitle().startsWith(profileName + QStringLiteral(" - "))) return form;
    }
    return nullptr;
  }

  void fillFormAndClickLogin(const QString& userName, const QString& password, const QString& screenshot = {},
                             const QString& profileName = QStringLiteral("Work")) {
    UserLoginForm* form = formOf(profileName);
    ASSERT_NE(form, nullptr);
    typeInto(form->hostField(), peer->serverAddress().host());
    typeInto(form->portField(), QString::number(peer->serverAddress().port()));
    typeInto(form->userNameField(), userName);
    typeInto(form->passwordField(), password);
    ASSERT_TRUE(form->loginButton()->isEnabled());
    if (!screenshot.isEmpty()) {
      nextTurns();
      writeScreenshot(window, screenshot);
    }
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  }

  // Waits for the question about the peer's certificate, checks that it shows the fingerprint
  // and answers it.
  void trustTheCertificate(bool takePictures) {
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) != nullptr; }));
    const QString fingerprint =
        ServerCertificateRefusal::fingerprintText(PeerCertificates::sha256Fingerprint(peer->serverCertificate()));
    EXPECT_TRUE(box->text().contains(fingerprint)) << "the user compares " << fingerprint.toStdString();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    if (takePictures) {
      UserLoginProgressWidget* progress = findInApp<UserLoginProgressWidget>();
      ASSERT_NE(progress, nullptr);
      EXPECT_TRUE(progress->stateLabel()->text().contains(fingerprint)) << progress->stateLabel()->text().toStdString();
      nextTurns();
      writeScreenshot(window, QStringLiteral("trust-question-progress"));
      writeScreenshot(box->window(), QStringLiteral("trust-question"));
    }
    QPushButton* trust = buttonOf(box, user_login_dialog_impl::Msg::trustCertificate());
    ASSERT_NE(trust, nullptr);
    QTest::mouseClick(trust, Qt::LeftButton);
  }

  MainWidget* waitForMainWidgetInFirstTab() {
    MainWidget* mainWidget = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000));
    return mainWidget;
  }

  static bool holdsPeersRooms(MainWidget* mainWidget) {
    return waitUntil(
        [&] {
          return !mainWidget->viewContext()->model()->engine()->roomEngine()->findRoomByRoomId(kGeneralRoomId).isNull();
        },
        20'000);
  }

  // Logs the "Work" profile in as alice through its welcome tab's dialog, so that the next start
  // finds its database folder and logs in by itself; the window is gone afterwards.
  void logInOnceThroughTheDialog() {
    openMainWindow();
    fillFormAndClickLogin(QStringLiteral("alice"), kAlicePassword);
    trustTheCertificate(false);
    MainWidget* mainWidget = waitForMainWidgetInFirstTab();
    ASSERT_NE(mainWidget, nullptr);
    ASSERT_TRUE(holdsPeersRooms(mainWidget));
    ASSERT_TRUE(config->secretStore()->waitForPendingChanges());
    delete window.data();
    nextTurns();
  }

  // The configuration as the next start of the program makes it.
  void restartConfiguration() {
    config.reset();
    nextTurns();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
  }

  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(LoginEndToEndTest, TheUserLogsInThroughTheDialogAndTheWelcomeTabBecomesTheMainWidgetInPlace) {
  // The room list as the real client registers it; the table is the process's, so it is emptied again.
  navigation_pane::registerNavigationPane();
  struct NavigationPaneRegistration {
    ~NavigationPaneRegistration() { ShellPlugins::instance().navigationPane = nullptr; }
  } navigationPaneRegistration;
  openMainWindow();
  ASSERT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  fillFormAndClickLogin(QStringLiteral("alice"), kAlicePassword, QStringLiteral("login-form"));
  ASSERT_TRUE(waitUntil([&] { return findInApp<UserLoginProgressWidget>() != nullptr; }));
  trustTheCertificate(true);

  MainWidget* mainWidget = waitForMainWidgetInFirstTab();
  ASSERT_NE(mainWidget, nullptr);
  EXPECT_EQ(window->centralTabWidget()->count(), 1);
  EXPECT_EQ(window->centralTabWidget()->currentWidget(), mainWidget);
  EXPECT_EQ(mainWidget->viewContext()->network()->networkState(), NetworkState::LoggedIn);
  EXPECT_EQ(mainWidget->viewContext()->network()->myUserId(), kAliceId);
  ASSERT_TRUE(holdsPeersRooms(mainWidget));
  nextTurns();
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr) << "the dialog closed itself";
  auto* withLayout = qobject_cast<main_widget_impl::MainWidgetImpl*>(mainWidget);
  ASSERT_NE(withLayout, nullptr);
  EXPECT_TRUE(waitUntil([&] { return withLayout->uiSchemeWidget() != nullptr; })) << "the rooms are laid out";
  EXPECT_TRUE(waitUntil([&] {
    for (RoomDisplayNameLabel* label : mainWidget->findChildren<RoomDisplayNameLabel*>()) {
      if (label->isVisible() && label->text() == QStringLiteral("General")) return true;
    }
    return false;
  })) << "the navigation pane lists the peer's room";
  // The tab's image: the unread count's half stays empty until the message views provide one;
  // the own presence fills the right half.
  const QImage& tabImage = MainWidgetTabIndicators::instance(mainWidget)->image();
  ASSERT_FALSE(tabImage.isNull());
  EXPECT_EQ(tabImage.width(), 2 * tabImage.height());
  auto hasInk = [&](int fromX, int toX) {
    for (int y = 0; y < tabImage.height(); ++y) {
      for (int x = fromX; x < toX; ++x) {
        if (qAlpha(tabImage.pixel(x, y)) != 0) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(hasInk(0, tabImage.height()));
  EXPECT_TRUE(hasInk(tabImage.height(), tabImage.width()));
  EXPECT_EQ(window->windowTitle(),
            QStringLiteral("Work - alice@%1 - Quelda Client").arg(peer->serverAddress().toHostPortString()));
  nextTurns();
  writeScreenshot(window, QStringLiteral("main-window"));
}

TEST_F(LoginEndToEndTest, AWrongPasswordShowsInvalidPasswordAndReturnsToTheSavedForm) {
  openMainWindow();
  fillFormAndClickLogin(QStringLiteral("bob"), QStringLiteral("not-bobs-password"));
  trustTheCertificate(false);
  UserLoginProgressWidget* progress = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    progress = findInApp<UserLoginProgressWidget>();
    return progress && progress->stateLabel()->text() == QStringLiteral("Invalid password");
  }));
  EXPECT_FALSE(progress->spinner()->isVisible());
  EXPECT_EQ(progress->cancelButton()->text(), user_login_dialog_impl::Msg::returnToLoginForm());
  nextTurns();
  writeScreenshot(window, QStringLiteral("invalid-password"));
  EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));

  QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (form = findInApp<UserLoginForm>()) != nullptr; }));
  EXPECT_EQ(form->userNameField()->text(), QStringLiteral("bob"));
  EXPECT_EQ(form->passwordField()->text(), QStringLiteral("not-bobs-password"));
  EXPECT_EQ(form->portField()->text(), QString::number(peer->serverAddress().port()));
}

TEST_F(LoginEndToEndTest, TheNextStartOpensTheMainWidgetAtOnceAndLogsInByItself) {
  openMainWindow();
  fillFormAndClickLogin(QStringLiteral("alice"), kAlicePassword);
  trustTheCertificate(false);
  MainWidget* first = waitForMainWidgetInFirstTab();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(holdsPeersRooms(first));
  const QString databaseFile = qobject_cast<main_widget_impl::MainWidgetImpl*>(first)->databaseFilePathName();

  delete window.data();
  nextTurns();
  openMainWindow();
  auto* mainWidget = qobject_cast<MainWidget*>(tab(0));
  ASSERT_NE(mainWidget, nullptr) << "the database folder is there: no login dialog first";
  EXPECT_EQ(qobject_cast<main_widget_impl::MainWidgetImpl*>(mainWidget)->databaseFilePathName(), databaseFile)
      << "the first run released its lock: the same folder is used again";
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr);
  Network* network = mainWidget->viewContext()->network();
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000));
  EXPECT_EQ(findInApp<QMessageBox>(), nullptr) << "the pinned certificate is not asked about again";
  EXPECT_FALSE(mainWidget->viewContext()->model()->engine()->roomEngine()->findRoomByRoomId(kGeneralRoomId).isNull())
      << "the rooms come from the local database";
}

// A keyring whose unlock prompt nobody has answered yet holds the saved password back: the window
// and the profile's main widget are there at once, offline, and after a while the tab says what it
// waits for. Once the keyring answers, the profile logs in by itself, and the arriving password is
// no change that asks for the password again.
TEST_F(LoginEndToEndTest, AKeyringThatAnswersLateHoldsUpOnlyTheAutomaticLogin) {
  logInOnceThroughTheDialog();
  ASSERT_EQ(keyring->secret(Config::SecretStoreService, QStringLiteral("Work/login")), kAlicePassword);

  keyring->holdReads();
  restartConfiguration();
  auto clock = std::make_unique<ManualUtcClock>(QDateTime::currentMSecsSinceEpoch());
  openMainWindow();
  EXPECT_TRUE(window->isVisible());
  auto* mainWidget = qobject_cast<main_widget_impl::MainWidgetImpl*>(tab(0));
  ASSERT_NE(mainWidget, nullptr) << "the window does not wait for the keyring";
  Network* network = mainWidget->viewContext()->network();
  ASSERT_TRUE(waitUntil([&] { return keyring->heldReadCount() == 1; }));
  nextTurns();
  EXPECT_FALSE(config->arePasswordsLoaded());
  EXPECT_EQ(network->networkState(), NetworkState::Offline) << "the automatic login waits for the password";
  EXPECT_EQ(mainWidget->bannerWidget(), nullptr) << "a short wait is not worth a word";

  clock->advance(main_widget_impl::AutoLoginer::kWaitNoticeMs);
  GreenTimerContext::instanceForCurrentThread()->onService();
  nextTurns();
  auto* banner = dynamic_cast<main_widget_impl::PasswordWaitBanner*>(mainWidget->bannerWidget());
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->label()->text(), main_widget_impl::PasswordWaitBanner::waitingText());
  writeScreenshot(window, QStringLiteral("waiting-for-keyring"));
  clock.reset();

  keyring->releaseReads();
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000));
  nextTurns();
  EXPECT_EQ(mainWidget->bannerWidget(), nullptr);
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr) << "no login dialog asks for the password that came";
}

// A profile not yet logged in shows its login form at once; the saved password that the keyring
// hands over later fills the form's empty password field.
TEST_F(LoginEndToEndTest, TheLoginFormTakesTheSavedPasswordThatComesLate) {
  Profile* work = config->findProfile(QStringLiteral("Work"));
  LoginConfig login = LoginConfig::getFrom(work);
  login.setQueldaServerHost(peer->serverAddress().host());
  login.setQueldaServerPort(peer->serverAddress().port());
  login.setUserName(QStringLiteral("alice"));
  // A profile that logs in by itself would leave the form for the login's progress as soon as the
  // password came.
  login.setAutoLoginEnabled(false);
  login.saveTo(work);
  nextTurns();
  // The profile's creation asked the secret store to remove what an earlier profile of the name
  // left; the secret put into the keyring behind the store's back must come after that.
  ASSERT_TRUE(config->secretStore()->waitForPendingChanges());
  keyring->setSecret(Config::SecretStoreService, QStringLiteral("Work/login"), kAlicePassword);
  keyring->holdReads();
  restartConfiguration();
  openMainWindow();
  ASSERT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  UserLoginForm* form = formOf(QStringLiteral("Work"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->userNameField()->text(), QStringLiteral("alice"));
  EXPECT_TRUE(form->passwordField()->text().isEmpty());
  EXPECT_FALSE(form->loginButton()->isEnabled());

  keyring->releaseReads();
  ASSERT_TRUE(waitUntil([&] { return form->passwordField()->text() == kAlicePassword; }));
  EXPECT_TRUE(form->loginButton()->isEnabled());
}

// Without a secret service the password typed into the login dialog is still there at the next
// start (the owner-only settings file keeps it, scrambled), and the profile logs in by itself.
TEST_F(LoginEndToEndTest, WithoutSecretServiceTheNextStartStillLogsInByItself) {
  keyring->setSecretServiceAvailable(false);
  restartConfiguration();
  ASSERT_TRUE(waitUntil([&] { return config->arePasswordsLoaded(); }));
  logInOnceThroughTheDialog();
  EXPECT_TRUE(keyring->keys(Config::SecretStoreService).isEmpty());

  restartConfiguration();
  openMainWindow();
  auto* mainWidget = qobject_cast<MainWidget*>(tab(0));
  ASSERT_NE(mainWidget, nullptr);
  Network* network = mainWidget->viewContext()->network();
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000));
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr);
}

// How a keyring lost the password, start by start: a first start without a session bus keeps
// it in the settings file; the next one finds a keyring that keeps what it is given only until its
// daemon ends with the program's session, so the start after that finds nothing there, and a last
// one has no bus again. Every one of them logs in by itself.
TEST_F(LoginEndToEndTest, AKeyringThatForgetsAtRestartLosesNoPasswordAndEveryStartLogsInByItself) {
  keyring->setSecretServiceAvailable(false);
  restartConfiguration();
  ASSERT_TRUE(waitUntil([&] { return config->arePasswordsLoaded(); }));
  logInOnceThroughTheDialog();

  keyring->setSecretServiceAvailable(true);
  keyring->setSessionOnly(true);
  keyring->setSessionEndsWithItsBackEnds(true);
  const auto logsInByItself = [&](const char* start) {
    SCOPED_TRACE(start);
    restartConfiguration();
    EXPECT_TRUE(keyring->keys(Config::SecretStoreService).isEmpty()) << "the keyring kept nothing of the start before";
    openMainWindow();
    auto* mainWidget = qobject_cast<MainWidget*>(tab(0));
    ASSERT_NE(mainWidget, nullptr);
    Network* network = mainWidget->viewContext()->network();
    ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000));
    EXPECT_EQ(findInApp<UserLoginForm>(), nullptr);
    ASSERT_TRUE(config->secretStore()->waitForPendingChanges());
    EXPECT_FALSE(QSettings().value(QStringLiteral("profile/Work/login/m_password")).toString().isEmpty())
        << "the settings file keeps its copy";
    delete window.data();
    nextTurns();
  };
  logsInByItself("the keyring's first start");
  EXPECT_EQ(keyring->writeCount(), 1) << "the keyring was given the password";
  logsInByItself("the keyring's second start");
  EXPECT_EQ(keyring->writeCount(), 2) << "and again, as it had lost it";
  keyring->setSecretServiceAvailable(false);
  logsInByItself("a start without a bus");
}

// A profile that logs in by itself but finds no password anywhere, neither in the settings file nor
// in the keyring (as an older version left it after a keyring that lost it), says so at once, in
// the login form that it opens over its main widget, once the keyring has answered; no connection
// is tried. The password typed there logs it in.
TEST_F(LoginEndToEndTest, AProfileWithoutASavedPasswordOpensItsLoginFormAtOnceAndSaysWhy) {
  logInOnceThroughTheDialog();
  const int loginsBefore = peer->receivedCount(NetworkMessageType::LoginRequest);
  keyring = std::make_shared<VirtualKeyring>();
  QSettings().remove(QStringLiteral("profile/Work/login/m_password"));
  keyring->holdReads();
  restartConfiguration();
  ASSERT_FALSE(QSettings().contains(QStringLiteral("profile/Work/login/m_password")));
  openMainWindow();
  auto* mainWidget = qobject_cast<MainWidget*>(tab(0));
  ASSERT_NE(mainWidget, nullptr);
  Network* network = mainWidget->viewContext()->network();
  ASSERT_TRUE(waitUntil([&] { return keyring->heldReadCount() == 1; }));
  nextTurns();
  EXPECT_EQ(formOf(QStringLiteral("Work")), nullptr) << "nothing is said before the keyring has answered";

  keyring->releaseReads();
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (form = formOf(QStringLiteral("Work"))) != nullptr; }));
  nextTurns();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->noticeLabel()->isVisible());
  EXPECT_EQ(form->noticeLabel()->text(), user_login_dialog_impl::Msg::savedPasswordMissing());
  EXPECT_EQ(form->userNameField()->text(), QStringLiteral("alice"));
  EXPECT_TRUE(form->passwordField()->text().isEmpty());
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), loginsBefore) << "no login is tried";
  writeScreenshot(window, QStringLiteral("saved-password-missing"));

  typeInto(form->passwordField(), kAlicePassword);
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000));
}

// A user who freed space by removing the cache folder keeps the settings: the profile starts on its
// welcome tab, since it has no local database, and logs in by itself all the same, with the saved
// password and the pinned certificate; its main widget then fetches the data again.
TEST_F(LoginEndToEndTest, AProfileWhoseCacheFolderWasRemovedLogsInByItselfFromItsWelcomeTab) {
  logInOnceThroughTheDialog();
  const int loginsBefore = peer->receivedCount(NetworkMessageType::LoginRequest);
  ASSERT_TRUE(QDir(MainWidget::cacheFolderPath()).removeRecursively());
  restartConfiguration();
  openMainWindow();
  ASSERT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  MainWidget* mainWidget = waitForMainWidgetInFirstTab();
  ASSERT_NE(mainWidget, nullptr) << "logged in without a click";
  EXPECT_EQ(mainWidget->viewContext()->network()->networkState(), NetworkState::LoggedIn);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), loginsBefore + 1);
  EXPECT_EQ(findInApp<QMessageBox>(), nullptr) << "the pinned certificate is not asked about again";
  EXPECT_EQ(findInApp<UserLoginForm>(), nullptr);
  EXPECT_TRUE(holdsPeersRooms(mainWidget));
}

// Without its cache folder and without a saved password the welcome tab's form says why the
// profile did not log in by itself, and tries nothing.
TEST_F(LoginEndToEndTest, AProfileWithoutItsCacheFolderAndASavedPasswordSaysWhyOnItsWelcomeTab) {
  logInOnceThroughTheDialog();
  const int loginsBefore = peer->receivedCount(NetworkMessageType::LoginRequest);
  ASSERT_TRUE(QDir(MainWidget::cacheFolderPath()).removeRecursively());
  keyring = std::make_shared<VirtualKeyring>();
  QSettings().remove(QStringLiteral("profile/Work/login/m_password"));
  restartConfiguration();
  openMainWindow();
  ASSERT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    form = formOf(QStringLiteral("Work"));
    return form && form->noticeLabel()->text() == user_login_dialog_impl::Msg::savedPasswordMissing();
  }));
  nextTurns();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->noticeLabel()->isVisible());
  EXPECT_EQ(form->userNameField()->text(), QStringLiteral("alice"));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), loginsBefore) << "no login is tried";
  writeScreenshot(window, QStringLiteral("welcome-saved-password-missing"));

  typeInto(form->passwordField(), kAlicePassword);
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  EXPECT_NE(waitForMainWidgetInFirstTab(), nullptr);
}

// "Do Not Trust" leaves the certificate unpinned and the profile offline on its welcome tab, with
// the reason and the fingerprint on the progress page.
TEST_F(LoginEndToEndTest, ACertificateTheUserDoesNotTrustKeepsTheProfileOffline) {
  openMainWindow();
  fillFormAndClickLogin(QStringLiteral("alice"), kAlicePassword);
  QMessageBox* box = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) != nullptr; }));
  QPushButton* distrust = buttonOf(box, user_login_dialog_impl::Msg::doNotTrustCertificate());
  ASSERT_NE(distrust, nullptr);
  QTest::mouseClick(distrust, Qt::LeftButton);
  nextTurns();
  EXPECT_TRUE(ServerCertificatePinStore::instance()->pinnedFingerprint(peer->serverAddress()).isEmpty());
  EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  UserLoginProgressWidget* progress = findInApp<UserLoginProgressWidget>();
  ASSERT_NE(progress, nullptr);
  const QString fingerprint =
      ServerCertificateRefusal::fingerprintText(PeerCertificates::sha256Fingerprint(peer->serverCertificate()));
  EXPECT_TRUE(progress->stateLabel()->text().contains(fingerprint));
  EXPECT_EQ(progress->cancelButton()->text(), user_login_dialog_impl::Msg::returnToLoginForm());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0) << "nothing is sent to a distrusted server";
}

// The certificate question is a window of its own, which the main window's palette does not reach:
// it shows the client's colours, dark as stored by default, and follows a switch to light while it
// is open. The palette is the application's: a box shown once the main window is gone has it too,
// and the application's palette from before comes back only when the application's part ends.
TEST_F(LoginEndToEndTest, TheCertificateQuestionShowsTheClientsPaletteDarkAndLight) {
  openMainWindow();
  fillFormAndClickLogin(QStringLiteral("alice"), kAlicePassword);
  QMessageBox* box = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) != nullptr; }));
  ASSERT_TRUE(box->isWindow());
  nextTurns();

  const auto expectClientColours = [box](const char* mode) {
    const QPalette& client = MPalette::global()->qpalette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                           QPalette::ButtonText, QPalette::Base, QPalette::Text}) {
      EXPECT_EQ(box->palette().color(role), client.color(role)) << mode << ", role " << int(role);
    }
    // What the user sees: the box's own background.
    const QImage picture = box->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(2, 2)).name(), client.color(QPalette::Window).name()) << mode;
  };
  ASSERT_TRUE(MPalette::global()->isDark());
  expectClientColours("dark");
  EXPECT_LT(box->palette().color(QPalette::Window).lightness(), 80);
  writeScreenshot(box, QStringLiteral("question-dark"));

  PaletteConfig palette = PaletteConfig::getFrom(config.get());
  palette.m_isDarkMode = false;
  palette.saveTo(config.get());
  nextTurns();
  ASSERT_FALSE(MPalette::global()->isDark());
  expectClientColours("light");
  EXPECT_GT(box->palette().color(QPalette::Window).lightness(), 160);
  writeScreenshot(box, QStringLiteral("question-light"));

  QTest::mouseClick(buttonOf(box, user_login_dialog_impl::Msg::doNotTrustCertificate()), Qt::LeftButton);
  delete window.data();
  nextTurns();
  QMessageBox afterTheWindow(QMessageBox::Critical, QStringLiteral("DataLayerException"), QStringLiteral("text"),
                             QMessageBox::Ok);
  EXPECT_EQ(afterTheWindow.palette().color(QPalette::Window), MPalette::global()->qpalette().color(QPalette::Window));
  EXPECT_NE(afterTheWindow.palette().color(QPalette::Window), applicationPaletteBefore.color(QPalette::Window));
  clientPalette.reset();
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), applicationPaletteBefore.color(QPalette::Window));
}

// The demo's two accounts side by side: each profile's welcome tab becomes its main widget in its
// own place, and each network is logged in as its own user.
TEST_F(LoginEndToEndTest, TwoProfilesLogInAsTwoUsersInTwoTabs) {
  config->getOrCreateProfile(QStringLiteral("Bob"));
  openMainWindow();
  ASSERT_EQ(tabTexts(), (QStringList{"Work", "Bob"}));
  fillFormAndClickLogin(QStringLiteral("bob"), kBobPassword, QString(), QStringLiteral("Bob"));
  trustTheCertificate(false);
  ASSERT_TRUE(waitUntil([&] { return MainWidget::isMainWidget(tab(1)); }, 20'000));
  EXPECT_TRUE(WelcomeWidget::isWelcomeWidget(tab(0)));
  fillFormAndClickLogin(QStringLiteral("alice"), kAlicePassword, QString(), QStringLiteral("Work"));
  ASSERT_TRUE(waitUntil([&] { return MainWidget::isMainWidget(tab(0)); }, 20'000))
      << "the pinned certificate is trusted for the second profile without a question";
  EXPECT_EQ(tabTexts(), (QStringList{"Work", "Bob"}));
  EXPECT_EQ(qobject_cast<MainWidget*>(tab(0))->viewContext()->network()->myUserId(), kAliceId);
  EXPECT_EQ(qobject_cast<MainWidget*>(tab(1))->viewContext()->network()->myUserId(), kBobId);
  ASSERT_TRUE(holdsPeersRooms(qobject_cast<MainWidget*>(tab(0))));
  ASSERT_TRUE(holdsPeersRooms(qobject_cast<MainWidget*>(tab(1))));
}

}  // namespace
}  // namespace shell_test
