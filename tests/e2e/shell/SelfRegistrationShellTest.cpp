// The self-registration wizard in the real login dialog against the peer over TLS: server, user
// name, the mailed code when the server demands one, password, then the new account logs in.
#include <QLabel>
#include <QMessageBox>

#include "ShellTestSupport.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "app/user_self_registration_wizard/impl/UserSelfRegistrationWizardImpl.h"
#include "look/DpiInfo.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/NetworkMessageType.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/EmailAddressField.h"
#include "view_util/PasswordField.h"
#include "view_util/TrustedServerCertificatesConfig.h"
#include "view_util/ViewContext.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_test {
namespace self_registration_shell_test {

using namespace user_self_registration_wizard_impl;

// Drives the registration wizard as a user would: clicks and key presses go into the real widgets,
// while a ProtocolPeer in the test plays the server. The fixture holds the peer and the profile
// the wizard works on; free helpers find whichever page, overlay or question box is on screen. The
// peer is told which registration it offers before the wizard contacts it. Steps then wait for the
// next page to appear, and results are checked in the widgets, in the peer's accounts and outbox,
// and in the stored profile. The last test needs no connection and measures one page's layout.
const QString kNewPassword = QStringLiteral("carol-Pa55word-1618");

// Searches every widget of the application, not just the main window's children, so it finds pages
// and overlays wherever they are parented. Hidden instances are passed over. With two visible ones
// of the same type, the first in allWidgets() wins, and that order is not defined.
template <typename Page>
Page* visiblePage() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* page = dynamic_cast<Page*>(widget); page && page->isVisible()) return page;
  }
  return nullptr;
}

// Gives the wizard up to 20 seconds, as the next page may depend on an answer from the peer. A
// timeout is reported only by the null result, so callers assert on it before using the page.
template <typename Page>
Page* waitForPage() {
  Page* page = nullptr;
  waitUntil([&] { return (page = visiblePage<Page>()) != nullptr; }, 20'000);
  return page;
}

ErrorMessageOverlay* visibleErrorOverlay() { return visiblePage<ErrorMessageOverlay>(); }

// Clears the field first, so a second call replaces the earlier text instead of adding to it. The
// new text arrives as single key presses at the inner editor and so passes the field's own key
// handling, which setText alone would bypass.
void typeInto(MTextField* field, const QString& text) {
  field->setText(QString());
  QTest::keyClicks(field->editor(), text);
}

// A failed ASSERT returns from this function only. Callers that must stop there wrap the call in
// ASSERT_NO_FATAL_FAILURE.
void clickNext(WizardPage* page) {
  ASSERT_TRUE(page->buttonBar()->nextButton()->isEnabled());
  QTest::mouseClick(page->buttonBar()->nextButton(), Qt::LeftButton);
}

// Answers "Trust" when the certificate question comes up; false when it does not.
bool trustTheCertificateIfAsked(int timeoutMillis) {
  QMessageBox* trust = nullptr;
  const bool asked = waitUntil(
      [&] {
        // The box is recognised by having a visible "Trust" button, so other message boxes that
        // happen to be open are not answered by mistake.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          auto* box = qobject_cast<QMessageBox*>(widget);
          if (box && box->isVisible() && buttonOf(box, user_login_dialog_impl::Msg::trustCertificate())) trust = box;
        }
        return trust != nullptr;
      },
      timeoutMillis);
  if (asked) QTest::mouseClick(buttonOf(trust, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
  return asked;
}

// Each test gets its own peer with a self-signed certificate, an existing account "alice" and an
// empty profile "Work". The peer's address keys the certificate pin, which ties the order of SetUp
// and TearDown to the peer's lifetime.
class SelfRegistrationShellTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    peer = std::make_unique<ProtocolPeer>();
    // The name "alice" is thereby taken, which the test of a refused user name relies on.
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    // Set before the peer starts, so the first connection already meets a certificate that the
    // user has to be asked about.
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    work = config->getOrCreateProfile(QStringLiteral("Work"));
  }

  void TearDown() override {
    ShellFixture::TearDown();
    // The pin store is shared by the whole process, so a pin left behind could suppress the trust
    // question in a later test whose peer has the same address. The address comes from the peer,
    // hence the removal before the reset.
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
  }

  void openWizardFromTheLoginForm() {
    openMainWindow();
    UserLoginForm* form = findInApp<UserLoginForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->selfRegistrationLabel()->isVisible());
    QTest::mouseClick(form->selfRegistrationLabel(), Qt::LeftButton);
    nextTurns();
  }

  // Must run before the wizard opens: with a stored host and port it contacts the server at once
  // instead of waiting on an empty server page. Loading the config, changing two values and saving
  // it keeps the other login settings.
  void presetServer() {
    LoginConfig login = LoginConfig::getFrom(work);
    login.setQueldaServerHost(peer->serverAddress().host());
    login.setQueldaServerPort(peer->serverAddress().port());
    login.saveTo(work);
  }

  // From the stored server to the success page: the certificate trusted, the user name "carol",
  // no e-mail asked for, the password.
  void registerCarolOnThePresetServer() {
    // The first flag turns registration on, the second demands a mailed code. With (true, false)
    // the password page follows the user name directly.
    peer->setSelfRegistration(true, false);
    presetServer();
    ASSERT_NO_FATAL_FAILURE(openWizardFromTheLoginForm());
    ASSERT_TRUE(trustTheCertificateIfAsked(20'000));
    ChooseUserNamePage* namePage = waitForPage<ChooseUserNamePage>();
    ASSERT_NE(namePage, nullptr);
    typeInto(namePage->userNameField(), QStringLiteral("carol"));
    ASSERT_NO_FATAL_FAILURE(clickNext(namePage));
    ChooseUserPasswordPage* passwordPage = waitForPage<ChooseUserPasswordPage>();
    ASSERT_NE(passwordPage, nullptr);
    typeInto(passwordPage->passwordField(), kNewPassword);
    ASSERT_NO_FATAL_FAILURE(clickNext(passwordPage));
    ASSERT_NE(waitForPage<UserCreatedSuccessfullyPage>(), nullptr);
  }

  // Uses the application's own formatting, so the expected text matches what the login shows for
  // the same certificate.
  static QString fingerprintText(PeerCertificateKind kind) {
    return ServerCertificateRefusal::fingerprintText(
        PeerCertificates::sha256Fingerprint(PeerCertificates::forTestRun().credential(kind).certificate));
  }

  std::unique_ptr<ProtocolPeer> peer;
  // Obtained from config in SetUp and not deleted here.
  Profile* work = nullptr;
};

TEST_F(SelfRegistrationShellTest, WithoutEmailTheWizardGoesFromUserNameToPasswordAndTheNewAccountLogsIn) {
  peer->setSelfRegistration(true, false);
  openWizardFromTheLoginForm();
  ServerHostPortPage* serverPage = visiblePage<ServerHostPortPage>();
  ASSERT_NE(serverPage, nullptr);
  EXPECT_EQ(serverPage->hostField()->text(), QString());
  // An unset port shows as 0, and with the empty host it keeps Next disabled.
  EXPECT_EQ(serverPage->portField()->text(), QStringLiteral("0"));
  EXPECT_FALSE(serverPage->buttonBar()->nextButton()->isEnabled());
  typeInto(serverPage->hostField(), peer->serverAddress().host());
  typeInto(serverPage->portField(), QString::number(peer->serverAddress().port()));
  nextTurns();
  writeScreenshot(window, QStringLiteral("self-registration-server"));
  clickNext(serverPage);
  ASSERT_TRUE(trustTheCertificateIfAsked(20'000)) << "the loginless request asks like the login";

  ChooseUserNamePage* namePage = waitForPage<ChooseUserNamePage>();
  ASSERT_NE(namePage, nullptr);
  typeInto(namePage->userNameField(), QStringLiteral(" carol"));
  EXPECT_FALSE(namePage->buttonBar()->nextButton()->isEnabled()) << "a blank is not a user-name character";
  // Covers two things at once: the capital is folded, so the account becomes "carol<3", and the
  // "<" must appear escaped as "carol&lt;3" in the next page's rich text.
  typeInto(namePage->userNameField(), QStringLiteral("Carol<3"));
  nextTurns();
  writeScreenshot(window, QStringLiteral("self-registration-user-name"));
  clickNext(namePage);

  ChooseUserPasswordPage* passwordPage = waitForPage<ChooseUserPasswordPage>();
  ASSERT_NE(passwordPage, nullptr) << "no e-mail is required: straight to the password";
  EXPECT_TRUE(passwordPage->explanationLabel()->text().contains(QStringLiteral("<b>carol&lt;3</b>")))
      << passwordPage->explanationLabel()->text().toStdString();
  typeInto(passwordPage->passwordField(), kNewPassword);
  nextTurns();
  writeScreenshot(window, QStringLiteral("self-registration-password"));
  EXPECT_EQ(LoginConfig::getFrom(work).userName(), QString()) << "nothing is written before the last page";
  clickNext(passwordPage);

  UserCreatedSuccessfullyPage* successPage = waitForPage<UserCreatedSuccessfullyPage>();
  ASSERT_NE(successPage, nullptr);
  EXPECT_TRUE(successPage->explanationLabel()->text().contains(
      QStringLiteral("<b>%1</b>").arg(peer->serverAddress().toHostPortString())));
  nextTurns();
  writeScreenshot(window, QStringLiteral("self-registration-success"));
  // Checked before the login button is pressed: the account already exists on the server while the
  // profile is still to be written.
  const QList<PeerAccount> accounts = peer->accounts();
  ASSERT_TRUE(std::any_of(accounts.begin(), accounts.end(), [](const PeerAccount& account) {
    return account.userName == QStringLiteral("carol<3") && account.password == kNewPassword;
  }));

  QTest::mouseClick(successPage->loginButton(), Qt::LeftButton);
  UserLoginForm* form = nullptr;
  // The new server and user rebuild the profile's tab; its fresh form shows the new account.
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    // Looked up afresh on every pass, because the rebuild replaces the form and a pointer kept
    // from before could dangle.
    form = findInApp<UserLoginForm>();
    return form && form->isVisible() && form->userNameField()->text() == QStringLiteral("carol<3");
  }));
  EXPECT_EQ(LoginConfig::getFrom(work).userName(), QStringLiteral("carol<3"));
  EXPECT_EQ(LoginConfig::getFrom(work).password(), kNewPassword);
  EXPECT_EQ(form->userNameField()->text(), QStringLiteral("carol<3"));
  ASSERT_TRUE(form->loginButton()->isEnabled());
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  // Passing means that no question came, so this line takes the full three seconds on success.
  EXPECT_FALSE(trustTheCertificateIfAsked(3'000)) << "the certificate trusted during the registration stays pinned";
  MainWidget* mainWidget = nullptr;
  // The first tab holds the login until it succeeds; the cast gives null until the main widget has
  // taken its place.
  ASSERT_TRUE(waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000));
  EXPECT_EQ(mainWidget->viewContext()->network()->networkState(), NetworkState::LoggedIn);
}

TEST_F(SelfRegistrationShellTest, ATakenNameAServerErrorAndAWrongCodeKeepTheirPagesAndTheMailedCodeRegisters) {
  peer->setSelfRegistration(true, true);
  presetServer();
  openWizardFromTheLoginForm();
  ASSERT_TRUE(trustTheCertificateIfAsked(20'000)) << "a stored server is asked at once";
  ChooseUserNamePage* namePage = waitForPage<ChooseUserNamePage>();
  ASSERT_NE(namePage, nullptr);

  typeInto(namePage->userNameField(), QStringLiteral("alice"));
  clickNext(namePage);
  // The refusal of the taken name shows as Next becoming disabled. The pointer comparison below
  // then proves that the wizard stayed on the same page object.
  ASSERT_TRUE(waitUntil([&] { return !namePage->buttonBar()->nextButton()->isEnabled(); }, 20'000));
  nextTurns();
  writeScreenshot(window, QStringLiteral("self-registration-name-taken"));
  EXPECT_EQ(visiblePage<ChooseUserNamePage>(), namePage);

  typeInto(namePage->userNameField(), QStringLiteral("carol"));
  clickNext(namePage);
  ChooseEmailAddressPage* emailPage = waitForPage<ChooseEmailAddressPage>();
  ASSERT_NE(emailPage, nullptr);
  EXPECT_FALSE(emailPage->buttonBar()->nextButton()->isEnabled());
  nextTurns();
  writeScreenshot(window, QStringLiteral("self-registration-email"));

  // The server's own words are shown as they are, markup and all.
  typeInto(emailPage->emailField(), QStringLiteral("carol@nowhere.test"));
  clickNext(emailPage);
  ErrorMessageOverlay* error = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (error = visibleErrorOverlay()) != nullptr; }, 20'000));
  // Plain text format is what keeps the server's "<b>" from being rendered as bold.
  EXPECT_EQ(error->label()->textFormat(), Qt::PlainText);
  EXPECT_TRUE(error->label()->text().startsWith(QStringLiteral("<b>No mail server</b>")));
  writeScreenshot(window, QStringLiteral("self-registration-email-error"));
  QTest::mouseClick(error->okButton(), Qt::LeftButton);
  nextTurns();

  typeInto(emailPage->emailField(), QStringLiteral("carol@example.com"));
  clickNext(emailPage);
  CheckEmailVerificationCodePage* codePage = waitForPage<CheckEmailVerificationCodePage>();
  ASSERT_NE(codePage, nullptr);
  // Exactly one mail: the address refused before left nothing in the outbox.
  ASSERT_EQ(peer->outbox().size(), 1);
  EXPECT_EQ(peer->outbox().first().emailAddress, QStringLiteral("carol@example.com"));
  typeInto(codePage->codeField(), QStringLiteral("not-the-code"));
  clickNext(codePage);
  // The earlier overlay was dismissed before this point; were it still visible, the wait would end
  // at once with the old message.
  ASSERT_TRUE(waitUntil([&] { return (error = visibleErrorOverlay()) != nullptr; }, 20'000));
  EXPECT_EQ(error->label()->text(), QStringLiteral("Invalid email verification code."));
  writeScreenshot(window, QStringLiteral("self-registration-wrong-code"));
  QTest::mouseClick(error->okButton(), Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(visiblePage<CheckEmailVerificationCodePage>(), codePage);
  writeScreenshot(window, QStringLiteral("self-registration-code"));

  // The blanks around the code must not count: the password page follows only if the code is
  // accepted without them.
  typeInto(codePage->codeField(), QStringLiteral(" ") + peer->outbox().first().verificationCode + QStringLiteral(" "));
  clickNext(codePage);
  ChooseUserPasswordPage* passwordPage = waitForPage<ChooseUserPasswordPage>();
  ASSERT_NE(passwordPage, nullptr);
  typeInto(passwordPage->passwordField(), kNewPassword);
  clickNext(passwordPage);
  ASSERT_NE(waitForPage<UserCreatedSuccessfullyPage>(), nullptr);
  const QList<PeerAccount> accounts = peer->accounts();
  EXPECT_TRUE(std::any_of(accounts.begin(), accounts.end(),
                          [](const PeerAccount& account) { return account.userName == QStringLiteral("carol"); }));
}

TEST_F(SelfRegistrationShellTest, ADisabledServerShowsTheOverlayAndBackLeavesTheProfileAsItWas) {
  presetServer();
  // Taken after the server is stored, so the comparison at the end covers the whole login config,
  // host and port included.
  const LoginConfig before = LoginConfig::getFrom(work);
  openWizardFromTheLoginForm();
  ASSERT_TRUE(trustTheCertificateIfAsked(20'000));
  // The peer was not told to offer registration in this test, and the wizard answers that with
  // this overlay above the server page.
  NoUserSelfRegistrationEnabledOverlay* disabled = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (disabled = visiblePage<NoUserSelfRegistrationEnabledOverlay>()) != nullptr; },
                        20'000));
  EXPECT_NE(visiblePage<ServerHostPortPage>(), nullptr);
  writeScreenshot(window, QStringLiteral("self-registration-disabled"));
  QTest::mouseClick(disabled->okButton(), Qt::LeftButton);
  nextTurns();
  QTest::mouseClick(visiblePage<ServerHostPortPage>()->buttonBar()->backButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return findInApp<UserLoginForm>() && findInApp<UserLoginForm>()->isVisible(); }));
  EXPECT_EQ(LoginConfig::getFrom(work), before);
  EXPECT_TRUE(TrustedServerCertificatesConfig::getFrom(work).fingerprintFor(peer->serverAddress()).isEmpty())
      << "the certificate trusted in an abandoned wizard stays the computer's, not the profile's";
}

// The certificate trusted in the wizard is the profile's own, as one trusted at its login: when the
// server's certificate has changed, the new account's login says it changed since the user trusted
// it, and shows the fingerprint trusted in the wizard.
TEST_F(SelfRegistrationShellTest, ACertificateTrustedInTheWizardIsTheProfilesOwnWhenItChangesAtTheLogin) {
  ASSERT_NO_FATAL_FAILURE(registerCarolOnThePresetServer());
  EXPECT_TRUE(TrustedServerCertificatesConfig::getFrom(work).fingerprintFor(peer->serverAddress()).isEmpty())
      << "nothing is written to the profile before the last page's button";
  QTest::mouseClick(visiblePage<UserCreatedSuccessfullyPage>()->loginButton(), Qt::LeftButton);
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    form = findInApp<UserLoginForm>();
    return form && form->isVisible() && form->userNameField()->text() == QStringLiteral("carol");
  }));

  // Swapped after the registration and before the login click, so the wizard trusted the first
  // certificate and the login meets the second.
  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  UserLoginProgressWidget* progress = progressOfferingTheChangedCertificate();
  ASSERT_NE(progress, nullptr);
  const QString words = progress->stateLabel()->text();
  EXPECT_TRUE(words.contains(QStringLiteral("has changed since you trusted it"))) << words.toStdString();
  // The two wordings tell whose trust is meant: "you" for a certificate kept in the profile, "this
  // computer" for one known only outside it.
  EXPECT_FALSE(words.contains(QStringLiteral("this computer trusted"))) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("Fingerprint trusted before: ") +
                             fingerprintText(PeerCertificateKind::SelfSigned)))
      << words.toStdString();
  EXPECT_TRUE(
      words.contains(QStringLiteral("Fingerprint now: ") + fingerprintText(PeerCertificateKind::ChangedSelfSigned)))
      << words.toStdString();
  // The login stops at the certificate, so no request with the user's credentials has reached the
  // peer.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);
}

// The success page holds no button bar: its text, 16 dip, and its one button centred below.
TEST_F(SelfRegistrationShellTest, TheSuccessPageCentresItsButtonSixteenDipBelowTheText) {
  QWidget host;
  auto* wizard = static_cast<UserSelfRegistrationWizardImpl*>(UserSelfRegistrationWizard::createImpl(work, &host));
  // Filled in by hand, as no server is involved. The page is given nothing but the wizard, so name
  // and address are set before it is created.
  wizard->m_userName = QStringLiteral("carol");
  wizard->m_serverHostPort = HostPort(QStringLiteral("chat.example.com"), 7000);
  auto* page = new UserCreatedSuccessfullyPage(wizard);
  wizard->setCurrentPage(page);
  host.resize(420, 360);
  // The host has no layout, so the wizard is sized by hand. Showing the host and letting events
  // run settles the geometry before it is read.
  wizard->resize(host.size());
  host.show();
  nextTurns();
  ASSERT_EQ(page->buttonBar(), nullptr);
  const DpiInfo dpi(page);
  const QRect label = page->explanationLabel()->geometry();
  const QRect button = page->loginButton()->geometry();
  // Between two widgets the layout puts its 8 dip spacing and the page its extra room.
  EXPECT_EQ(button.top() - label.bottom() - 1, dpi.dipToLogicalY(8) + dpi.dipToLogicalY(16));
  EXPECT_EQ(button.size(), page->loginButton()->sizeHint());
  // Compares doubled centres to avoid halving. A button 101 wide in a page 420 wide starts at 159:
  // 159 + 259 = 418 against 0 + 419, and the tolerance of 1 allows for that odd pixel.
  EXPECT_LE(std::abs((button.left() + button.right()) - (page->rect().left() + page->rect().right())), 1)
      << "centred horizontally: " << button.left() << ".." << button.right() << " in " << page->width();
  // Nothing below the button but the page's margin.
  const int margin = dpi.dipToLogicalY(12);
  // At scale 1, a label 40 high and a button 30 high give 12 + 40 + 8 + 16 + 30 + 12 = 118. An
  // empty button bar or further spacing below the button would make the page taller than this sum.
  EXPECT_EQ(page->heightForWidth(page->width()),
            margin + page->explanationLabel()->heightForWidth(label.width()) + dpi.dipToLogicalY(8) +
                dpi.dipToLogicalY(16) + button.height() + margin);
  writeScreenshot(&host, QStringLiteral("self-registration-success-page"));
}

}  // namespace self_registration_shell_test
}  // namespace shell_test
