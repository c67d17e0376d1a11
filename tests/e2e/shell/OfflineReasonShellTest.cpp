// The real main window of a profile that logs in by itself from its local database, against the
// protocol peer over TLS, when the server is refused: a certificate that changed since it was
// trusted, one not valid yet (the client's clock far behind), a password the server refuses. The
// window says why at once, in the login dialog's words, beside a button to the login dialog,
// whose form says it too; the next attempt that gets through takes the words away.
#include <QTimer>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "app/main_widget/impl/OfflineReasonBanner.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "protocol/LoginResponseStatus.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_test {
namespace {

using main_widget_impl::OfflineReasonBanner;

class OfflineReasonShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    // The "Offline" of the presence button in the picture.
    navigation_pane::registerNavigationPane();
    ASSERT_NO_FATAL_FAILURE(startPeer());
  }

  void TearDown() override {
    PeerShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
  }

  // A profile that logs in by itself, with a folder an earlier run left: it gets its main widget
  // at once and tries the server from there.
  void saveProfileWithItsDatabase(const QString& password) {
    Profile* profile = saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), password, LogsInByItself::Yes);
    nextTurns();
    main_widget_impl::DatabaseFileLocker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr)
        .obtainDataBaseFilePathName();
  }

  // What the user answered when the peer's self-signed certificate was first asked about.
  void pinTheSelfSignedCertificate() {
    const QSslCertificate certificate = PeerCertificates::forTestRun().credential(PeerCertificateKind::SelfSigned).certificate;
    const ServerCertificateRefusal accepted(ServerCertificateRefusal::UntrustedCertificate, peer->serverAddress(),
                                            PeerCertificates::sha256Fingerprint(certificate), QByteArray(),
                                            certificate.subjectDisplayName(), certificate.issuerDisplayName(), 0,
                                            {QStringLiteral("SelfSignedCertificate")});
    ASSERT_TRUE(ServerCertificatePinStore::instance()->pinAcceptedCertificate(accepted));
  }

  MainWidget* openOnMainWidget() {
    openMainWindow();
    auto* mainWidget = qobject_cast<MainWidget*>(tab(0));
    EXPECT_NE(mainWidget, nullptr);
    return mainWidget;
  }

  OfflineReasonBanner* waitForBanner() const {
    OfflineReasonBanner* banner = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (banner = findInApp<OfflineReasonBanner>()) && banner->isVisible(); }, 20'000));
    return banner;
  }

  // The banner says it in the words of the login dialog; its button opens the dialog, whose form
  // says it before another try.
  void expectTheWindowSaysWhy(MainWidget* mainWidget, const QString& words, const QString& picture) {
    OfflineReasonBanner* banner = waitForBanner();
    ASSERT_NE(banner, nullptr);
    Network* network = mainWidget->viewContext()->network();
    EXPECT_EQ(network->networkState(), NetworkState::Offline);
    EXPECT_EQ(banner->label()->text(), words);
    EXPECT_TRUE(banner->loginButton()->isVisible());
    // The picture with the views beside the banner.
    EXPECT_TRUE(waitUntil([] { return findInApp<UiSchemeWidget>() != nullptr; }));
    nextTurns();
    writeScreenshot(window, picture);

    QTest::mouseClick(banner->loginButton(), Qt::LeftButton);
    UserLoginForm* form = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (form = findInApp<UserLoginForm>()) && form->isVisible(); }));
    if (network->lastServerCertificateRefusal().isNull()) return;
    EXPECT_TRUE(form->noticeLabel()->isVisible());
    EXPECT_EQ(form->noticeLabel()->text(), words);
  }
};

TEST_F(OfflineReasonShellTest, ACertificateChangedSinceItWasTrustedIsSaidInTheWindowWithTheWayToTheLoginDialog) {
  pinTheSelfSignedCertificate();
  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  saveProfileWithItsDatabase(kAlicePassword);
  MainWidget* mainWidget = openOnMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  OfflineReasonBanner* banner = waitForBanner();
  ASSERT_NE(banner, nullptr);
  const ServerCertificateRefusal& refusal = mainWidget->viewContext()->network()->lastServerCertificateRefusal();
  ASSERT_EQ(refusal.reason(), ServerCertificateRefusal::ChangedCertificate);
  EXPECT_TRUE(refusal.displayText().contains(ServerCertificateRefusal::fingerprintText(PeerCertificates::sha256Fingerprint(
      PeerCertificates::forTestRun().credential(PeerCertificateKind::ChangedSelfSigned).certificate))));
  expectTheWindowSaysWhy(mainWidget, refusal.displayText(), QStringLiteral("offline-certificate-changed"));
}

TEST_F(OfflineReasonShellTest, ACertificateNotValidYetIsSaidInTheWindowAndGoesWithTheNextAttemptThatGetsThrough) {
  const PeerAuthorityTrust authorityTrust(PeerCertificates::forTestRun().authorityCertificate());
  peer->setServerCertificate(PeerCertificateKind::NotYetValid);
  saveProfileWithItsDatabase(kAlicePassword);
  MainWidget* mainWidget = openOnMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  ASSERT_NE(waitForBanner(), nullptr);
  Network* network = mainWidget->viewContext()->network();
  const ServerCertificateRefusal& refusal = network->lastServerCertificateRefusal();
  ASSERT_EQ(refusal.reason(), ServerCertificateRefusal::InvalidCertificate);
  EXPECT_TRUE(refusal.errorNames().contains(QStringLiteral("CertificateNotYetValid")))
      << refusal.errorNames().join(QLatin1Char(',')).toStdString();
  expectTheWindowSaysWhy(mainWidget, refusal.displayText(), QStringLiteral("offline-certificate-not-yet-valid"));

  // The server's certificate is put right: the login from the dialog gets through.
  peer->setServerCertificate(PeerCertificateKind::AuthoritySigned);
  UserLoginForm* form = findInApp<UserLoginForm>();
  ASSERT_NE(form, nullptr);
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }, 20'000));
  nextTurns();
  EXPECT_EQ(findInApp<OfflineReasonBanner>(), nullptr);
}

TEST_F(OfflineReasonShellTest, APasswordTheServerRefusesIsSaidInTheWindow) {
  peer->setServerCertificate(PeerCertificateKind::SelfSigned);
  pinTheSelfSignedCertificate();
  saveProfileWithItsDatabase(QStringLiteral("not-alice-Pa55word-1"));
  MainWidget* mainWidget = openOnMainWidget();
  ASSERT_NE(mainWidget, nullptr);
  // The refusal itself brings the login dialog over the profile's window, before any click.
  UserLoginForm* form = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (form = findInApp<UserLoginForm>()) && form->isVisible(); }, 20'000));
  EXPECT_EQ(form->window(), window.data());
  expectTheWindowSaysWhy(mainWidget, LoginResponseStatus(LoginResponseStatus::InvalidPasswordError).explanationText(),
                         QStringLiteral("offline-password-refused"));
}

}  // namespace
}  // namespace shell_test
