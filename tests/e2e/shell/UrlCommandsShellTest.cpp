// Links of the client's scheme against the real main window and the peer over TLS: a Login link
// asks first, naming everything it will write, and only "Yes" sets up, logs in and opens the room;
// "Cancel" leaves every setting as it was.
#include <QFileOpenEvent>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QMessageBox>

#include "widgets/mac_dock_panel/MacDockPanel.h"
#include "LongestTurn.h"
#include "ShellTestSupport.h"
#include "app/url_command_processor/UrlCommandProcessor.h"
#include "app/url_command_processor/UrlCommandUtils.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PasswordInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "core/single_instance_app_guard/SingleApplicationInstanceGuard.h"
#include "core/single_instance_app_guard/impl/SingleApplicationInstanceGuardImpl.h"
#include "core/internationalization/TrCommon.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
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
#include "tests/support/LogCapture.h"
#include "url_commands/UrlCommand.h"
#include "view_util/AppContext.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/ShowRoomWidgetSpec.h"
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

// The box that tells why a link was not carried out.
QMessageBox* linkMessage() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("UrlCommandMessage") && widget->isVisible())
      return qobject_cast<QMessageBox*>(widget);
  }
  return nullptr;
}

void closeLinkMessage() {
  if (QMessageBox* box = linkMessage()) box->button(QMessageBox::Ok)->click();
  nextTurns();
}

// Every box a link has open on the screen: its question, or why it was not used.
QList<QMessageBox*> linkBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const QString name = widget->objectName();
    if ((name == QLatin1String("UrlCommandConfirmation") || name == QLatin1String("UrlCommandMessage")) &&
        widget->isVisible())
      boxes.append(qobject_cast<QMessageBox*>(widget));
  }
  return boxes;
}

// Answers a link's box as a user who wants none of it: "Cancel", or "OK" to a message.
void dismiss(QMessageBox* box) {
  QAbstractButton* button = box->button(QMessageBox::Ok);
  if (!button) button = buttonOf(box, TrCommon::cancel());
  QTest::mouseClick(button, Qt::LeftButton);
}

// The first instance's end of the channel through which second starts hand their links over, as
// the client's application object wires it: the guard under the client's own id, in a runtime
// folder of the test's own, its messages passed to the window's processor.
class FirstInstanceChannel {
 public:
  FirstInstanceChannel() : m_oldRuntime(qgetenv("XDG_RUNTIME_DIR")) {
    if (!m_runtime.isValid() ||
        !QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    using single_instance_app_guard_impl::SingleApplicationInstanceGuardImpl;
    m_guard = std::make_unique<SingleApplicationInstanceGuard>(SingleApplicationInstanceGuardImpl::applicationIdFor(
        QStringLiteral("Quelda Client"), QStringLiteral("Quelda"), QString(),
        SingleApplicationInstanceGuardImpl::uniqueSystemUserIdentifier()));
  }
  ~FirstInstanceChannel() { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

  bool isPrimary() const { return m_guard && m_guard->isPrimary(); }

  void handTo(UrlCommandProcessor* processor) {
    QObject::connect(m_guard.get(), &SingleApplicationInstanceGuard::messageFromSecondary, processor,
                     [this, processor](const QByteArray& message) {
                       m_received.append(message);
                       processor->process(message);
                     });
  }
  const QList<QByteArray>& received() const { return m_received; }

 private:
  // Short, so that the server's path stays within the limit of a local socket's address.
  QTemporaryDir m_runtime{QStringLiteral("/tmp/qrt-XXXXXX")};
  QByteArray m_oldRuntime;
  std::unique_ptr<SingleApplicationInstanceGuard> m_guard;
  QList<QByteArray> m_received;
};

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

  QByteArray loginLink(const QString& profileName, qint64 roomId, const IntercomSettings& intercom,
                       const QString& user = QStringLiteral("alice")) const {
    return LoginUrlCommand(peerLogin(user), ProxySettings(), profileName, roomId, intercom).toUrl(false).toEncoded();
  }

  QByteArray selfRegistrationLink(const QString& profileName, const QString& user = QStringLiteral("alice")) const {
    return SelfRegistrationUrlCommand(peerLogin(user), ProxySettings(), profileName).toUrl(false).toEncoded();
  }

  // A second start of the real client with the link, in a home of its own; it finds the first
  // instance through the runtime folder of the channel made before it.
  std::unique_ptr<QProcess> startSecondStart(const QByteArray& link) {
    auto second = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), secondStartHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), secondStartHome.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), secondStartHome.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), secondStartHome.path() + QStringLiteral("/cache"));
    second->setProcessEnvironment(environment);
    second->start(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/quelda-client"),
                  {QString::fromUtf8(link)});
    return second;
  }

  UserLoginSettings peerLogin(const QString& user) const {
    return UserLoginSettings(peer->serverAddress().host(), peer->serverAddress().port(), user, kAlicePassword);
  }

  QString accountName(const QString& user) const {
    return user + QLatin1Char('@') + peer->serverAddress().toHostPortString();
  }

  // A Login link that names a room, said yes to, with the certificate trusted: the profile's main
  // widget is there, and the link waits for its room.
  ViewContext* logInThroughALinkWithRoom(qint64 roomId) {
    QPointer<ViewContext> created;
    // The watch ends with the call: later main widgets are not written into a frame gone.
    QObject watch;
    QObject::connect(window->appContext(), &AppContext::mainWidgetCreated, &watch,
                     [&](ViewContext* viewContext) { created = viewContext; });
    window->urlCommandProcessor()->process(loginLink(QStringLiteral("Office"), roomId, {}));
    if (QMessageBox* question = linkQuestion()) QTest::mouseClick(buttonOf(question, TrCommon::yes()), Qt::LeftButton);
    QMessageBox* trust = nullptr;
    if (!waitUntil([&] { return (trust = certificateQuestion()) != nullptr; }, 20'000)) return nullptr;
    QTest::mouseClick(buttonOf(trust, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
    if (!waitUntil([&] { return !created.isNull(); }, 20'000)) return nullptr;
    nextTurns();
    return created;
  }

  std::unique_ptr<ProtocolPeer> peer;
  QTemporaryDir secondStartHome;
};

TEST_F(UrlCommandsShellTest, ALoginLinkAsksFirstThenLogsATabInAndOpensTheRoomOnceSynchronisationBringsIt) {
  openMainWindow();
  QPointer<ViewContext> createdViewContext;
  QList<qint64> shownRoomIds;
  QObject::connect(window->appContext(), &AppContext::mainWidgetCreated, window, [&](ViewContext* viewContext) {
    createdViewContext = viewContext;
    QObject::connect(viewContext, &ViewContext::showRoomWidgetRequested, window,
                     [&](const ShowRoomWidgetSpec& roomToShow) { shownRoomIds.append(roomToShow.m_roomId); });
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

// A link's values are texts from outside: "%1" and the like in a user name or host are shown and
// make the profile's name as they stand, and fill in no place meant for another value.
TEST_F(UrlCommandsShellTest, MarkersInALinksUserNameAndHostAreShownAndNameTheProfileAsTheyStand) {
  openMainWindow();
  nextTurns();
  struct Case {
    QString user;
    QString host;
    ProxySettings proxy;
    QStringList lines;
  };
  const QList<Case> cases = {
      {QStringLiteral("a%1"), QStringLiteral("h"), ProxySettings(),
       {QStringLiteral("Server: h:5000"), QStringLiteral("User: a%1"), QStringLiteral("Profile: a%1@h:5000")}},
      {QStringLiteral("u"), QStringLiteral("h%1"), ProxySettings(),
       {QStringLiteral("Server: h%1:5000"), QStringLiteral("Profile: u@h%1:5000")}},
      {QStringLiteral("%2"), QStringLiteral("%3"), ProxySettings(),
       {QStringLiteral("Server: %3:5000"), QStringLiteral("User: %2"), QStringLiteral("Profile: %2@%3:5000")}},
      {QStringLiteral("u"), QStringLiteral("h"),
       ProxySettings(QStringLiteral("p%1"), 3128, QStringLiteral("q%2"), QStringLiteral("x")),
       {QStringLiteral("Server: h:5000"), QStringLiteral("Proxy: p%1:3128 as q%2"),
        QStringLiteral("Profile: u@h:5000")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.user + QLatin1Char(' ') + c.host).toStdString());
    const UserLoginSettings login(c.host, 5000, c.user, QStringLiteral("x"));
    window->urlCommandProcessor()->process(LoginUrlCommand(login, c.proxy, QString(), -1, {}).toUrl(false).toEncoded());
    QMessageBox* question = linkQuestion();
    ASSERT_NE(question, nullptr);
    const QStringList lines = question->text().split(QLatin1Char('\n'));
    for (const QString& line : c.lines) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
    nextTurns();
  }
  EXPECT_TRUE(config->profiles().isEmpty());

  // Said yes to, the link makes the profile of the name it showed.
  const QString user = QStringLiteral("a%1%2");
  const QString expected = accountName(user);
  window->urlCommandProcessor()->process(loginLink(QString(), -1, {}, user));
  QMessageBox* question = linkQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->text().split(QLatin1Char('\n')).contains(QStringLiteral("Profile: ") + expected));
  QTest::mouseClick(buttonOf(question, TrCommon::yes()), Qt::LeftButton);
  nextTurns();
  ASSERT_EQ(config->profiles().size(), 1);
  Profile* made = config->profiles().first();
  EXPECT_EQ(made->profileName(), expected);
  EXPECT_EQ(LoginConfig::getFrom(made).userName(), user);
  config->deleteProfile(expected);
  nextTurns();
}

// A link needs a new profile whose name cannot be a settings group (it would reach beyond the
// profiles' own), or one it gives that is longer than a profile's name may be typed: it asks
// nothing, says so in words, and changes nothing. An empty name is no name, and a name of the
// longest length is taken.
TEST_F(UrlCommandsShellTest, ALinkThatWouldMakeAProfileOfARefusedNameSaysSoAndChangesNothing) {
  openMainWindow();
  config->getOrCreateProfile(QStringLiteral("Work"));
  nextTurns();
  const QMap<QString, QVariant> before = allSettings();
  const QStringList tabsBefore = tabTexts();
  const QString longest(32, QLatin1Char('P'));
  const QString overlong(5000, QLatin1Char('P'));
  struct Case {
    const char* name;
    QString linkProfile;
    QString user;
    // The name the link would use, as shown.
    QString shown;
    bool refused;
  };
  const QList<Case> cases = {
      {"parent folder", QStringLiteral(".."), QStringLiteral("alice"), QStringLiteral(".."), true},
      {"beside the profiles", QStringLiteral("../x"), QStringLiteral("alice"), QStringLiteral("../x"), true},
      {"two levels up", QStringLiteral("../../x"), QStringLiteral("alice"), QStringLiteral("../../x"), true},
      {"one longer than typed", longest + QLatin1Char('P'), QStringLiteral("alice"), longest + QLatin1Char('P'), true},
      {"overlong, shown cut", overlong, QStringLiteral("alice"), QString(64, QLatin1Char('P')) + QChar(0x2026), true},
      {"an account's name with a slash", QString(), QStringLiteral("ev/e"), accountName(QStringLiteral("ev/e")), true},
      {"empty: the account's name", QString(), QStringLiteral("alice"), accountName(QStringLiteral("alice")), false},
      {"as long as typed", longest, QStringLiteral("alice"), longest, false},
  };
  for (const Case& c : cases) {
    // A self-registration link without a name names the profile "self-registration".
    QList<QByteArray> links{loginLink(c.linkProfile, kLinkedRoomId, {}, c.user)};
    if (!c.linkProfile.isEmpty()) links.append(selfRegistrationLink(c.linkProfile, c.user));
    for (const QByteArray& link : links) {
      SCOPED_TRACE(c.name + std::string(" ") + link.left(60).toStdString());
      window->urlCommandProcessor()->process(link);
      if (c.refused) {
        EXPECT_EQ(linkQuestion(), nullptr);
        QMessageBox* message = linkMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        EXPECT_EQ(message->text(), QStringLiteral("The link was not used: “%1” cannot be the name of a profile. "
                                                  "Nothing was changed.")
                                       .arg(c.shown));
        closeLinkMessage();
      } else {
        QMessageBox* question = linkQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text().contains(QStringLiteral("Profile: ") + c.shown + QLatin1Char('\n')));
        QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
        nextTurns();
      }
      EXPECT_EQ(linkMessage(), nullptr);
      EXPECT_EQ(allSettings(), before);
      EXPECT_EQ(tabTexts(), tabsBefore);
    }
  }
  window->urlCommandProcessor()->process(loginLink(QStringLiteral("../x"), -1, {}));
  writeScreenshot(linkMessage(), QStringLiteral("url-command-refused-profile-name"));
  closeLinkMessage();
}

// A link whose action is none of the client's (one written in another case, one of a later
// client) asks nothing and changes nothing, but is not dropped without a word: it is logged, its
// password left out, and the box says which action was not known, cut as other values are. The
// same link again while its box is open is dropped as the same link is.
TEST_F(UrlCommandsShellTest, ALinkOfAnActionTheClientDoesNotKnowIsLoggedAndRefusedInWords) {
  openMainWindow();
  nextTurns();
  const QMap<QString, QVariant> before = allSettings();
  const QStringList tabsBefore = tabTexts();
  const QString login = QStringLiteral("&host=%1&port=%2&un=alice&pw=%3")
                            .arg(peer->serverAddress().host())
                            .arg(peer->serverAddress().port())
                            .arg(kAlicePassword);
  const QString overlong(300, QLatin1Char('a'));
  const struct {
    QString link;
    QString shown;
  } cases[] = {
      {QStringLiteral("quelda://command?action=Login") + login, QStringLiteral("Login")},
      {QStringLiteral("quelda://command?action=open-room&room=2001"), QStringLiteral("open-room")},
      {QStringLiteral("quelda://command?action=undefined"), QStringLiteral("undefined")},
      {QStringLiteral("quelda://command?action=") + overlong, QString(64, QLatin1Char('a')) + QChar(0x2026)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.left(60).toStdString());
    LogCapture log;
    window->urlCommandProcessor()->process(c.link.toUtf8());
    window->urlCommandProcessor()->process(c.link.toUtf8());
    nextTurns();
    EXPECT_EQ(linkQuestion(), nullptr);
    ASSERT_EQ(linkBoxes().size(), 1);
    QMessageBox* message = linkMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(message->text(),
              QStringLiteral("The link was not used: its action “%1” is not one this client knows. Nothing was changed.")
                  .arg(c.shown));
    EXPECT_EQ(log.messages(QtWarningMsg).filter(QStringLiteral("Unknown command: quelda://command?action=")).size(), 1);
    EXPECT_EQ(log.messages(QtWarningMsg).filter(QStringLiteral("Link dropped, the same link")).size(), 1);
    EXPECT_FALSE(log.contains(kAlicePassword)) << "no password is logged";
    closeLinkMessage();
    EXPECT_TRUE(linkBoxes().isEmpty());
    EXPECT_EQ(allSettings(), before);
    EXPECT_EQ(tabTexts(), tabsBefore);
  }
  // A link that names no action at all, and one of a known action that lacks what it needs, stay
  // as silent as before.
  for (const QString& link : {QStringLiteral("quelda://command?room=2001"),
                              QStringLiteral("quelda://command?action=login&host=h&port=1&un=alice")}) {
    window->urlCommandProcessor()->process(link.toUtf8());
    nextTurns();
    EXPECT_TRUE(linkBoxes().isEmpty()) << link.toStdString();
  }
  window->urlCommandProcessor()->process(QByteArrayLiteral("quelda://command?action=Login"));
  writeScreenshot(linkMessage(), QStringLiteral("url-command-unknown-action"));
  closeLinkMessage();
}

// A link's server host, user name or password longer than the login form accepts would stay in
// the settings, and the first two would name the profile in every key of it: such a link asks
// nothing, says which value in words, and writes nothing, for a login as for a self-registration.
// Every other value of a link, up to what the form accepts and the proxy's of any length, is shown
// cut to the start that the refusals show, so that the question stays a few short lines.
TEST_F(UrlCommandsShellTest, ALinkValueLongerThanTheLoginFormAcceptsIsRefusedInWordsAndEveryShownValueIsCut) {
  openMainWindow();
  nextTurns();
  const QMap<QString, QVariant> before = allSettings();
  const QStringList tabsBefore = tabTexts();
  const int keyringWritesBefore = keyring->writeCount();

  const qsizetype kLong = 100 * 1024;
  const int hostMax = HostNameInputValidator().maxLength();
  const int userMax = UserNameInputValidator().maxLength();
  const int passwordMax = PasswordInputValidator().maxLength();
  const auto shown = [](QChar unit) { return QString(64, unit) + QChar(0x2026); };
  const QString host = QStringLiteral("chat.example");
  const QString user = QStringLiteral("alice");
  const QString tooLong = QStringLiteral("The link was not used: its %1 is longer than the login form accepts (at most %2 "
                                         "characters). Nothing was changed.");
  const ProxySettings longProxy(QString(kLong, QLatin1Char('x')), 3128, QString(kLong, QLatin1Char('y')),
                                QString(kLong, QLatin1Char('z')));
  struct Case {
    const char* name;
    QString host;
    QString user;
    QString password;
    QString profile;
    ProxySettings proxy;
    // The refusal, or for a link that asks, the lines its question must have (a self-registration
    // link without a profile name names its profile "self-registration").
    QString refusal;
    QStringList lines;
    QString loginProfileLine;
  };
  const QList<Case> cases = {
      {"100 KB user name", host, QString(kLong, QLatin1Char('u')), QStringLiteral("x"), QString(), ProxySettings(),
       tooLong.arg(QStringLiteral("user name")).arg(userMax), {}, {}},
      {"100 KB host", QString(kLong, QLatin1Char('h')), user, QStringLiteral("x"), QString(), ProxySettings(),
       tooLong.arg(QStringLiteral("server host")).arg(hostMax), {}, {}},
      {"100 KB password", host, user, QString(kLong, QLatin1Char('p')), QString(), ProxySettings(),
       tooLong.arg(QStringLiteral("password")).arg(passwordMax), {}, {}},
      {"100 KB profile", host, user, QStringLiteral("x"), QString(kLong, QLatin1Char('P')), ProxySettings(),
       QStringLiteral("The link was not used: “%1” cannot be the name of a profile. Nothing was changed.")
           .arg(shown(QLatin1Char('P'))),
       {},
       {}},
      {"user name one longer than typed", host, QString(userMax + 1, QLatin1Char('u')), QStringLiteral("x"), QString(),
       ProxySettings(), tooLong.arg(QStringLiteral("user name")).arg(userMax), {}, {}},
      {"host one longer than typed", QString(hostMax + 1, QLatin1Char('h')), user, QStringLiteral("x"), QString(),
       ProxySettings(), tooLong.arg(QStringLiteral("server host")).arg(hostMax), {}, {}},
      {"password one longer than typed", host, user, QString(passwordMax + 1, QLatin1Char('p')), QString(),
       ProxySettings(), tooLong.arg(QStringLiteral("password")).arg(passwordMax), {}, {}},
      {"each as long as typed", QString(hostMax, QLatin1Char('h')), QString(userMax, QLatin1Char('u')),
       QString(passwordMax, QLatin1Char('p')), QString(), ProxySettings(), QString(),
       {QStringLiteral("Server: %1:5000").arg(shown(QLatin1Char('h'))),
        QStringLiteral("User: %1").arg(shown(QLatin1Char('u')))},
       QStringLiteral("Profile: %1").arg(shown(QLatin1Char('u')))},
      {"100 KB proxy", host, user, QStringLiteral("x"), QStringLiteral("Office"), longProxy, QString(),
       {QStringLiteral("Proxy: %1:3128 as %2").arg(shown(QLatin1Char('x')), shown(QLatin1Char('y'))),
        QStringLiteral("Profile: Office")},
       {}},
  };
  for (const Case& c : cases) {
    const UserLoginSettings login(c.host, 5000, c.user, c.password);
    const QByteArray loginLink = LoginUrlCommand(login, c.proxy, c.profile, -1, {}).toUrl(false).toEncoded();
    for (const QByteArray& link :
         {loginLink, SelfRegistrationUrlCommand(login, c.proxy, c.profile).toUrl(false).toEncoded()}) {
      SCOPED_TRACE(c.name + std::string(" ") + link.left(40).toStdString());
      window->urlCommandProcessor()->process(link);
      if (!c.refusal.isNull()) {
        EXPECT_EQ(linkQuestion(), nullptr);
        QMessageBox* message = linkMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), c.refusal);
        if (&c == &cases.first()) writeScreenshot(message, QStringLiteral("url-command-overlong-value"));
        closeLinkMessage();
      } else {
        QMessageBox* question = linkQuestion();
        ASSERT_NE(question, nullptr);
        if (!c.proxy.isNull()) writeScreenshot(question, QStringLiteral("url-command-question-values-cut"));
        const QStringList lines = question->text().split(QLatin1Char('\n'));
        QStringList wanted = c.lines;
        if (link == loginLink && !c.loginProfileLine.isEmpty()) wanted.append(c.loginProfileLine);
        for (const QString& line : wanted) EXPECT_TRUE(lines.contains(line)) << line.left(80).toStdString();
        EXPECT_LT(question->text().size(), 1000);
        EXPECT_FALSE(question->text().contains(QStringLiteral("ppp"))) << "no password is shown";
        EXPECT_FALSE(question->text().contains(QStringLiteral("zzz"))) << "no proxy password is shown";
        QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
        nextTurns();
      }
      EXPECT_EQ(linkMessage(), nullptr);
      EXPECT_EQ(allSettings(), before);
      EXPECT_TRUE(config->profiles().isEmpty());
      EXPECT_EQ(tabTexts(), tabsBefore);
      EXPECT_EQ(keyring->writeCount(), keyringWritesBefore);
    }
  }
}

// The profiles may change while the question is open: a link that found a profile when it asked,
// and would need a new one of a refused name once that one is gone, says so after "Yes" and
// writes nothing.
TEST_F(UrlCommandsShellTest, AProfileGoneWhileTheQuestionWasOpenEndsTheLinkInWordsWithNothingWritten) {
  openMainWindow();
  const QString slashUser = QStringLiteral("ev/e");
  const QString longName(40, QLatin1Char('P'));
  struct Case {
    // The profile the question names, deleted before "Yes".
    QString found;
    QString loginUser;
    QByteArray link;
    QString refused;
  };
  const QList<Case> cases = {
      // The account's profile; without it the link needs one named after the account.
      {QStringLiteral("Mine"), slashUser, loginLink(QString(), kLinkedRoomId, {}, slashUser), accountName(slashUser)},
      // The profile the link names, stored under a name longer than one typed.
      {longName, QString(), selfRegistrationLink(longName), longName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found.toStdString());
    Profile* found = config->getOrCreateProfile(c.found);
    if (!c.loginUser.isEmpty()) {
      LoginConfig login = LoginConfig::getFrom(found);
      login.setQueldaServerHost(peer->serverAddress().host());
      login.setQueldaServerPort(peer->serverAddress().port());
      login.setUserName(c.loginUser);
      login.saveTo(found);
    }
    nextTurns();
    window->urlCommandProcessor()->process(c.link);
    QMessageBox* question = linkQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains(QStringLiteral("Profile: ") + c.found + QLatin1Char('\n')));
    config->deleteProfile(c.found);
    nextTurns();
    const QMap<QString, QVariant> before = allSettings();
    QTest::mouseClick(buttonOf(question, TrCommon::yes()), Qt::LeftButton);
    nextTurns();
    QMessageBox* message = linkMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QStringLiteral("“%1” cannot be the name").arg(c.refused)));
    closeLinkMessage();
    EXPECT_EQ(allSettings(), before);
    EXPECT_TRUE(config->profiles().isEmpty());
  }
}

// The windows on the screen besides the main window: what a time-out that shows nothing leaves
// as it was.
QList<QWidget*> shownWindows(QWidget* mainWindow) {
  QList<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != mainWindow && widget->isVisible()) shown.append(widget);
  }
  return shown;
}

// A link's room that never comes within its two minutes, its profile gone before its main widget
// came, or its main widget gone before the room came: the link ends with one warning line at its
// time-out, or without a word at the next main widget, and shows nothing. The profile keeps what
// the link wrote, and the room is not opened.
TEST_F(UrlCommandsShellTest, ALinkWhoseRoomOrProfileIsMissingEndsWithTheTimeoutWarningAndShowsNothing) {
  openMainWindow();
  constexpr qint64 kMissingRoomId = 9999;
  const QString timeout = QStringLiteral("LoginUrlCommandExecutor timeout");
  QList<qint64> shownRoomIds;
  QObject::connect(window->appContext(), &AppContext::mainWidgetCreated, window, [&](ViewContext* viewContext) {
    QObject::connect(viewContext, &ViewContext::showRoomWidgetRequested, window,
                     [&](const ShowRoomWidgetSpec& roomToShow) { shownRoomIds.append(roomToShow.m_roomId); });
  });
  const auto timeIsUp = [&] {
    nextTurns();
    const QList<QWidget*> before = shownWindows(window);
    {
      ManualUtcClock clock(QDateTime::currentMSecsSinceEpoch());
      clock.advance(120'000);
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
    nextTurns();
    EXPECT_EQ(shownWindows(window), before) << "the time-out shows nothing";
    EXPECT_TRUE(linkBoxes().isEmpty());
  };
  // The login the link wrote, and whether the tab is open (the user may have closed it since).
  const auto keepsTheLinksLogin = [&](const QString& profileName, const QString& user, bool isActive) {
    Profile* profile = config->findProfile(profileName);
    ASSERT_NE(profile, nullptr) << profileName.toStdString();
    const LoginConfig login = LoginConfig::getFrom(profile);
    EXPECT_EQ(login.queldaServerHost(), peer->serverAddress().host());
    EXPECT_EQ(login.queldaServerPort(), peer->serverAddress().port());
    EXPECT_EQ(login.userName(), user);
    EXPECT_EQ(login.password(), kAlicePassword);
    EXPECT_EQ(profile->isActive(), isActive);
  };
  const auto sayYesToALinkWithRoom = [&](const QString& profileName, const QString& user, qint64 roomId) {
    window->urlCommandProcessor()->process(loginLink(profileName, roomId, {}, user));
    QMessageBox* question = linkQuestion();
    ASSERT_NE(question, nullptr);
    QTest::mouseClick(buttonOf(question, TrCommon::yes()), Qt::LeftButton);
    nextTurns();
  };

  // The room never comes to the main widget the link logged in.
  {
    ViewContext* viewContext = logInThroughALinkWithRoom(kMissingRoomId);
    ASSERT_NE(viewContext, nullptr);
    ASSERT_TRUE(waitUntil([&] {
      return !viewContext->model()->engine()->roomEngine()->findRoomByRoomId(kLinkedRoomId).isNull();
    }, 20'000)) << "the synchronisation has brought the rooms the server has";
    LogCapture log;
    timeIsUp();
    EXPECT_EQ(log.messages(QtWarningMsg).filter(timeout), QStringList{timeout});
    EXPECT_FALSE(shownRoomIds.contains(kMissingRoomId));
    keepsTheLinksLogin(QStringLiteral("Office"), QStringLiteral("alice"), true);

    // A link for the profile whose main widget is there already waits for a new one, which never
    // comes; a link without a room ends at once.
    log.clear();
    sayYesToALinkWithRoom(QStringLiteral("Office"), QStringLiteral("alice"), kLinkedRoomId);
    sayYesToALinkWithRoom(QStringLiteral("Office"), QStringLiteral("alice"), -1);
    timeIsUp();
    EXPECT_EQ(log.messages(QtWarningMsg).filter(timeout), QStringList{timeout}) << "one line: the link with a room";
    EXPECT_FALSE(shownRoomIds.contains(kLinkedRoomId));
  }

  // A profile deleted while its link waits for its main widget, until a main widget of another
  // profile comes: the link ends there, without a word.
  {
    // A tab that stays when Office's is closed.
    config->getOrCreateProfile(QStringLiteral("Home"));
    nextTurns();
    QPointer<ViewContext> created;
    QObject watch;
    QObject::connect(window->appContext(), &AppContext::mainWidgetCreated, &watch,
                     [&](ViewContext* viewContext) { created = viewContext; });
    LogCapture log;
    sayYesToALinkWithRoom(QStringLiteral("Spare"), QStringLiteral("bob"), kLinkedRoomId);
    config->deleteProfile(QStringLiteral("Spare"));
    nextTurns();
    // Office's tab closed, and a link that logs it in again for a room that never comes.
    config->findProfile(QStringLiteral("Office"))->setActive(false);
    nextTurns();
    ASSERT_EQ(tabTexts(), QStringList{QStringLiteral("Home")});
    sayYesToALinkWithRoom(QStringLiteral("Office"), QStringLiteral("alice"), kMissingRoomId);
    ASSERT_TRUE(waitUntil([&] { return created && created->profile() == config->findProfile(QStringLiteral("Office")); },
                          20'000));
    nextTurns();
    EXPECT_TRUE(linkBoxes().isEmpty()) << "the link of the deleted profile ended without a word";
    EXPECT_TRUE(log.messages(QtWarningMsg).filter(timeout).isEmpty());

    // The main widget goes before the room comes.
    config->findProfile(QStringLiteral("Office"))->setActive(false);
    ASSERT_TRUE(waitUntil([&] { return created.isNull(); }));
    timeIsUp();
    EXPECT_EQ(log.messages(QtWarningMsg).filter(timeout), QStringList{timeout})
        << "one line: the link whose main widget went; the other had ended";
    EXPECT_FALSE(shownRoomIds.contains(kMissingRoomId));
    EXPECT_FALSE(shownRoomIds.contains(kLinkedRoomId));
    keepsTheLinksLogin(QStringLiteral("Office"), QStringLiteral("alice"), false);
  }

  // No main widget comes within two minutes (the server knows no such user), with the profile
  // kept or deleted meanwhile.
  for (const bool isDeleted : {false, true}) {
    SCOPED_TRACE(isDeleted ? "deleted" : "kept");
    // Each of another account, so that the link makes a profile of its own.
    const QString profileName = isDeleted ? QStringLiteral("Gone") : QStringLiteral("Spare");
    const QString user = isDeleted ? QStringLiteral("carol") : QStringLiteral("bob");
    LogCapture log;
    sayYesToALinkWithRoom(profileName, user, kLinkedRoomId);
    ASSERT_NE(config->findProfile(profileName), nullptr);
    if (isDeleted) config->deleteProfile(profileName);
    timeIsUp();
    EXPECT_EQ(log.messages(QtWarningMsg).filter(timeout), QStringList{timeout});
    if (isDeleted) {
      EXPECT_EQ(config->findProfile(profileName), nullptr);
    } else {
      keepsTheLinksLogin(profileName, user, true);
    }
  }
  EXPECT_FALSE(shownRoomIds.contains(kLinkedRoomId));
}

// A second start of the client with a link hands it to the first instance and exits 0; the first
// acts on it like any other link (it asks first). This test stands in as the first instance.
TEST_F(UrlCommandsShellTest, ASecondStartHandsItsLinkToTheFirstInstanceAndExits) {
  FirstInstanceChannel channel;
  ASSERT_TRUE(channel.isPrimary());
  openMainWindow();
  channel.handTo(window->urlCommandProcessor());
  QSignalSpy dockClicks(MacDockPanel::global(), &MacDockPanel::dockIconClicked);

  const QByteArray link = loginLink(QStringLiteral("Office"), -1, {});
  std::unique_ptr<QProcess> second = startSecondStart(link);
  ASSERT_TRUE(waitUntil([&] { return second->state() == QProcess::NotRunning; }, 30'000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  ASSERT_TRUE(waitUntil([&] { return channel.received().size() == 2; }));
  EXPECT_EQ(channel.received().last(), link);
  // Its activation is the launcher's click on the running client, as a dock's is.
  EXPECT_EQ(dockClicks.size(), 1);
  QMessageBox* question = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (question = linkQuestion()) != nullptr; }));
  EXPECT_TRUE(question->text().contains(QStringLiteral("Profile: Office")));
  QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(config->findProfile(QStringLiteral("Office")), nullptr);

  // A link with a line feed after it is no link of the client's: the second start hands over only
  // its activation, not the link cut by a character and an empty message after it.
  std::unique_ptr<QProcess> broken = startSecondStart(link + '\n');
  ASSERT_TRUE(waitUntil([&] { return broken->state() == QProcess::NotRunning; }, 30'000));
  EXPECT_EQ(broken->exitCode(), 0);
  ASSERT_TRUE(waitUntil([&] { return channel.received().size() >= 3; }));
  nextTurns();
  // A third start's link, after all that the second handed over.
  std::unique_ptr<QProcess> third = startSecondStart(link);
  ASSERT_TRUE(waitUntil([&] { return third->state() == QProcess::NotRunning; }, 30'000));
  ASSERT_TRUE(waitUntil([&] { return channel.received().size() >= 5; }));
  const QByteArray activation = ActivateUrlCommand().toUrl(false).toString().toUtf8();
  EXPECT_EQ(channel.received(), (QList<QByteArray>{activation, link, activation, activation, link}));
  ASSERT_TRUE(waitUntil([&] { return (question = linkQuestion()) != nullptr; }));
  QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
  nextTurns();
}

// A burst of links from outside (a web page, a thousand second starts) leaves one box on the
// screen and a window that answers: the same link again is dropped, past the few that wait the
// rest is refused, both logged; each answer brings the next link's box, in order, a turn later.
TEST_F(UrlCommandsShellTest, AThousandLinksAtOnceLeaveOneBoxDropTheSameLinkRefuseTheExcessAndAskInTurn) {
  // The links that may wait behind the one asked; those read in a turn, and that may wait to be.
  constexpr int kWaiting = 16;
  constexpr int kReadInATurn = 32;
  constexpr int kUnread = 1024;
  // A turn of the burst may take this many times one link's turn: a link that opens no box costs
  // a small part of one that does, and only a few links are read in a turn. The sanitizer build
  // makes reading long links dearer than opening a box.
  constexpr qint64 kAllowedTimes = 10 * kSlowBuildFactor;
  openMainWindow();
  nextTurns();
  const QString overlongUser = QString(UserNameInputValidator().maxLength() + 1, QLatin1Char('u'));
  // Link i, and the words by which its box is told from the others.
  const auto distinct = [&](int i) -> std::pair<QByteArray, QString> {
    const QString name = QStringLiteral("P%1").arg(i);
    switch (i % 3) {
      case 0: return {loginLink(name, -1, {}), QStringLiteral("Profile: ") + name + QLatin1Char('\n')};
      case 1: return {selfRegistrationLink(name), QStringLiteral("Profile: ") + name + QLatin1Char('\n')};
      default: return {loginLink(name, -1, {}, overlongUser + name), QStringLiteral("its user name is longer")};
    }
  };
  const auto same = [&](int) { return distinct(0); };
  // A proxy's values may be of any length.
  const auto long10k = [&](int i) -> std::pair<QByteArray, QString> {
    const QString name = QStringLiteral("L%1").arg(i);
    const ProxySettings proxy(QString(10'000, QLatin1Char('x')), 3128, QString(), QString());
    return {LoginUrlCommand(peerLogin(QStringLiteral("alice")), proxy, name, -1, {}).toUrl(false).toEncoded(),
            QStringLiteral("Profile: ") + name + QLatin1Char('\n')};
  };
  struct Case {
    const char* name;
    int burst;
    std::function<std::pair<QByteArray, QString>(int)> link;
    int shown;
    int dropped;
    int refused;
    // Refused before they were read: counted in a line of the turn, which does not show them.
    int refusedUnread;
  };
  const QList<Case> cases = {
      {"the same login link", 1000, same, 1, 999, 0, 0},
      {"distinct links, one in three refused in words", 1000, distinct, 1 + kWaiting, 0, 1000 - 1 - kWaiting, 0},
      {"distinct links of 10 KB", 100, long10k, 1 + kWaiting, 0, 100 - 1 - kWaiting, 0},
      // The activation among those that wait to be read.
      {"the same link past what waits to be read", 5000, same, 1, kReadInATurn - 1 + kUnread - 1, 0,
       5000 + 1 - kReadInATurn - kUnread},
  };

  // One link, the ordinary case, once the first boxes of the run have been made.
  for (int run = 0; run < 2; ++run) {
    window->urlCommandProcessor()->process(loginLink(QStringLiteral("Warm"), -1, {}));
    ASSERT_NE(linkQuestion(), nullptr);
    dismiss(linkQuestion());
    nextTurns();
  }
  LongestTurn oneLink;
  oneLink.step([&] { window->urlCommandProcessor()->process(loginLink(QStringLiteral("One"), -1, {})); });
  ASSERT_TRUE(oneLink.turnUntil([] { return linkQuestion() != nullptr; }));
  dismiss(linkQuestion());
  ASSERT_TRUE(oneLink.turnUntil([] { return linkBoxes().isEmpty(); }));
  nextTurns();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    QList<QByteArray> links;
    for (int i = 0; i < c.burst; ++i) links.append(c.link(i).first);
    // A link that needs no question is done in its turn, in the middle of the burst as ever.
    links.insert(100, ActivateUrlCommand().toUrl(false).toEncoded());
    LongestTurn burst;
    burst.step([&] {
      for (const QByteArray& link : links) window->urlCommandProcessor()->process(link);
    });
    int mostBoxes = 0;
    const auto countBoxes = [&] { mostBoxes = std::max(mostBoxes, int(linkBoxes().size())); };
    // Every link read, before the user has read the first question.
    const auto linesOfLinksNotAsked = [&] {
      return log.messages(QtWarningMsg).filter(QRegularExpression(QStringLiteral("^Links? (dropped|refused)"))).size();
    };
    EXPECT_TRUE(burst.turnUntil([&] {
      countBoxes();
      return linesOfLinksNotAsked() >= c.dropped + c.refused + (c.refusedUnread > 0 ? 1 : 0);
    }, 5'000));

    // Answered one by one; then no box comes within a moment.
    const auto aBoxIsShown = [&] {
      countBoxes();
      return !linkBoxes().isEmpty();
    };
    for (int shown = 0; shown < c.shown; ++shown) {
      ASSERT_TRUE(burst.turnUntil(aBoxIsShown)) << shown;
      QMessageBox* box = linkBoxes().first();
      EXPECT_TRUE(box->text().contains(c.link(shown).second)) << shown << ": " << box->text().left(200).toStdString();
      dismiss(box);
      EXPECT_TRUE(linkBoxes().isEmpty()) << "the next link asks on a later turn, not inside the answer";
    }
    EXPECT_FALSE(burst.turnUntil(aBoxIsShown, 300)) << "no box beyond those that waited";
    EXPECT_EQ(mostBoxes, 1) << "one link's box on the screen at a time";
    EXPECT_LE(burst.longestMicros(), kAllowedTimes * oneLink.longestMicros())
        << burst.longestMicros() << " against " << oneLink.longestMicros()
        << ": the longest turn in µs, against ten times one link's";
    const QStringList lines = log.messages(QtWarningMsg);
    EXPECT_EQ(lines.filter(QStringLiteral("Link dropped, the same link is already waiting or being asked: "
                                          "quelda://command?action=")).size(),
              c.dropped);
    EXPECT_EQ(lines.filter(QStringLiteral("Link refused, 16 links are already waiting to be asked: "
                                          "quelda://command?action=")).size(),
              c.refused);
    const QStringList refusedUnread = lines.filter(QStringLiteral("Links refused, "));
    if (c.refusedUnread > 0) {
      const QString line = QStringLiteral("Links refused, 1024 links are already waiting to be read: %1");
      EXPECT_EQ(refusedUnread, QStringList{line.arg(c.refusedUnread)});
    } else {
      EXPECT_TRUE(refusedUnread.isEmpty());
    }
    EXPECT_FALSE(log.contains(kAlicePassword)) << "no password is logged";
    EXPECT_TRUE(config->profiles().isEmpty()) << "nothing was said yes to";
  }

  // The activation behind a burst brings the window to the front once the links before it are read
  // (a question brings it too: this link is being asked already).
  window->urlCommandProcessor()->process(same(0).first);
  ASSERT_NE(linkQuestion(), nullptr);
  window->showMinimized();
  nextTurns();
  ASSERT_TRUE(window->isMinimized());
  LogCapture log;
  for (int i = 0; i < 1000; ++i) window->urlCommandProcessor()->process(same(0).first);
  window->urlCommandProcessor()->process(ActivateUrlCommand().toUrl(false).toEncoded());
  ASSERT_TRUE(waitUntil([&] { return !window->isMinimized(); }));
  EXPECT_EQ(log.messages(QtWarningMsg).filter(QStringLiteral("Link dropped")).size(), 1000);
  dismiss(linkQuestion());
  nextTurns();
}

// Second starts of the client hand their links over and end at once, whatever the first instance
// does with them: the one question on the screen waits for its answer meanwhile, the same link
// from the others is dropped, and answering it brings the other link's question.
TEST_F(UrlCommandsShellTest, SecondStartsHandTheirLinksOverAndEndWhileTheOneQuestionWaitsForItsAnswer) {
  FirstInstanceChannel channel;
  ASSERT_TRUE(channel.isPrimary());
  openMainWindow();
  channel.handTo(window->urlCommandProcessor());
  QSignalSpy dockClicks(MacDockPanel::global(), &MacDockPanel::dockIconClicked);
  LogCapture log;

  const QByteArray login = loginLink(QStringLiteral("Office"), -1, {});
  const QByteArray selfRegistration = selfRegistrationLink(QStringLiteral("Signup"));
  std::vector<std::unique_ptr<QProcess>> seconds;
  for (const QByteArray& link : {login, login, login, selfRegistration}) seconds.push_back(startSecondStart(link));
  int mostBoxes = 0;
  const auto countBoxes = [&] { mostBoxes = std::max(mostBoxes, int(linkBoxes().size())); };
  ASSERT_TRUE(waitUntil([&] {
    countBoxes();
    return std::all_of(seconds.begin(), seconds.end(),
                       [](const auto& second) { return second->state() == QProcess::NotRunning; });
  }, 30'000));
  for (const auto& second : seconds) {
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
  }
  // Each hands over the activation and its link.
  ASSERT_TRUE(waitUntil([&] {
    countBoxes();
    return channel.received().size() == 8;
  }));
  nextTurns();
  EXPECT_EQ(channel.received().count(login), 3);
  ASSERT_NE(linkQuestion(), nullptr) << "nobody has answered yet";
  EXPECT_EQ(log.messages(QtWarningMsg).filter(QStringLiteral("Link dropped")).size(), 2);

  // The login link's question and the self-registration link's, in the order they arrived.
  QStringList asked;
  QMessageBox* question = nullptr;
  const auto aQuestionIsShown = [&] {
    countBoxes();
    return (question = linkQuestion()) != nullptr;
  };
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(waitUntil(aQuestionIsShown)) << i;
    asked.append(question->text());
    QTest::mouseClick(buttonOf(question, TrCommon::cancel()), Qt::LeftButton);
    EXPECT_EQ(linkQuestion(), nullptr);
  }
  EXPECT_FALSE(waitUntil(aQuestionIsShown, 300));
  EXPECT_EQ(mostBoxes, 1);
  EXPECT_EQ(asked.filter(QStringLiteral("log a profile in")).size(), 1);
  EXPECT_EQ(asked.filter(QStringLiteral("register a new account")).size(), 1);
  EXPECT_TRUE(config->profiles().isEmpty());
}

}  // namespace url_commands_shell_test
}  // namespace shell_test
