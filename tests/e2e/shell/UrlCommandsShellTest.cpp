// Links of the client's scheme against the real main window and the peer over TLS: a Login link
// asks first, naming everything it will write, and only "Yes" sets up, logs in and opens the room;
// "Cancel" leaves every setting as it was.
#include <QFileOpenEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QMessageBox>

#include "ShellTestSupport.h"
#include "app/url_command_processor/UrlCommandProcessor.h"
#include "app/url_command_processor/UrlCommandUtils.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "core/single_instance_app_guard/SingleApplicationInstanceGuard.h"
#include "core/single_instance_app_guard/impl/SingleApplicationInstanceGuardImpl.h"
#include "core/internationalization/TrCommon.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/Room.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "url_commands/UrlCommand.h"
#include "view_util/AppContext.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/ShowRoomWidgetTarget.h"
#include "view_util/ViewContext.h"

namespace shell_test {
namespace url_commands_shell_test {

constexpr qint64 kLinkedRoomId = 2001;

QMessageBox* linkQuestion() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("UrlCommandConfirmation") && widget->isVisible())
      return qobject_cast<QMessageBox*>(widget);
  }
  return nullptr;
}

QMessageBox* certificateQuestion() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box && box->isVisible() && buttonOf(box, user_login_dialog_impl::Msg::trustCertificate())) return box;
  }
  return nullptr;
}

QMap<QString, QVariant> allSettings() {
  QSettings settings;
  QMap<QString, QVariant> values;
  for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
  return values;
}

class UrlCommandsShellTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addRoom(PeerRoom{kLinkedRoomId, QStringLiteral("General"), true, {kAliceId}});
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
  }

  void TearDown() override {
    ShellFixture::TearDown();
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  QByteArray loginLink(const QString& profileName, qint64 roomId, const IntercomSettings& intercom) const {
    const UserLoginSettings login(peer->serverAddress().host(), peer->serverAddress().port(), QStringLiteral("alice"),
                                  kAlicePassword);
    return LoginUrlCommand(login, ProxySettings(), profileName, roomId, intercom).toUrl(false).toEncoded();
  }

  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(UrlCommandsShellTest, ALoginLinkAsksFirstThenLogsATabInAndOpensTheRoomOnceSynchronisationBringsIt) {
  openMainWindow();
  QPointer<ViewContext> createdViewContext;
  QList<qint64> shownRoomIds;
  QObject::connect(window->appContext(), &AppContext::mainWidgetCreated, window, [&](ViewContext* viewContext) {
    createdViewContext = viewContext;
    QObject::connect(viewContext, &ViewContext::showRoomWidgetRequested, window,
                     [&](const ShowRoomWidgetTarget& target) { shownRoomIds.append(target.m_roomId); });
  });

  window->urlCommandProcessor()->process(loginLink(QStringLiteral("Office"), kLinkedRoomId, {true, false, false, false}));
  QMessageBox* question = linkQuestion();
  ASSERT_NE(question, nullptr);
  const QString text = question->text();
  EXPECT_EQ(question->textFormat(), Qt::PlainText);
  EXPECT_TRUE(text.contains(peer->serverAddress().toHostPortString())) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("User: alice")));
  EXPECT_TRUE(text.contains(QStringLiteral("Profile: Office")));
  EXPECT_TRUE(text.contains(QStringLiteral("Proxy: none")));
  EXPECT_TRUE(text.contains(QStringLiteral("Room: %1").arg(kLinkedRoomId)));
  EXPECT_TRUE(text.contains(QStringLiteral("Intercom switched on: listen")));
  EXPECT_FALSE(text.contains(kAlicePassword)) << "no password is shown";
  EXPECT_EQ(config->findProfile(QStringLiteral("Office")), nullptr) << "nothing is written before Yes";
  writeScreenshot(question, QStringLiteral("url-command-login-question"));

  QPushButton* yes = buttonOf(question, TrCommon::yes());
  ASSERT_NE(yes, nullptr);
  QTest::mouseClick(yes, Qt::LeftButton);
  Profile* office = config->findProfile(QStringLiteral("Office"));
  ASSERT_NE(office, nullptr);
  EXPECT_TRUE(office->isActive());
  EXPECT_EQ(LoginConfig::getFrom(office).userName(), QStringLiteral("alice"));
  EXPECT_EQ(LoginConfig::getFrom(office).password(), kAlicePassword);

  QMessageBox* trust = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (trust = certificateQuestion()) != nullptr; }, 20'000));
  QTest::mouseClick(buttonOf(trust, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);

  ASSERT_TRUE(waitUntil([&] { return createdViewContext && !shownRoomIds.isEmpty(); }, 20'000));
  EXPECT_EQ(createdViewContext->profile(), office);
  EXPECT_EQ(createdViewContext->network()->networkState(), NetworkState::LoggedIn);
  EXPECT_EQ(shownRoomIds.first(), kLinkedRoomId);
  IntercomState* intercom = createdViewContext->model()->roomPool()->getOrCreateCRoom(kLinkedRoomId)->intercomState();
  EXPECT_TRUE(intercom->isListenEnabled());
  EXPECT_FALSE(intercom->isTalkEnabled()) << "switches the link does not set stay as they are";
  EXPECT_FALSE(intercom->isVideoStreamEnabled());
  EXPECT_EQ(qobject_cast<MainWidget*>(window->centralTabWidget()->currentWidget())->viewContext(), createdViewContext);
  nextTurns();
  writeScreenshot(window, QStringLiteral("url-command-login-done"));
}

TEST_F(UrlCommandsShellTest, CancellingALinkChangesNoSettingAndLinksOfOtherKindsAreFilteredOrSilent) {
  Profile* work = config->getOrCreateProfile(QStringLiteral("Work"));
  NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(work);
  proxy.setProxyServerHost(QStringLiteral("proxy.example"));
  proxy.saveTo(work);
  openMainWindow();
  nextTurns();
  const QMap<QString, QVariant> before = allSettings();
  const QStringList tabsBefore = tabTexts();

  const UserLoginSettings login(peer->serverAddress().host(), peer->serverAddress().port(), QStringLiteral("alice"),
                                kAlicePassword);
  const ProxySettings linkProxy(QStringLiteral("evil.example"), 3128, QStringLiteral("eve"), QStringLiteral("x"));
  for (const QByteArray& link :
       {LoginUrlCommand(login, linkProxy, QStringLiteral("Work"), kLinkedRoomId, {true, true, true, true})
            .toUrl(false)
            .toEncoded(),
        SelfRegistrationUrlCommand(login, linkProxy, QStringLiteral("Work")).toUrl(false).toEncoded()}) {
    window->urlCommandProcessor()->process(link);
    QMessageBox* question = linkQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains(QStringLiteral("Proxy: evil.example:3128 as eve")));
    EXPECT_TRUE(question->text().contains(QStringLiteral("Profile: Work"))) << "an empty profile is taken over";
    QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
    nextTurns();
    EXPECT_EQ(linkQuestion(), nullptr);
    EXPECT_EQ(allSettings(), before);
    EXPECT_EQ(tabTexts(), tabsBefore);
    EXPECT_EQ(NetworkProxyConfig::getFrom(work).proxyServerHost(), QStringLiteral("proxy.example"));
  }

  // Bringing the window to the front asks nothing; a web address opened with the client is left
  // to the application.
  window->urlCommandProcessor()->process(ActivateUrlCommand().toUrl(false).toEncoded());
  nextTurns();
  EXPECT_EQ(linkQuestion(), nullptr);
  QFileOpenEvent webPage(QUrl(QStringLiteral("https://example.com/?action=login")));
  EXPECT_FALSE(QCoreApplication::sendEvent(QCoreApplication::instance(), &webPage) && linkQuestion());
  QFileOpenEvent selfRegistrationLink(SelfRegistrationUrlCommand(login, ProxySettings(), QString()).toUrl(false));
  QCoreApplication::sendEvent(QCoreApplication::instance(), &selfRegistrationLink);
  QMessageBox* question = linkQuestion();
  ASSERT_NE(question, nullptr) << "the platform's file-open event reaches the processor";
  EXPECT_TRUE(question->text().contains(QStringLiteral("register a new account")));
  question->close();
  nextTurns();
  EXPECT_EQ(allSettings(), before);
}

// Which profile a link takes: the account's own profile whatever the link names; else the named
// one when it is new or holds no usable login; else one named after the account.
TEST_F(UrlCommandsShellTest, ALinkPicksTheAccountsProfileTakesOverAnEmptyOneAndNeverOverwritesAnotherAccount) {
  const auto saveLogin = [&](const QString& profileName, const QString& user) {
    Profile* profile = config->getOrCreateProfile(profileName);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost(QStringLiteral("chat.example"));
    login.setQueldaServerPort(5000);
    login.setUserName(user);
    login.setPassword(QStringLiteral("Pa55word"));
    login.saveTo(profile);
  };
  saveLogin(QStringLiteral("Mine"), QStringLiteral("alice"));
  saveLogin(QStringLiteral("Other"), QStringLiteral("bob"));
  saveLogin(QStringLiteral("carol@chat.example:5000"), QStringLiteral("dave"));
  config->getOrCreateProfile(QStringLiteral("Empty"));
  nextTurns();

  struct Case {
    QString user;
    QString linkProfile;
    QString expected;
  };
  const QList<Case> cases{
      {QStringLiteral("alice"), QStringLiteral("Other"), QStringLiteral("Mine")},
      {QStringLiteral("carol"), QStringLiteral("Fresh"), QStringLiteral("Fresh")},
      {QStringLiteral("carol"), QStringLiteral("empty"), QStringLiteral("Empty")},
      {QStringLiteral("erin"), QStringLiteral("Other"), QStringLiteral("erin@chat.example:5000")},
      {QStringLiteral("carol"), QStringLiteral("Other"), QStringLiteral("carol@chat.example:5000-1")},
      {QStringLiteral("carol"), QString(), QStringLiteral("carol@chat.example:5000-1")},
  };
  for (const Case& c : cases) {
    const UserLoginSettings login(QStringLiteral("chat.example"), 5000, c.user, QStringLiteral("x"));
    EXPECT_EQ(UrlCommandUtils::profileNameFor(login, c.linkProfile), c.expected) << c.user.toStdString();
  }
  const UserLoginSettings carol(QStringLiteral("chat.example"), 5000, QStringLiteral("carol"), QStringLiteral("x"));
  EXPECT_EQ(UrlCommandUtils::getOrCreateProfile(carol, QStringLiteral("Other"))->profileName(),
            QStringLiteral("carol@chat.example:5000-1"));
  EXPECT_EQ(LoginConfig::getFrom(config->findProfile(QStringLiteral("Other"))).userName(), QStringLiteral("bob"));
}

// A second start of the client with a link hands it to the first instance and exits 0; the first
// acts on it like any other link (it asks first). This test stands in as the first instance.
TEST_F(UrlCommandsShellTest, ASecondStartHandsItsLinkToTheFirstInstanceAndExits) {
  QTemporaryDir runtime(QStringLiteral("/tmp/qrt-XXXXXX"));
  QTemporaryDir home;
  ASSERT_TRUE(runtime.isValid() && home.isValid());
  ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  using single_instance_app_guard_impl::SingleApplicationInstanceGuardImpl;
  SingleApplicationInstanceGuard first(SingleApplicationInstanceGuardImpl::applicationIdFor(
      QStringLiteral("Quelda Client"), QStringLiteral("Quelda"), QString(),
      SingleApplicationInstanceGuardImpl::uniqueSystemUserIdentifier()));
  ASSERT_TRUE(first.isPrimary());
  openMainWindow();
  QList<QByteArray> received;
  QObject::connect(&first, &SingleApplicationInstanceGuard::messageFromSecondary, window,
                   [&](const QByteArray& message) {
                     received.append(message);
                     window->urlCommandProcessor()->process(message);
                   });

  QProcess second;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
  second.setProcessEnvironment(environment);
  const QByteArray link = loginLink(QStringLiteral("Office"), -1, {});
  second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/quelda-client"),
               {QString::fromUtf8(link)});
  ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30'000));
  qputenv("XDG_RUNTIME_DIR", oldRuntime);
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  ASSERT_TRUE(waitUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received.last(), link);
  QMessageBox* question = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (question = linkQuestion()) != nullptr; }));
  EXPECT_TRUE(question->text().contains(QStringLiteral("Profile: Office")));
  QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(config->findProfile(QStringLiteral("Office")), nullptr);
}

}  // namespace url_commands_shell_test
}  // namespace shell_test
