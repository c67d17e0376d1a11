// The login page of a profile that has never logged in, filled with the peer's address and an
// account, applied, and the stored section logging in to the peer over TLS; the password never
// reaches the log.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "OptionsDialogTestSupport.h"
#include "support/LogCapture.h"
#include "tests/controller/ControllerFixture.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "views/options_dialog/impl/LoginOptionsPage.h"
#include "widgets/mbutton/MButton.h"

namespace login_page_peer_test {

using options_dialog_impl::LoginOptionsPage;
using options_dialog_test::flush;

// Joins the dialog to a running ProtocolPeer. fillAndApply() writes through the page,
// logInWithStoredSection() reads the profile, and the stored section is their one link, so a login
// shows that the right values were saved.
class LoginPagePeerTest : public options_dialog_test::OptionsDialogFixture {
 protected:
  void SetUp() override {
    OptionsDialogFixture::SetUp();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    answerPingTimesRequests(*peer);
    // A peer that did not start ends the test here, before its address is used.
    ASSERT_TRUE(peer->start());
  }
  // The network goes before the needs object it was given a raw pointer to, the peer after its
  // client, and the base fixture with the dialog last.
  void TearDown() override {
    network.reset();
    needs.reset();
    peer.reset();
    OptionsDialogFixture::TearDown();
  }

  // Nothing means that neither end was reached, which keeps a wait that ran out apart from a
  // refusal.
  enum class LoginOutcome { LoggedIn, Refused, Nothing };

  // What the profile's network does with the stored section: logs in with it, or ends offline
  // with the server's refusal handed on (upon which the profile's main widget shows the login
  // dialog).
  LoginOutcome logInWithStoredSection() {
    // On a second call the old network still points to the old needs object, which the next line
    // replaces.
    network.reset();
    needs = std::make_unique<TestNetworkNeeds>(m_dir.filePath(QStringLiteral("pins.ini")));
    needs->loginSettings = LoginConfig::getFrom(m_profile).userLoginSettings();
    network.reset(Network::createImpl(needs.get(), nullptr));
    bool refused = false;
    // A LoginResponse message is taken as the refusal and the flag stays set from then on, so
    // later messages cannot undo it.
    QObject::connect(network.get(), &Network::networkMessage, network.get(), [&](const NetworkMessage& message) {
      refused = refused || message.type() == NetworkMessageType::LoginResponse;
    });
    network->login();
    // Offline alone does not end the wait, since it can also be the state before the login has got
    // going; it counts together with the refusal.
    waitUntil([&] {
      return network->networkState() == NetworkState::LoggedIn ||
             (refused && network->networkState() == NetworkState::Offline);
    });
    if (network->networkState() == NetworkState::LoggedIn) return LoginOutcome::LoggedIn;
    return refused ? LoginOutcome::Refused : LoginOutcome::Nothing;
  }

  void fillAndApply(QueldaOptionsWidget* dialog, const QString& password) {
    auto* page = pageOf<LoginOptionsPage>(dialog);
    page->hostField()->setText(peer->serverAddress().host());
    page->portField()->setText(QString::number(peer->serverAddress().port()));
    page->userNameField()->setText(QStringLiteral("alice"));
    page->passwordField()->setText(password);
    // The edits have to reach the dialog first, as the Apply button is enabled by them; the second
    // flush lets the save finish.
    flush();
    QTest::mouseClick(dialog->impl()->pageView()->applyButton(), Qt::LeftButton);
    flush();
  }

  // Set up with the fixture, before SetUp() starts the peer, and held through the test so that the
  // peer's certificate is accepted.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  QTemporaryDir m_dir;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<TestNetworkNeeds> needs;
  std::unique_ptr<Network> network;
};

TEST_F(LoginPagePeerTest, TheAppliedSectionLogsInAndNoPasswordIsLogged) {
  // Starts before the dialog opens, so typing, applying and both logins are captured.
  LogCapture log;
  QueldaOptionsWidget* dialog = open(m_profile, QStringLiteral("options_dialog_impl::LoginOptionsPage"));
  ASSERT_NE(dialog, nullptr);
  auto* page = pageOf<LoginOptionsPage>(dialog);
  EXPECT_EQ(page->passwordField()->echoMode(), QLineEdit::Password);

  // The blanks around the password must be gone from the stored section, which is compared with
  // the bare password.
  fillAndApply(dialog, QStringLiteral(" ") + kPassword + QStringLiteral(" "));
  const LoginConfig& stored = LoginConfig::getFrom(m_profile);
  EXPECT_EQ(stored.queldaServerHost(), peer->serverAddress().host());
  EXPECT_EQ(stored.queldaServerPort(), peer->serverAddress().port());
  EXPECT_EQ(stored.password(), kPassword);
  EXPECT_TRUE(stored.isValidForLogin());
  EXPECT_EQ(logInWithStoredSection(), LoginOutcome::LoggedIn) << log.messages().join("\n").toStdString();

  // A wrong password applied: the section changes by its password alone, and the server refuses it.
  dialog->setCurrentOptionsPage(QStringLiteral("options_dialog_impl::LoginOptionsPage"));
  int updates = 0;
  std::unique_ptr<LoginConfig> before;
  std::unique_ptr<LoginConfig> after;
  // The handler makes its own copies of both states, so they can be compared after the event is
  // gone.
  QObject::connect(m_profile, &Profile::profileUpdated, dialog, [&](const ProfileUpdatedEvent& event) {
    ++updates;
    before = std::make_unique<LoginConfig>(LoginConfig::getFrom(event.oldConfigSections()));
    after = std::make_unique<LoginConfig>(LoginConfig::getFrom(event.newConfigSections()));
  });
  // Host, port and user name are typed again with the same values, and the whole Apply has to
  // arrive as one update.
  fillAndApply(dialog, QStringLiteral("Wrong-Pa55word-0000"));
  ASSERT_EQ(updates, 1);
  EXPECT_TRUE(before->isSameHostPortUserName(*after));
  EXPECT_NE(before->password(), after->password());
  EXPECT_EQ(logInWithStoredSection(), LoginOutcome::Refused);

  // Runs after both logins, so lines written by the network code are searched as well.
  for (const QString& line : log.messages()) {
    EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("Wrong-Pa55word-0000"))) << line.toStdString();
  }
}

}  // namespace login_page_peer_test
