// A profile's real network over its host against the protocol peer over TLS: it logs in with the
// profile's settings; a self-signed certificate is refused until the user trusts it through the
// application's asker, and stays refused where nobody can be asked.
#ifdef QUELDA_HAS_PEER
#include <QSignalSpy>

#include "MainWidgetTestSupport.h"
#include "app/main_widget/impl/NetworkNeedsImpl.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

using main_widget_impl::NetworkNeedsImpl;

// Joins three parts for each test: a TLS peer with one account, the host that reads the profile,
// and the network that takes its settings from that host. The tests differ in whether a trust
// asker is installed before makeNetwork().
class NetworkHostPeerTest : public MainWidgetConfigFixture {
 protected:
  void SetUp() override {
    MainWidgetConfigFixture::SetUp();
    audio = std::make_shared<VirtualAudioBackend>();
    PlatformAudio::setBackend(audio);
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(*peer);
    // The peer has to be running before its address goes into the profile below. A fatal failure
    // here skips the test body, but TearDown() still runs.
    ASSERT_TRUE(peer->start());
    profile = profileLoggingInAs("Work", "alice", peer->serverAddress().host(), peer->serverAddress().port());
    // profileLoggingInAs() sets no password, so a second save adds it.
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setPassword(kAlicePassword);
    login.saveTo(profile);
  }

  void TearDown() override {
    // The network holds a raw pointer to the host, so it goes first.
    network.reset();
    needs.reset();
    // The factory is static and its lambda refers to a test's local variables; left in place, it
    // would reach into the next test.
    NetworkNeedsImpl::setTrustAskerFactory(nullptr);
    // The pin store is shared by the whole process. A pin left behind would let a later test
    // accept this address without asking. The peer must still exist here, as its address is the
    // key.
    ServerCertificatePinStore::instance()->removePin(peer->serverAddress());
    peer.reset();
    MainWidgetConfigFixture::TearDown();
    EXPECT_TRUE(audio->waitForDeviceListenerCount(0, 5000));
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  // Meant to be called once in a test: a second call would destroy the old host while the old
  // network still points to it.
  void makeNetwork() {
    needs = std::make_unique<NetworkNeedsImpl>(profile, nullptr);
    network.reset(Network::createImpl(needs.get(), nullptr));
  }

  std::shared_ptr<VirtualAudioBackend> audio;
  std::unique_ptr<ProtocolPeer> peer;
  Profile* profile = nullptr;
  std::unique_ptr<NetworkNeedsImpl> needs;
  std::unique_ptr<Network> network;
};

TEST_F(NetworkHostPeerTest, TheUserTrustsTheServersCertificateThroughTheApplicationsAskerAndTheProfileLogsIn) {
  QList<ServerCertificateRefusal> questions;
  NetworkNeedsImpl::setTrustAskerFactory([&](Profile* askedFor, QObject* parent) -> ServerCertificateTrustAsker* {
    EXPECT_EQ(askedFor, profile);
    auto* asker = new ScriptedTrustAsker;
    // The host passes the parent, so the asker is released through Qt's object tree.
    asker->setParent(parent);
    asker->answer = true;
    QObject::connect(asker, &ServerCertificateTrustAsker::userAnswered, asker,
                     [&](const ServerCertificateRefusal& refusal, bool) { questions.append(refusal); });
    return asker;
  });
  makeNetwork();
  ASSERT_NE(needs->serverCertificateTrustAsker(), nullptr);
  network->login();
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::LoggedIn; }));
  EXPECT_EQ(network->myUserId(), kAliceId);
  // Exactly one question: after the yes, the login goes through without asking again.
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions.first().reason(), ServerCertificateRefusal::UntrustedCertificate);
  EXPECT_EQ(questions.first().hostPort(), peer->serverAddress());
  // The answer was stored as a pin under the peer's address, which is the entry TearDown()
  // removes.
  EXPECT_FALSE(ServerCertificatePinStore::instance()->pinnedFingerprint(peer->serverAddress()).isEmpty());
}

TEST_F(NetworkHostPeerTest, WithoutAnAskerAnUnverifiedCertificateStaysRefused) {
  makeNetwork();
  QSignalSpy refused(network.get(), &Network::serverCertificateRefused);
  network->login();
  ASSERT_TRUE(refused.count() == 1 || refused.wait(kWaitMillis));
  EXPECT_EQ(network->lastServerCertificateRefusal().reason(), ServerCertificateRefusal::UntrustedCertificate);
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
  EXPECT_FALSE(network->isLoggedIn());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::LoginRequest), 0) << "nothing is sent over the refused link";
}

}  // namespace
#endif
