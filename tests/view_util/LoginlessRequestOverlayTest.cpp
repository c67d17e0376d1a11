// The overlay of a request made before login, against the protocol peer over real TLS: progress
// and then the response, the error panel when the connection fails, and a server certificate
// that the user is asked about, trusts, and that is then used, or that is not asked about.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ViewContextFixture.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateTrust.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/Response.h"
#include "view_util/LoginlessRequestOverlay.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace loginless_request_overlay_test {

using view_util_test::nextTurns;

class LoginlessRequestOverlayTest : public ::testing::Test {
 protected:
  struct Outcome {
    int count = 0;
    int responseRequestId = 0;
    QString errorString;
  };

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    pinStore = std::make_unique<ServerCertificatePinStore>(dir.filePath(QStringLiteral("pins.ini")));
    trust = std::make_unique<ServerCertificateTrust>(pinStore.get(), &asker);
    answerPingTimesRequests(peer);
    ASSERT_TRUE(peer.start());
    page.resize(400, 300);
    page.show();
  }

  QPointer<LoginlessRequestOverlay> start(const HostPort& address) {
    auto* overlay = new LoginlessRequestOverlay(request, address, ProxySettings(), &page, trust.get(), pinStore.get());
    QObject::connect(overlay, &LoginlessRequestOverlay::finished, &context,
                     [this](const Response* response, const QString& errorString) {
                       ++outcome.count;
                       outcome.responseRequestId = response ? response->requestId() : 0;
                       outcome.errorString = errorString;
                     });
    return overlay;
  }

  // The spinner has no meta-object of its own, so findChild cannot tell it from other widgets.
  static bool hasSpinner(const LoginlessRequestOverlay* overlay) {
    for (QWidget* child : overlay->findChildren<QWidget*>()) {
      if (dynamic_cast<ProgressSpinner*>(child)) return true;
    }
    return false;
  }
  static QLabel* errorLabel(const LoginlessRequestOverlay* overlay) { return overlay->findChild<QLabel*>(); }

  QTemporaryDir dir;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  ScriptedTrustAsker asker;
  std::unique_ptr<ServerCertificatePinStore> pinStore;
  std::unique_ptr<ServerCertificateTrust> trust;
  ProtocolPeer peer;
  QWidget page;
  QObject context;
  PingTimesRequest request{Request::nextRequestId(), 4};
  Outcome outcome;
};

TEST_F(LoginlessRequestOverlayTest, ShowsProgressOverThePageUntilTheResponseEndsIt) {
  QPointer<LoginlessRequestOverlay> overlay = start(peer.serverAddress());
  EXPECT_EQ(overlay->geometry(), page.rect());
  EXPECT_EQ(overlay->backgroundColor(), QColor(0, 0, 0, 128));
  EXPECT_TRUE(hasSpinner(overlay));
  EXPECT_EQ(errorLabel(overlay), nullptr);
  page.resize(500, 420);
  EXPECT_EQ(overlay->geometry(), page.rect()) << "the overlay follows the page's size";
  ASSERT_TRUE(waitUntil([&] { return overlay.isNull(); }));
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.responseRequestId, request.requestId());
  EXPECT_TRUE(outcome.errorString.isEmpty());
}

TEST_F(LoginlessRequestOverlayTest, AClosedConnectionShowsTheErrorUntilOk) {
  peer.setFault(PeerFault::AcceptAndClose);
  QPointer<LoginlessRequestOverlay> overlay = start(peer.serverAddress());
  ASSERT_TRUE(waitUntil([&] { return errorLabel(overlay) != nullptr; }));
  EXPECT_FALSE(hasSpinner(overlay));
  EXPECT_EQ(overlay->backgroundColor(), MPalette::instance(overlay.data())->bg(0));
  EXPECT_EQ(outcome.count, 0) << "nothing is reported before the user acknowledges";
  nextTurns();
  ASSERT_FALSE(overlay.isNull());
  const QString text = errorLabel(overlay)->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot connect to the server: <p><b>"))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral(
      "</b></p>. Make sure the server is running and the hostname and port number are correct.")));

  overlay->findChild<MButton*>()->click();
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.responseRequestId, 0);
  EXPECT_FALSE(outcome.errorString.isEmpty());
  EXPECT_TRUE(text.contains(outcome.errorString.toHtmlEscaped()));
  nextTurns();
  EXPECT_TRUE(overlay.isNull());
}

TEST_F(LoginlessRequestOverlayTest, ASelfSignedServerIsAskedAboutPinnedAndThenAnswers) {
  peer.setServerCertificate(PeerCertificateKind::SelfSigned);
  asker.answer = true;
  QPointer<LoginlessRequestOverlay> overlay = start(peer.serverAddress());
  ASSERT_TRUE(waitUntil([&] { return overlay.isNull(); }));
  EXPECT_EQ(asker.questions.size(), 1);
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.responseRequestId, request.requestId());
  EXPECT_FALSE(pinStore->pinnedFingerprint(peer.serverAddress()).isEmpty());
  EXPECT_EQ(peer.receivedCount(NetworkMessageType::PingTimesRequest), 1);
}

TEST_F(LoginlessRequestOverlayTest, AnUntrustedOrChangedCertificateEndsInTheErrorPanel) {
  struct Case {
    const char* name;
    bool pinAnotherCertificate;
    std::optional<bool> answer;
    int questions;
  };
  const QList<Case> cases = {
      {"the user does not trust it", false, false, 1},
      {"another certificate is pinned", true, true, 0},
  };
  peer.setServerCertificate(PeerCertificateKind::SelfSigned);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pinStore->removePin(peer.serverAddress());
    if (c.pinAnotherCertificate) {
      const ServerCertificateRefusal earlier(ServerCertificateRefusal::UntrustedCertificate, peer.serverAddress(),
                                             QByteArray(32, '\x5a'), QByteArray(), QStringLiteral("old"),
                                             QStringLiteral("old"), 0, {QStringLiteral("SelfSignedCertificate")});
      ASSERT_TRUE(pinStore->pinAcceptedCertificate(earlier));
    }
    asker.answer = c.answer;
    asker.questions.clear();
    outcome = Outcome();
    QPointer<LoginlessRequestOverlay> overlay = start(peer.serverAddress());
    ASSERT_TRUE(waitUntil([&] { return !overlay.isNull() && errorLabel(overlay) != nullptr; }));
    EXPECT_EQ(asker.questions.size(), c.questions);
    EXPECT_EQ(outcome.count, 0);
    EXPECT_EQ(peer.receivedCount(NetworkMessageType::PingTimesRequest), 0);
    overlay->findChild<MButton*>()->click();
    EXPECT_EQ(outcome.count, 1);
    nextTurns();
  }
}

TEST_F(LoginlessRequestOverlayTest, MarkupInTheErrorIsShownAsText) {
  const quint16 port = peer.port();
  peer.stop();
  QPointer<LoginlessRequestOverlay> overlay =
      start(HostPort(QStringLiteral("127.0.0.1"), port));
  ASSERT_TRUE(waitUntil([&] { return errorLabel(overlay) != nullptr; }));
  // The error text itself is the network's; what matters is that none of it becomes markup.
  QMetaObject::invokeMethod(overlay.data(), "onFinished", Q_ARG(const Response*, nullptr),
                            Q_ARG(QString, QStringLiteral("<i>bad</i> & worse")));
  EXPECT_TRUE(errorLabel(overlay)->text().contains(QStringLiteral("&lt;i&gt;bad&lt;/i&gt; &amp; worse")));
  delete overlay.data();
}

}  // namespace loginless_request_overlay_test
