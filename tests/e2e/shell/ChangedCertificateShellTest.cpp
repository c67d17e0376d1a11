// The real main window against the protocol peer over TLS when the company renews its server's
// certificate: the peer starts again on its port with another certificate. The strip above the
// views shows both fingerprints and offers to trust the new one; the question it leads to shows
// them again, and only its "Trust" replaces the pin and logs the profile in. The question is about
// what the server presents when the user asks, whatever the strip showed before. A profile that
// never trusted the server's certificate is told that this computer trusted another one; a pin kept
// by an earlier version stays the trust of the profile that used its server then.
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>

#include "PeerShellFixture.h"
#include "app/main_widget/impl/OfflineReasonBanner.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "core/time/UtcClock.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "network/impl/NetworkImpl.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/ViewContext.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_test {
namespace {

using main_widget_impl::OfflineReasonBanner;

QString fingerprintText(const QSslCertificate& certificate) {
  return ServerCertificateRefusal::fingerprintText(PeerCertificates::sha256Fingerprint(certificate));
}

QString fingerprintText(PeerCertificateKind kind) {
  return fingerprintText(PeerCertificates::forTestRun().credential(kind).certificate);
}

class ChangedCertificateShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      peer.setServerCertificate(PeerCertificateKind::SelfSigned);
    }));
  }

  // "Work" logs in through its welcome tab's form and trusts the peer's self-signed certificate;
  // then the peer starts again on its port with a changed certificate, and the session, which
  // lasted, is followed at once by an attempt that refuses it.
  MainWidget* loggedInThenRefusedAfterARenewal() {
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
    openMainWindow();
    logInThroughTheForm(findInApp<UserLoginForm>(), peer->serverAddress(), QStringLiteral("alice"), kAlicePassword);
    MainWidget* mainWidget = mainWidgetOnceLoggedIn();
    if (!mainWidget) return nullptr;
    EXPECT_EQ(pinText(), fingerprintText(PeerCertificateKind::SelfSigned));
    // The views are there before the clock jumps, which would hold their timer back.
    EXPECT_TRUE(waitUntil([] { return findInApp<UiSchemeWidget>() != nullptr; }));
    {
      ManualUtcClock clock(UtcClock::nowMillis());
      clock.advance(network_impl::NetworkImpl::MinLoginLifetimeForImmediateReconnectMillis + 100);
      peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
      EXPECT_TRUE(peer->restart());
      if (!waitForStrip()) return nullptr;
    }
    return mainWidget;
  }

  OfflineReasonBanner* waitForStrip() const {
    OfflineReasonBanner* strip = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (strip = findInApp<OfflineReasonBanner>()) && strip->isVisible(); }, 20'000));
    return strip;
  }

  static QMessageBox* waitForQuestion() {
    QMessageBox* box = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (box = findInApp<QMessageBox>()) && box->isVisible(); }, 20'000));
    return box;
  }

  // Another server takes over the port, with a self-signed certificate of its own.
  void serveFromAnotherServer() { ASSERT_TRUE(::serveFromAnotherServer(&peer, &otherCertificates)); }

  QString pinText() const {
    return ServerCertificateRefusal::fingerprintText(
        ServerCertificatePinStore::instance()->pinnedFingerprint(peer->serverAddress()));
  }

  static UserLoginForm* formOf(const QString& profileName) {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* form = qobject_cast<UserLoginForm*>(widget);
      if (form && form->windowTitle().startsWith(profileName + QStringLiteral(" - "))) return form;
    }
    return nullptr;
  }

  // The configuration as the next start of the program makes it, with the passwords read back.
  void restartConfiguration() {
    config.reset();
    nextTurns();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    ASSERT_TRUE(config->arePasswordsLoaded() || QSignalSpy(config.get(), &Config::passwordsLoaded).wait(5000));
  }

  // Clicks the login button of the profile's form and returns what its login progress says of the
  // refused certificate, once it offers to trust the new one.
  QString wordsOfTheLoginOf(const QString& profileName) {
    UserLoginForm* form = formOf(profileName);
    EXPECT_NE(form, nullptr) << profileName.toStdString();
    if (!form) return QString();
    const QPointer<QWidget> dialog = form->parentWidget();
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    UserLoginProgressWidget* progress = nullptr;
    const bool isOffered = waitUntil(
        [&] {
          progress = dialog ? dialog->findChild<UserLoginProgressWidget*>() : nullptr;
          return progress && progress->trustChangedCertificateButton()->isVisible();
        },
        20'000);
    EXPECT_TRUE(isOffered) << profileName.toStdString();
    return isOffered ? progress->stateLabel()->text() : QString();
  }

  std::unique_ptr<PeerCertificates> otherCertificates;
};

TEST_F(ChangedCertificateShellTest, TheUserTrustsARenewedCertificateFromTheStripAndTheProfileLogsIn) {
  MainWidget* mainWidget = loggedInThenRefusedAfterARenewal();
  ASSERT_NE(mainWidget, nullptr);
  Network* network = mainWidget->viewContext()->network();
  OfflineReasonBanner* strip = waitForStrip();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  const QString before = fingerprintText(PeerCertificateKind::SelfSigned);
  const QString now = fingerprintText(PeerCertificateKind::ChangedSelfSigned);
  const QString words = strip->label()->text();
  EXPECT_TRUE(words.contains(QStringLiteral("has changed since you trusted it"))) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("Fingerprint trusted before: ") + before)) << words.toStdString();
  EXPECT_TRUE(words.contains(QStringLiteral("Fingerprint now: ") + now)) << words.toStdString();
  ASSERT_NE(strip->trustChangedCertificateButton(), nullptr);
  EXPECT_TRUE(strip->trustChangedCertificateButton()->isVisible());
  EXPECT_EQ(findInApp<QMessageBox>(), nullptr) << "a changed certificate is not asked about by itself";
  nextTurns();
  // Every line of the words shows, although they wrap to more lines than at the width they would like.
  EXPECT_GE(strip->label()->height(), strip->label()->heightForWidth(strip->label()->width()));
  writeScreenshot(window, QStringLiteral("certificate-renewed-strip"));

  QTest::mouseClick(strip->trustChangedCertificateButton(), Qt::LeftButton);
  QMessageBox* question = waitForQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->textFormat(), Qt::PlainText);
  EXPECT_TRUE(question->text().contains(QStringLiteral("Trust the new certificate only if its fingerprint matches")))
      << question->text().toStdString();
  EXPECT_TRUE(question->text().contains(before));
  EXPECT_TRUE(question->text().contains(now));
  EXPECT_EQ(question->defaultButton(), buttonOf(question, user_login_dialog_impl::Msg::doNotTrustCertificate()));
  EXPECT_EQ(pinText(), before) << "nothing is trusted before the answer";
  writeScreenshot(question->window(), QStringLiteral("certificate-renewed-question"));

  QTest::mouseClick(buttonOf(question, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return network->isLoggedIn(); }, 20'000));
  EXPECT_EQ(pinText(), now);
  nextTurns();
  EXPECT_EQ(findInApp<OfflineReasonBanner>(), nullptr);
}

// The strip of an earlier refusal is not what the question is about: after the server behind the
// port changed once more, the click asks about the certificate it presents then, and the strip
// shows that refusal. "Do Not Trust" leaves the profile refused, the pin as it was.
TEST_F(ChangedCertificateShellTest, TheStripFollowsTheLatestRefusalAndDoNotTrustKeepsTheProfileRefused) {
  MainWidget* mainWidget = loggedInThenRefusedAfterARenewal();
  ASSERT_NE(mainWidget, nullptr);
  Network* network = mainWidget->viewContext()->network();
  QPointer<OfflineReasonBanner> strip = waitForStrip();
  ASSERT_NE(strip, nullptr);
  const QString before = fingerprintText(PeerCertificateKind::SelfSigned);
  const QString refusedFirst = fingerprintText(PeerCertificateKind::ChangedSelfSigned);
  ASSERT_TRUE(strip->label()->text().contains(refusedFirst));

  ASSERT_NO_FATAL_FAILURE(serveFromAnotherServer());
  const QString latest = fingerprintText(peer->serverCertificate());
  QTest::mouseClick(strip->trustChangedCertificateButton(), Qt::LeftButton);
  QMessageBox* question = waitForQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->text().contains(latest)) << question->text().toStdString();
  EXPECT_FALSE(question->text().contains(refusedFirst)) << question->text().toStdString();
  EXPECT_TRUE(question->text().contains(before));
  EXPECT_EQ(strip, nullptr) << "the attempt took the strip of the earlier refusal away";
  OfflineReasonBanner* latestStrip = waitForStrip();
  ASSERT_NE(latestStrip, nullptr);
  EXPECT_TRUE(latestStrip->label()->text().contains(QStringLiteral("Fingerprint now: ") + latest))
      << latestStrip->label()->text().toStdString();

  QTest::mouseClick(buttonOf(question, user_login_dialog_impl::Msg::doNotTrustCertificate()), Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(findInApp<QMessageBox>(), nullptr);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_EQ(pinText(), before);
  EXPECT_EQ(findInApp<OfflineReasonBanner>(), latestStrip);
  EXPECT_TRUE(latestStrip->isVisible());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);
}

// "Home" is new on this computer, whose "Work" trusted the server's certificate before it changed:
// the login dialog tells Home that this computer trusted another certificate, with both
// fingerprints, and the way on from there.
TEST_F(ChangedCertificateShellTest, ANewProfileIsToldThatThisComputerTrustedAnotherCertificateForTheServer) {
  saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  saveLogin(QStringLiteral("Home"), QStringLiteral("alice"), kAlicePassword);
  openMainWindow();
  ASSERT_EQ(tabTexts(), (QStringList{QStringLiteral("Work"), QStringLiteral("Home")}));
  window->centralTabWidget()->setCurrentIndex(0);
  logInThroughTheForm(formOf(QStringLiteral("Work")), peer->serverAddress(), QStringLiteral("alice"), kAlicePassword);
  ASSERT_NE(mainWidgetOnceLoggedIn(), nullptr);

  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  window->centralTabWidget()->setCurrentIndex(1);
  nextTurns();
  UserLoginForm* homeForm = formOf(QStringLiteral("Home"));
  ASSERT_NE(homeForm, nullptr);
  QTest::mouseClick(homeForm->loginButton(), Qt::LeftButton);
  UserLoginProgressWidget* progress = progressOfferingTheChangedCertificate();
  ASSERT_NE(progress, nullptr);
  const QString words = progress->stateLabel()->text();
  EXPECT_TRUE(words.contains(QStringLiteral("this computer trusted another certificate for this server")))
      << words.toStdString();
  EXPECT_FALSE(words.contains(QStringLiteral("since you trusted it"))) << words.toStdString();
  EXPECT_TRUE(words.contains(fingerprintText(PeerCertificateKind::SelfSigned)));
  EXPECT_TRUE(words.contains(fingerprintText(PeerCertificateKind::ChangedSelfSigned)));
  nextTurns();
  writeScreenshot(window, QStringLiteral("certificate-trusted-by-another-profile"));

  QTest::mouseClick(progress->trustChangedCertificateButton(), Qt::LeftButton);
  QMessageBox* question = waitForQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->text().contains(QStringLiteral("this computer trusted another certificate for this server")));
  QTest::mouseClick(buttonOf(question, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return qobject_cast<MainWidget*>(tab(1)) != nullptr; }, 20'000));
  auto* home = qobject_cast<MainWidget*>(tab(1));
  ASSERT_TRUE(waitUntil([&] { return home->viewContext()->network()->isLoggedIn(); }, 20'000));
  EXPECT_EQ(pinText(), fingerprintText(PeerCertificateKind::ChangedSelfSigned));
}

// A pin kept by a version from before the profiles recorded what their users trusted: "Work" used
// the server then, and trusted its certificate. After the start that hands the pin to Work, "Home" is
// made for the same server: at a later start the changed certificate is still the one Work trusted,
// and for Home one that this computer trusted.
TEST_F(ChangedCertificateShellTest, APinOfAnEarlierVersionStaysTrustedByTheProfileThatUsedItsServer) {
  saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  const QSslCertificate trusted =
      PeerCertificates::forTestRun().credential(PeerCertificateKind::SelfSigned).certificate;
  ASSERT_TRUE(ServerCertificatePinStore::instance()->pinAcceptedCertificate(
      ServerCertificateRefusal(ServerCertificateRefusal::UntrustedCertificate, peer->serverAddress(),
                               PeerCertificates::sha256Fingerprint(trusted), QByteArray(), trusted.subjectDisplayName(),
                               trusted.issuerDisplayName(), 0, {QStringLiteral("SelfSignedCertificate")})));
  // The settings file as that version left it: the pin, and no record of the profile's.
  config.reset();
  nextTurns();
  QSettings().remove(Profile::settingsGroup(QStringLiteral("Work")) + QStringLiteral("/trusted-server-certificates"));
  ASSERT_FALSE(QSettings().allKeys().join(QLatin1Char(' ')).contains(QStringLiteral("trusted")));
  ASSERT_NO_FATAL_FAILURE(restartConfiguration());
  openMainWindow();
  saveLogin(QStringLiteral("Home"), QStringLiteral("alice"), kAlicePassword);
  nextTurns();
  delete window.data();
  nextTurns();

  ASSERT_NO_FATAL_FAILURE(restartConfiguration());
  openMainWindow();
  ASSERT_EQ(tabTexts(), (QStringList{QStringLiteral("Work"), QStringLiteral("Home")}));
  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  const QString before =
      QStringLiteral("Fingerprint trusted before: ") + fingerprintText(PeerCertificateKind::SelfSigned);
  window->centralTabWidget()->setCurrentIndex(0);
  nextTurns();
  const QString work = wordsOfTheLoginOf(QStringLiteral("Work"));
  EXPECT_TRUE(work.contains(QStringLiteral("has changed since you trusted it"))) << work.toStdString();
  EXPECT_TRUE(work.contains(before)) << work.toStdString();
  window->centralTabWidget()->setCurrentIndex(1);
  nextTurns();
  const QString home = wordsOfTheLoginOf(QStringLiteral("Home"));
  EXPECT_TRUE(home.contains(QStringLiteral("this computer trusted another certificate for this server")))
      << home.toStdString();
  EXPECT_TRUE(home.contains(before)) << home.toStdString();
  EXPECT_EQ(pinText(), fingerprintText(PeerCertificateKind::SelfSigned));
}

}  // namespace
}  // namespace shell_test
