#pragma once
// A started peer with two accounts and a probe client that trusts the peer's authority.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "core/misc/HostPort.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"
#include "tests/peer/PeerProbeClient.h"
#include "tests/peer/ProtocolPeer.h"

// The server address the probes say they dialled, the third account some tests add, the rooms
// they seed, and how long a test waits to see that nothing more arrives.
inline const HostPort kConfiguredAddress(QStringLiteral("chat.example.test"), 4433);
inline constexpr qint64 kCarolId = 503;
inline const QString kCarolPassword = QStringLiteral("carol-secret-5521");
inline constexpr qint64 kTeamRoomId = 7001;
inline constexpr qint64 kPairRoomId = 7002;
inline constexpr int kNothingMillis = 300;

inline HandshakeRequest handshakeRequest(int version = HandshakeRequest::CurrentClientProtocolVersion) {
  return HandshakeRequest(Request::nextRequestId(), version, kConfiguredAddress, NetworkMessageType::all());
}

class PeerTestFixture : public ::testing::Test {
 protected:
  static constexpr qint64 kAliceId = 501;
  static constexpr qint64 kBobId = 502;
  static inline const QString kAlicePassword = QStringLiteral("alice-secret-7731");
  static inline const QString kBobPassword = QStringLiteral("bob-secret-2210");

  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    peer->addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
    ASSERT_TRUE(peer->start());
  }

  void TearDown() override {
    probes.clear();
    peer.reset();
  }

  // A probe that trusts the test authority, connected and encrypted.
  PeerProbeClient* connectedProbe() {
    PeerProbeClient* probe = newProbe();
    probe->connectToPeer(peer->serverAddress());
    EXPECT_TRUE(probe->waitForEncrypted());
    return probe;
  }

  PeerProbeClient* newProbe() {
    probes.push_back(std::make_unique<PeerProbeClient>());
    probes.back()->setTrustedAuthorities({peer->caCertificate()});
    return probes.back().get();
  }

  // Waits until the peer has handled this many messages of the type in all.
  bool waitForReceived(short type, int count) {
    QSignalSpy spy(peer.get(), &ProtocolPeer::messageReceived);
    for (int round = 0; round < 200 && peer->receivedCount(type) < count; ++round) {
      if (!spy.wait(5000)) {
        break;
      }
    }
    return peer->receivedCount(type) >= count;
  }

  std::unique_ptr<ProtocolPeer> peer;
  std::vector<std::unique_ptr<PeerProbeClient>> probes;
};
