// The one-request sender used before an account exists, against the protocol peer.
#ifdef QUELDA_HAS_PEER

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include <memory>

#include "ManualTime.h"
#include "NetworkTestSupport.h"
#include "network/LoginlessRequestSender.h"
#include "network/ServerCertificateRefusal.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/Response.h"
#include "tests/peer/ProtocolPeer.h"
#include "support/QtPrinters.h"

// Runs a sender against a peer on the loopback and records how it ends, while the manual clock
// decides when its time-out comes.
class LoginlessRequestSenderTest : public ::testing::Test {
 protected:
  struct Outcome {
    int finishedCount = 0;
    bool hasResponse = false;
    // The id is copied out during the signal, so nothing here depends on how long the response
    // lives.
    int responseRequestId = 0;
    QString errorText;
  };

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The pin file lies in a fresh directory, so no test meets a certificate pinned by another.
    pinStore = std::make_unique<ServerCertificatePinStore>(dir.filePath(QStringLiteral("pins.ini")));
    answerPingTimesRequests(peer);
    ASSERT_TRUE(peer.start());
  }

  QPointer<LoginlessRequestSender> start(const HostPort& address) {
    // The sender has no parent and deletes itself at its end; the returned QPointer then turns
    // null, which is what waitForEnd waits for. The signal is connected before the start so that
    // an early end is counted too.
    auto* sender = new LoginlessRequestSender(request, address, ProxySettings());
    sender->setServerCertificatePinStore(pinStore.get());
    QObject::connect(sender, &LoginlessRequestSender::finished, &context,
                     [this](const Response* response, const QString& errorText) {
                       ++outcome.finishedCount;
                       outcome.hasResponse = response != nullptr;
                       if (response) outcome.responseRequestId = response->requestId();
                       outcome.errorText = errorText;
                     });
    sender->startAndDeleteLater();
    return sender;
  }

  bool waitForEnd(const QPointer<LoginlessRequestSender>& sender) {
    return waitUntil([&] { return sender.isNull(); });
  }

  QTemporaryDir dir;
  ManualTime time;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ServerCertificatePinStore> pinStore;
  ProtocolPeer peer;
  QObject context;
  PingTimesRequest request{Request::nextRequestId(), 4};
  Outcome outcome;
};

TEST_F(LoginlessRequestSenderTest, SendsTheRequestAfterTheHandshakeAndReportsTheResponse) {
  auto sender = start(peer.serverAddress());
  ASSERT_TRUE(waitForEnd(sender));
  EXPECT_EQ(outcome.finishedCount, 1);
  EXPECT_TRUE(outcome.hasResponse);
  // The id ties the response to this request rather than to the handshake answered before it.
  EXPECT_EQ(outcome.responseRequestId, request.requestId());
  EXPECT_TRUE(outcome.errorText.isEmpty());
  EXPECT_EQ(peer.receivedCount(NetworkMessageType::PingTimesRequest), 1);
}

TEST_F(LoginlessRequestSenderTest, FollowsARedirectAndStillNamesTheConfiguredServer) {
  ProtocolPeer target;
  answerPingTimesRequests(target);
  ASSERT_TRUE(target.start());
  peer.setRedirect(target.serverAddress());
  auto sender = start(peer.serverAddress());
  ASSERT_TRUE(waitForEnd(sender));
  EXPECT_TRUE(outcome.hasResponse);
  // The request goes to the target alone, yet the handshake sent there carries the address that
  // was configured, not the target's own.
  EXPECT_EQ(peer.receivedCount(NetworkMessageType::PingTimesRequest), 0);
  EXPECT_EQ(target.receivedCount(NetworkMessageType::PingTimesRequest), 1);
  const auto handshake = target.lastReceivedAs<HandshakeRequest>(NetworkMessageType::HandshakeRequest);
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->queldaServerHostPort(), peer.serverAddress());
}

// Redirects are followed as often as they come; the time-out bounds the whole exchange.
TEST_F(LoginlessRequestSenderTest, EndlessRedirectsAreFollowedUntilTheTimeOut) {
  // The peer redirects to itself, so each handshake leads to another one.
  peer.setRedirect(peer.serverAddress());
  auto sender = start(peer.serverAddress());
  // Ten rounds pass while the test leaves the clock alone, so the time-out cannot interfere, and
  // none of the redirects may finish the request.
  ASSERT_TRUE(waitUntil([&] { return peer.receivedCount(NetworkMessageType::HandshakeRequest) >= 10; }));
  EXPECT_EQ(outcome.finishedCount, 0);
  time.advance(LoginlessRequestSender::RequestTimeoutMillis + 100);
  ASSERT_TRUE(waitForEnd(sender));
  EXPECT_EQ(outcome.finishedCount, 1);
  EXPECT_FALSE(outcome.hasResponse);
  EXPECT_EQ(outcome.errorText, QStringLiteral("Request timeout"));
  EXPECT_EQ(peer.receivedCount(NetworkMessageType::PingTimesRequest), 0);
}

TEST_F(LoginlessRequestSenderTest, AServerThatNeverAnswersEndsInTheTimeOut) {
  peer.setFault(PeerFault::Silent);
  auto sender = start(peer.serverAddress());
  ASSERT_TRUE(waitUntil([&] { return peer.receivedCount(NetworkMessageType::HandshakeRequest) == 1; }));
  // Stops 500 ms short of the time-out; the 600 ms below then pass it by 100. Waiting for the
  // handshake first makes sure that the sender is connected and waits for an answer.
  time.advance(LoginlessRequestSender::RequestTimeoutMillis - 500);
  // What the time-out would have queued is delivered now; nothing else is waited for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(outcome.finishedCount, 0);
  time.advance(600);
  ASSERT_TRUE(waitForEnd(sender));
  EXPECT_EQ(outcome.finishedCount, 1);
  EXPECT_EQ(outcome.errorText, QStringLiteral("Request timeout"));
}

TEST_F(LoginlessRequestSenderTest, FailuresEndOnceWithTheirText) {
  // The port has to be read while the peer still listens on it. After the stop nothing accepts
  // there, and the sender has to fail without the clock being moved.
  const quint16 port = peer.port();
  peer.stop();
  auto sender = start(HostPort(QStringLiteral("127.0.0.1"), port));
  ASSERT_TRUE(waitForEnd(sender));
  EXPECT_EQ(outcome.finishedCount, 1);
  EXPECT_FALSE(outcome.hasResponse);
  EXPECT_FALSE(outcome.errorText.isEmpty());
}

TEST_F(LoginlessRequestSenderTest, AnUntrustedCertificateGetsNoRequest) {
  // Set before the sender starts, so that its connection already meets this certificate.
  peer.setServerCertificate(PeerCertificateKind::SelfSigned);
  auto sender = start(peer.serverAddress());
  QList<ServerCertificateRefusal> refusals;
  // Connecting after the start is early enough, because the certificate arrives through the event
  // loop, which the test first runs in waitForEnd.
  QObject::connect(sender.data(), &LoginlessRequestSender::serverCertificateRefused, &context,
                   [&](const ServerCertificateRefusal& refusal) { refusals.append(refusal); });
  ASSERT_TRUE(waitForEnd(sender));
  EXPECT_EQ(outcome.finishedCount, 1);
  EXPECT_FALSE(outcome.hasResponse);
  ASSERT_EQ(refusals.size(), 1);
  EXPECT_EQ(refusals.first().reason(), ServerCertificateRefusal::UntrustedCertificate);
  EXPECT_EQ(peer.receivedCount(NetworkMessageType::PingTimesRequest), 0);
  // The refusal comes during the TLS handshake, before the sender has written a message, so not
  // even the protocol's own handshake request arrives.
  EXPECT_EQ(peer.receivedCount(NetworkMessageType::HandshakeRequest), 0);
}

#endif  // QUELDA_HAS_PEER
