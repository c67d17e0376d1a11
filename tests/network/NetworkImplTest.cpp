// The network object against the protocol peer over real TLS sockets on the loopback: the
// connection and login sequence, reconnection and back-off, certificates, redirects, watched
// requests and the log lines of a login.
#ifdef QUELDA_HAS_PEER

#include <gtest/gtest.h>

#include <QMutex>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include "ManualTime.h"
#include "NetworkTestSupport.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/RequestWatcher.h"
#include "network/ServerCertificateRefusal.h"
#include "network/ServerInfo.h"
#include "network/TcpConnectionError.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/NetworkStateMachine.h"
#include "network/impl/TcpConnectionThread.h"
#include "network_util/CaCertificateLoader.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/PingRequest.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/Response.h"
#include "protocol/ResponseError.h"
#include "support/ChildOnlyCases.h"
#include "support/LogCapture.h"
#include "tests/peer/ProtocolPeer.h"
#include "support/QtPrinters.h"

using network_impl::NetworkImpl;

class NetworkImplTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pinDir.isValid());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    answerPingTimesRequests(*peer);
    ASSERT_TRUE(peer->start());
    needs = std::make_unique<TestNetworkNeeds>(pinDir.filePath(QStringLiteral("pins.ini")));
    useAccount(peer->serverAddress(), kAlicePassword);
    network.reset(static_cast<NetworkImpl*>(Network::createImpl(needs.get(), nullptr)));
    QObject::connect(network.get(), &Network::networkStateChanged, network.get(),
                     [this] { states.append(network->networkState().value()); });
    QObject::connect(network.get(), &Network::networkMessage, network.get(),
                     [this](const NetworkMessage& message) { messageTypes.append(message.type().value()); });
  }

  void TearDown() override {
    network.reset();
    peer.reset();
  }

  void useAccount(const HostPort& server, const QString& password) {
    needs->loginSettings = UserLoginSettings(server.host(), server.port(), QStringLiteral("alice"), password);
  }

  bool waitForState(NetworkState::Value state) {
    return waitUntil([&] { return network->networkState() == state; });
  }

  void loginAndWait() {
    network->login();
    ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  }

  // Moves the clock on without letting the event loop run sockets in between.
  void advance(qint64 millis) { time.advance(millis); }
  // Delivers what the event loop holds by now (queued calls, deferred deletions), without waiting
  // for anything more to arrive: what the client decides on a timer shows after this.
  static void runQueuedEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // The server behind the port changes once more: another one, whose self-signed certificate is
  // neither the pinned one nor the changed one of the test run.
  void serveFromAnotherServer() { ASSERT_TRUE(::serveFromAnotherServer(&peer, &otherCertificates)); }

  static QByteArray fingerprintOf(PeerCertificateKind kind) {
    return PeerCertificates::sha256Fingerprint(PeerCertificates::forTestRun().credential(kind).certificate);
  }

  // Connection attempts so far: each one passes through Connecting.
  int attempts() const { return int(states.count(NetworkState::Connecting)); }

  QTemporaryDir pinDir;
  ManualTime time;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  // Those of another server that took over the port (serveFromAnotherServer).
  std::unique_ptr<PeerCertificates> otherCertificates;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<TestNetworkNeeds> needs;
  std::unique_ptr<NetworkImpl> network;
  QList<int> states;
  QList<short> messageTypes;
};

// The authorities are loaded once per process: only a process that has not connected yet shows
// who loads them, so each of these runs in a child process of its own that the case below starts.
const char* const kFirstConnectionChild = "QUELDA_NETWORK_FIRST_CONNECTION_CHILD";
const ChildOnlyCases kFirstConnectionCases("NetworkAuthoritiesTest.*:NetworkImplTest.TheFirstConnection*",
                                           kFirstConnectionChild);

TEST(NetworkFirstConnection, CasesPassInAProcessThatHasNotConnected) {
  expectChildCasesPass(kFirstConnectionChild, QStringLiteral("NetworkAuthoritiesTest.*"));
  expectChildCasesPass(kFirstConnectionChild, QStringLiteral("NetworkImplTest.TheFirstConnection*"));
}

TEST(NetworkAuthoritiesTest, MakingANetworkLoadsNoAuthorities) {
  ASSERT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded()) << "an earlier case of this process connected";
  QTemporaryDir dir;
  TestNetworkNeeds needs(dir.filePath(QStringLiteral("pins.ini")));
  const std::unique_ptr<Network> network(Network::createImpl(&needs, nullptr));
  EXPECT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded());
}

// The threads on which the authorities were put into the default TLS configuration, as the loader
// tells it in its last line.
class AuthorityLoadingThreads {
 public:
  AuthorityLoadingThreads() {
    s_threads.clear();
    m_previous = qInstallMessageHandler(&AuthorityLoadingThreads::handle);
    s_previous = m_previous;
  }
  ~AuthorityLoadingThreads() { qInstallMessageHandler(m_previous); }
  QList<QThread*> threads() const {
    const QMutexLocker lock(&s_mutex);
    return s_threads;
  }

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("ca-certificates are currently in the default SSL configuration"))) {
      const QMutexLocker lock(&s_mutex);
      s_threads.append(QThread::currentThread());
    }
    if (s_previous) s_previous(type, context, message);
  }
  QtMessageHandler m_previous = nullptr;
  static inline QtMessageHandler s_previous = nullptr;
  static inline QMutex s_mutex;
  static inline QList<QThread*> s_threads;
};

TEST_F(NetworkImplTest, TheFirstConnectionLoadsTheAuthoritiesOnItsOwnThreadAndKeepsTheTrustedOnes) {
  ASSERT_FALSE(CaCertificateLoader::areExtraCaCertificatesLoaded()) << "an earlier case of this process connected";
  const AuthorityLoadingThreads loading;
  network->login();
  // The authority that was trusted before still is: the login goes through.
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  EXPECT_TRUE(CaCertificateLoader::areExtraCaCertificatesLoaded());
  // Read once, by the connection before its socket was made, and not by the window's thread.
  ASSERT_EQ(loading.threads().size(), 1);
  EXPECT_NE(loading.threads().first(), QThread::currentThread());
  EXPECT_NE(loading.threads().first(), nullptr);
}

TEST_F(NetworkImplTest, LogsInWithHandshakeInitConnectionAndLoginThenPingsAndLogsOut) {
  LogCapture log;
  QSignalSpy loginStatus(network.get(), &Network::loginStatusChanged);
  loginAndWait();

  EXPECT_EQ(states, (QList<int>{NetworkState::Connecting, NetworkState::Authenticating, NetworkState::LoggedIn}));
  EXPECT_EQ(network->myUserId(), kAliceId);
  EXPECT_EQ(network->serverInfo().serverId(), peer->serverId());
  ASSERT_EQ(loginStatus.size(), 1);
  EXPECT_TRUE(loginStatus.at(0).at(0).toBool());
  // The responses of the sequence reach every consumer after they were handled.
  EXPECT_TRUE(messageTypes.contains(NetworkMessageType::HandshakeResponse));
  EXPECT_TRUE(messageTypes.contains(NetworkMessageType::LoginResponse));
  // The voice key is taken by the network and never handed on.
  EXPECT_TRUE(waitUntil([&] { return !network->udpCryptKey().isEmpty(); }));
  EXPECT_FALSE(messageTypes.contains(NetworkMessageType::UdpCryptKeyChangedEvent));

  const auto handshake = peer->lastReceivedAs<HandshakeRequest>(NetworkMessageType::HandshakeRequest);
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->clientProtocolVersion(), 21);
  EXPECT_EQ(handshake->queldaServerHostPort(), peer->serverAddress());
  const auto login = peer->lastReceivedAs<LoginRequest>(NetworkMessageType::LoginRequest);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->clientType(), ClientType(ClientType::LinuxDesktop));
  EXPECT_TRUE(login->clientDeviceToken().isEmpty());

  // Pings every 15 s keep the connection alive.
  const int pingsBefore = peer->receivedCount(NetworkMessageType::PingRequest);
  advance(15'100);
  EXPECT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::PingRequest) > pingsBefore; }));
  EXPECT_EQ(network->networkState(), NetworkState::LoggedIn);

  // Logging out announces the log-out at once; the peer's closing ends in Offline.
  network->logout();
  ASSERT_EQ(loginStatus.size(), 2);
  EXPECT_FALSE(loginStatus.at(1).at(0).toBool());
  EXPECT_EQ(network->networkState(), NetworkState::LoggingOut);
  ASSERT_TRUE(waitForState(NetworkState::Offline));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LogoutRequest), 1);
  EXPECT_EQ(network->myUserId(), -1);

  // No line of the whole exchange shows the password.
  for (const auto& record : log.entries()) {
    EXPECT_FALSE(record.message.contains(kAlicePassword)) << record.message.toStdString();
  }
}

TEST_F(NetworkImplTest, AFailedLoginEndsOfflineWithoutRetry) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const QList<Case> cases = {
      {"wrong password", [this] { useAccount(peer->serverAddress(), QStringLiteral("wrong")); }},
      {"no such user",
       [this] {
         needs->loginSettings = UserLoginSettings(peer->serverAddress().host(), peer->serverAddress().port(),
                                                  QStringLiteral("nobody"), QStringLiteral("x"));
       }},
      {"handshake refused",
       [this] {
         peer->setHandshakeError(ResponseError(ResponseErrorCode::ServerError, QStringLiteral("Closed for maintenance")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const int acceptedBefore = peer->acceptedConnectionCount();
    network->login();
    ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::Offline && states.size() > 1; }));
    EXPECT_EQ(network->myUserId(), -1);
    EXPECT_EQ(network->serverInfo().serverId(), QByteArray());
    // A minute later nothing has tried again.
    const int attemptsBefore = attempts();
    for (int i = 0; i < 60; ++i) {
      advance(1000);
      runQueuedEvents();
    }
    EXPECT_EQ(attempts(), attemptsBefore);
    EXPECT_EQ(network->networkState(), NetworkState::Offline);
    EXPECT_EQ(peer->acceptedConnectionCount(), acceptedBefore + 1);
    peer->setHandshakeError(ResponseError());
    useAccount(peer->serverAddress(), kAlicePassword);
    states.clear();
  }
}

TEST_F(NetworkImplTest, TheLoginResponseOfAWrongPasswordIsStillHandedOn) {
  useAccount(peer->serverAddress(), QStringLiteral("wrong"));
  network->login();
  ASSERT_TRUE(waitUntil([&] { return messageTypes.contains(NetworkMessageType::LoginResponse); }));
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
}

TEST_F(NetworkImplTest, ARedirectIsFollowedAndTheHandshakeStillNamesTheConfiguredServer) {
  ProtocolPeer target;
  target.addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
  ASSERT_TRUE(target.start());
  peer->setRedirect(target.serverAddress());
  loginAndWait();
  EXPECT_EQ(target.receivedCount(NetworkMessageType::LoginRequest), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);
  const auto handshake = target.lastReceivedAs<HandshakeRequest>(NetworkMessageType::HandshakeRequest);
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->queldaServerHostPort(), peer->serverAddress());
  EXPECT_EQ(network->serverHostPort(), target.serverAddress());
}

// A server that keeps redirecting is followed while the attempt lasts; the attempt's 15 s end it
// as unreachable, and the back-off tries again.
TEST_F(NetworkImplTest, EndlessRedirectsLastTheAttemptsTimeOutAndAreTriedAgainLater) {
  peer->setRedirect(peer->serverAddress());
  network->login();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::HandshakeRequest) >= 10; }));
  EXPECT_EQ(network->networkState(), NetworkState::Connecting);
  EXPECT_EQ(states, QList<int>{NetworkState::Connecting});
  advance(15'100);
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);
  advance(1100);
  ASSERT_TRUE(waitUntil([&] { return attempts() == 2; }));
  EXPECT_FALSE(states.contains(NetworkState::Offline));
}

TEST_F(NetworkImplTest, ARedirectTargetsCertificateIsVerifiedForItsOwnAddress) {
  // The configured server is pinned; the target presents a self-signed certificate of its own,
  // which that pin does not cover.
  ProtocolPeer target;
  target.setServerCertificate(PeerCertificateKind::SelfSigned);
  ASSERT_TRUE(target.start());
  peer->setRedirect(target.serverAddress());
  needs->asker.answer = false;
  network->login();
  ASSERT_TRUE(waitUntil([&] { return !network->lastServerCertificateRefusal().isNull(); }));
  EXPECT_EQ(network->lastServerCertificateRefusal().hostPort(), target.serverAddress());
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_EQ(target.receivedCount(NetworkMessageType::HandshakeRequest), 0);
}

TEST_F(NetworkImplTest, AnUntrustedCertificateEndsOfflineWithItsErrorKeptUntilTheUserTrustsIt) {
  peer->setServerCertificate(PeerCertificateKind::SelfSigned);
  QSignalSpy refused(network.get(), &Network::serverCertificateRefused);
  network->login();
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 1; }));
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  const ServerCertificateRefusal refusal = network->lastServerCertificateRefusal();
  EXPECT_EQ(refusal.reason(), ServerCertificateRefusal::UntrustedCertificate);
  ASSERT_FALSE(network->lastTcpConnectionErrors().isEmpty());
  EXPECT_EQ(network->lastTcpConnectionErrors().last().errorName(), QStringLiteral("ServerCertificateRefused"));
  ASSERT_EQ(needs->asker.questions.size(), 1);

  // Unanswered, nothing tries again: no new login, no back-off loop.
  const int attemptsBefore = attempts();
  for (int i = 0; i < 60; ++i) {
    advance(1000);
    runQueuedEvents();
  }
  EXPECT_EQ(attempts(), attemptsBefore);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_EQ(peer->acceptedConnectionCount(), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);

  // The user's "yes" pins the certificate and connects again.
  emit needs->asker.userAnswered(refusal, true);
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  EXPECT_FALSE(needs->pinStore().pinnedFingerprint(peer->serverAddress()).isEmpty());
  EXPECT_TRUE(network->lastServerCertificateRefusal().isNull());
}

TEST_F(NetworkImplTest, AChangedCertificateIsRefusedAndReportedWithoutAQuestion) {
  const QByteArray pinned = PeerCertificates::sha256Fingerprint(
      PeerCertificates::forTestRun().credential(PeerCertificateKind::SelfSigned).certificate);
  peer->setServerCertificate(PeerCertificateKind::SelfSigned);
  needs->asker.answer = true;
  network->login();
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  ASSERT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), pinned);

  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  needs->asker.questions.clear();
  network->login();
  ASSERT_TRUE(waitUntil([&] { return !network->lastServerCertificateRefusal().isNull(); }));
  EXPECT_EQ(network->lastServerCertificateRefusal().reason(), ServerCertificateRefusal::ChangedCertificate);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_TRUE(needs->asker.questions.isEmpty());
  EXPECT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), pinned);
}

// A company renews its server's certificate: the user asks to trust the new one and is asked about
// the certificate the server presents at that moment, not the one refused before, with the one
// trusted before beside it. Only the "yes" replaces the pin, and the network logs in.
TEST_F(NetworkImplTest, TheUserAsksToTrustAChangedCertificateAndIsAskedAboutWhatTheServerPresentsThen) {
  const QByteArray trustedBefore = fingerprintOf(PeerCertificateKind::SelfSigned);
  peer->setServerCertificate(PeerCertificateKind::SelfSigned);
  needs->asker.answer = true;
  loginAndWait();
  ASSERT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), trustedBefore);
  EXPECT_EQ(needs->trustedByThisProfile.value(peer->serverAddress().toHostPortString()), trustedBefore);
  EXPECT_FALSE(network->askToTrustChangedServerCertificate()) << "nothing was refused";

  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  needs->asker.answer.reset();
  needs->asker.questions.clear();
  QSignalSpy refused(network.get(), &Network::serverCertificateRefused);
  network->login();
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 1; }));
  EXPECT_EQ(network->lastServerCertificateRefusal().reason(), ServerCertificateRefusal::ChangedCertificate);
  EXPECT_TRUE(network->lastServerCertificateRefusal().isPinTrustedByThisProfile());
  EXPECT_TRUE(needs->asker.questions.isEmpty()) << "a changed certificate is not asked about by itself";

  ASSERT_NO_FATAL_FAILURE(serveFromAnotherServer());
  const QByteArray now = PeerCertificates::sha256Fingerprint(peer->serverCertificate());
  ASSERT_TRUE(network->askToTrustChangedServerCertificate());
  ASSERT_TRUE(waitUntil([&] { return needs->asker.questions.size() == 1; }));
  const ServerCertificateRefusal question = needs->asker.questions.first();
  EXPECT_EQ(question.reason(), ServerCertificateRefusal::ChangedCertificate);
  EXPECT_EQ(question.sha256Fingerprint(), now);
  EXPECT_EQ(question.pinnedSha256Fingerprint(), trustedBefore);
  EXPECT_EQ(network->lastServerCertificateRefusal(), question);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), trustedBefore) << "nothing before the answer";
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);

  emit needs->asker.userAnswered(question, true);
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  EXPECT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), now);
  EXPECT_EQ(needs->trustedByThisProfile.value(peer->serverAddress().toHostPortString()), now);
}

// The question belongs to the attempt that the user's request starts: a "no" leaves the pin as it
// was, and neither a later attempt nor one that follows an unreachable server asks by itself. A pin
// that this profile did not set is worded so.
TEST_F(NetworkImplTest, AskingToTrustAChangedCertificateAsksOnlyInTheAttemptItStarts) {
  const QByteArray trustedBefore = fingerprintOf(PeerCertificateKind::SelfSigned);
  ASSERT_TRUE(needs->pinStore().pinAcceptedCertificate(
      ServerCertificateRefusal(ServerCertificateRefusal::UntrustedCertificate, peer->serverAddress(), trustedBefore,
                               QByteArray(), QString(), QString(), 0, {QStringLiteral("SelfSignedCertificate")})));
  peer->setServerCertificate(PeerCertificateKind::ChangedSelfSigned);
  QSignalSpy refused(network.get(), &Network::serverCertificateRefused);
  network->login();
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 1; }));
  EXPECT_FALSE(network->lastServerCertificateRefusal().isPinTrustedByThisProfile());

  needs->asker.answer = false;
  ASSERT_TRUE(network->askToTrustChangedServerCertificate());
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 2; }));
  ASSERT_EQ(needs->asker.questions.size(), 1);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), trustedBefore);

  network->login();
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 3; }));
  EXPECT_EQ(needs->asker.questions.size(), 1);

  const quint16 port = peer->port();
  peer->stop();
  ASSERT_TRUE(network->askToTrustChangedServerCertificate());
  advance(15'100);
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  ASSERT_TRUE(peer->start(port));
  advance(1100);
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 4; }));
  EXPECT_EQ(needs->asker.questions.size(), 1);
  EXPECT_EQ(needs->pinStore().pinnedFingerprint(peer->serverAddress()), trustedBefore);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0);
}

TEST_F(NetworkImplTest, AConnectionLostBeforeLoginWaitsForTheBackOff) {
  peer->setFault(PeerFault::AcceptAndClose);
  network->login();
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  EXPECT_EQ(peer->acceptedConnectionCount(), 1);
  ASSERT_EQ(attempts(), 1);
  // No new attempt before the first pause (1 s) has passed.
  advance(900);
  runQueuedEvents();
  EXPECT_EQ(attempts(), 1);
  advance(200);
  ASSERT_TRUE(waitUntil([&] { return attempts() == 2; }));
  ASSERT_TRUE(waitUntil([&] { return peer->acceptedConnectionCount() == 2; }));
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  // The pauses grow: 2 s next.
  advance(1100);
  runQueuedEvents();
  EXPECT_EQ(attempts(), 2);
  EXPECT_EQ(peer->acceptedConnectionCount(), 2);
  advance(1000);
  ASSERT_TRUE(waitUntil([&] { return attempts() == 3; }));
  ASSERT_TRUE(waitUntil([&] { return peer->acceptedConnectionCount() == 3; }));

  peer->clearFault();
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  advance(3100);
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
}

TEST_F(NetworkImplTest, AServerThatDropsEverySessionAtOnceCannotDriveATightLoop) {
  QObject::connect(peer.get(), &ProtocolPeer::userLoggedIn, peer.get(),
                   [this](quint64 connectionId, qint64) { peer->closeConnection(connectionId); });
  network->login();
  ASSERT_TRUE(waitUntil([&] { return states.contains(NetworkState::LoggedIn); }));
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  // The next attempt waits for the clock, however often the event loop turns meanwhile.
  for (int i = 0; i < 10; ++i) runQueuedEvents();
  advance(900);
  runQueuedEvents();
  EXPECT_EQ(attempts(), 1);
  EXPECT_EQ(peer->acceptedConnectionCount(), 1);
}

TEST_F(NetworkImplTest, AServerRestartIsFollowedByReconnectionAfterTheBackOff) {
  loginAndWait();
  advance(NetworkImpl::MinLoginLifetimeForImmediateReconnectMillis + 100);
  const quint16 port = peer->port();
  peer->stop();
  // A session that lasted is retried at once; the stopped server refuses, and the attempt runs
  // into its time-out.
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::Connecting && states.size() > 4; }));
  EXPECT_EQ(network->myUserId(), -1);
  advance(15'100);
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
  ASSERT_TRUE(peer->start(port));
  advance(1100);
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 2);
}

// How long a session lasted is time that passed, whatever the wall clock shows meanwhile: a long
// session's loss is retried at once, a short one's waits for the back-off.
TEST_F(NetworkImplTest, AChangeOfTheWallClockDoesNotChangeHowLongASessionLasted) {
  const struct {
    const char* session;
    qint64 lastedMillis;
    qint64 wallClockChangeMillis;
    NetworkState::Value afterTheLoss;
  } cases[] = {
      {"a long session with the clock set back an hour", NetworkImpl::MinLoginLifetimeForImmediateReconnectMillis + 100,
       -3'600'000, NetworkState::Connecting},
      {"a short session with the clock set a day ahead", 1000, 86'400'000, NetworkState::ServerUnreachable},
  };
  for (const auto& c : cases) {
    if (network->networkState() != NetworkState::LoggedIn) loginAndWait();
    advance(c.lastedMillis);
    time.setWallClock(time.now() + c.wallClockChangeMillis);
    states.clear();
    for (const quint64 connectionId : peer->connectionsOfUser(kAliceId)) peer->closeConnection(connectionId);
    // A retry at once passes through Offline to Connecting; a pause begins with ServerUnreachable.
    const auto next = [&] {
      for (const int state : states)
        if (state == NetworkState::Connecting || state == NetworkState::ServerUnreachable) return state;
      return int(NetworkState::Offline);
    };
    ASSERT_TRUE(waitUntil([&] { return next() != NetworkState::Offline; })) << c.session;
    EXPECT_EQ(next(), c.afterTheLoss) << c.session;
    if (c.afterTheLoss == NetworkState::Connecting) {
      ASSERT_TRUE(waitForState(NetworkState::LoggedIn)) << c.session;
    }
  }
}

TEST_F(NetworkImplTest, AServerThatNeverAnswersEndsTheAttemptByItsTimeOut) {
  peer->setFault(PeerFault::Silent);
  network->login();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::HandshakeRequest) == 1; }));
  advance(15'100);
  ASSERT_TRUE(waitForState(NetworkState::ServerUnreachable));
}

TEST_F(NetworkImplTest, AUserRequestWhileOfflineStartsTheLoginAndIsSentAfterIt) {
  QObject source;
  RequestWatcher* watcher = network->sendUserTriggeredRequest(PingTimesRequest(Request::nextRequestId(), 5), &source);
  ASSERT_NE(watcher, nullptr);
  QSignalSpy response(watcher, &RequestWatcher::response);
  EXPECT_EQ(network->networkState(), NetworkState::Connecting);
  ASSERT_TRUE(waitForState(NetworkState::LoggedIn));
  ASSERT_TRUE(waitUntil([&] { return response.size() == 1; }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::PingTimesRequest), 1);

  // The same request again within 5 s is cancelled and not sent.
  RequestWatcher* repeated = network->sendUserTriggeredRequest(PingTimesRequest(Request::nextRequestId(), 5), &source);
  EXPECT_TRUE(repeated->isRequestCanceledDueToDuplication());
  network->sendUserTriggeredRequest(PingTimesRequest(Request::nextRequestId(), 6), &source);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::PingTimesRequest) == 2; }));
}

TEST_F(NetworkImplTest, AWatchedRequestWithoutResponseEndsAfterThirtySeconds) {
  peer->setFault(PeerFault::Silent, NetworkMessageType::PingTimesRequest);
  loginAndWait();
  QPointer<RequestWatcher> watcher = network->sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 1));
  QSignalSpy response(watcher.data(), &RequestWatcher::response);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::PingTimesRequest) == 1; }));
  advance(29'000);
  runQueuedEvents();
  EXPECT_FALSE(watcher.isNull());
  advance(1'100);
  ASSERT_TRUE(waitUntil([&] { return watcher.isNull(); }));
  EXPECT_EQ(response.size(), 0);
}

TEST_F(NetworkImplTest, WatchedRequestsAndPlainMessagesAreNotSentWhileOffline) {
  LogCapture log;
  QPointer<RequestWatcher> watcher = network->sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 1));
  ASSERT_FALSE(watcher.isNull());
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  network->sendToServer(PingTimesRequest(Request::nextRequestId(), 2));
  EXPECT_TRUE(log.contains(QtWarningMsg, "Cannot send this NetworkMessage to the server"));
  // requestWatcherCreated comes after the call, so a receiver connected now still hears it.
  QSignalSpy created(network.get(), &Network::requestWatcherCreated);
  EXPECT_TRUE(created.wait(1000));

  // Nor are they kept for later: once logged in, a request sent then is the only one that arrives.
  loginAndWait();
  const int probeId = Request::nextRequestId();
  network->sendToServer(PingTimesRequest(probeId, 3));
  ASSERT_TRUE(waitUntil([&] {
    const auto last = peer->lastReceivedAs<PingTimesRequest>(NetworkMessageType::PingTimesRequest);
    return last && last->requestId() == probeId;
  }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::PingTimesRequest), 1);
}

TEST_F(NetworkImplTest, AServerThatMisbehavesBeforeLoginIsRetriedAfterTheBackOff) {
  struct Case {
    const char* name;
    PeerFault fault;
    short trigger;
  };
  const QList<Case> cases = {
      {"accepts and closes", PeerFault::AcceptAndClose, 0},
      {"drops the connection mid-frame", PeerFault::DropMidFrame, NetworkMessageType::HandshakeRequest},
      {"sends garbage", PeerFault::GarbageInsteadOfAnswer, NetworkMessageType::HandshakeRequest},
      {"sends a frame over the limit", PeerFault::OversizedFrameInsteadOfAnswer, NetworkMessageType::InitConnectionRequest},
      {"answers the login too slowly", PeerFault::SlowAnswers, NetworkMessageType::LoginRequest},
      {"never starts TLS", PeerFault::NoTlsHandshake, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peer->setFault(c.fault, c.trigger);
    states.clear();
    network->login();
    // Whatever went wrong, the attempt ends unreachable: by the loss, or by the state's time-out.
    ASSERT_TRUE(waitUntil([&] {
      if (network->networkState() == NetworkState::ServerUnreachable) return true;
      advance(1000);
      return false;
    }));
    EXPECT_FALSE(states.contains(NetworkState::LoggedIn));
    // Nothing tries again until the clock moves.
    const int attemptsBefore = attempts();
    for (int i = 0; i < 10; ++i) runQueuedEvents();
    EXPECT_EQ(attempts(), attemptsBefore);
    peer->clearFault();
    peer->releaseAllHeldBytes();
    ASSERT_TRUE(waitUntil([&] {
      if (network->isLoggedIn()) return true;
      advance(500);
      return false;
    }));
    network->logout();
    ASSERT_TRUE(waitForState(NetworkState::Offline));
  }
}

TEST_F(NetworkImplTest, AsksForTheLoginDialogOnlyWhileNotLoggedIn) {
  QSignalSpy requested(network.get(), &Network::showLoginDialogRequested);
  EXPECT_TRUE(network->showLoginDialogIfNeeded());
  loginAndWait();
  EXPECT_FALSE(network->showLoginDialogIfNeeded());
  EXPECT_EQ(requested.size(), 1);
}

#endif  // QUELDA_HAS_PEER
