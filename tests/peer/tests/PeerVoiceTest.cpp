// The voice datagrams at the peer: a client datagram is found by its session hash, deciphered with
// that session's key and checked for its session id; audio frames are echoed or relayed; a changed
// key is pushed over TLS and used from then on.
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

#include "PeerTestFixture.h"
#include "core/serialization/ArgList.h"
#include "model_types/UserIntercomSummary.h"
#include "network_util/AesCrypt.h"
#include "protocol/LoginResponse.h"
#include "protocol/PingRequest.h"
#include "tests/peer/PeerMediaWire.h"
#include "tests/peer/PeerVoiceDatagram.h"

namespace {

// A logged-in user with its own UDP socket, as the client's voice link would be.
struct VoiceUser {
  qint64 userId = -1;
  QByteArray sessionId;
  QByteArray key;
  std::unique_ptr<QUdpSocket> socket;
};

}  // namespace

class PeerVoiceTest : public PeerTestFixture {
 protected:
  VoiceUser logIn(const QString& userName, const QString& password) {
    VoiceUser user;
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    EXPECT_TRUE(login);
    if (!login) {
      return user;
    }
    user.userId = login->userId();
    user.sessionId = login->userSessionId();
    EXPECT_TRUE(PeerMediaWire::readUdpCryptKeyChangedEvent(
        probe->takeEnvelope(PeerMediaWire::UdpCryptKeyChangedEventType), &user.key));
    user.socket = std::make_unique<QUdpSocket>();
    EXPECT_TRUE(user.socket->bind(QHostAddress(QHostAddress::LocalHost), 0));
    return user;
  }

  void sendDatagram(VoiceUser& user, const QByteArray& datagram) {
    user.socket->writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), peer->port());
  }

  // Sends one voice message and waits until the peer accepted or rejected it.
  bool sendAndWait(VoiceUser& user, const QByteArray& datagram) {
    QSignalSpy accepted(peer.get(), &ProtocolPeer::voiceMessageReceived);
    QSignalSpy rejected(peer.get(), &ProtocolPeer::voiceDatagramRejected);
    QEventLoop loop;
    QObject::connect(peer.get(), &ProtocolPeer::voiceMessageReceived, &loop, &QEventLoop::quit);
    QObject::connect(peer.get(), &ProtocolPeer::voiceDatagramRejected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    sendDatagram(user, datagram);
    loop.exec();
    EXPECT_EQ(accepted.count() + rejected.count(), 1);
    return !accepted.isEmpty();
  }

  // The plain envelope of the next datagram from the peer, opened with the user's key.
  QByteArray receiveEnvelope(VoiceUser& user) {
    if (!user.socket->hasPendingDatagrams()) {
      QSignalSpy ready(user.socket.get(), &QUdpSocket::readyRead);
      if (!ready.wait(5000)) {
        return {};
      }
    }
    const QNetworkDatagram datagram = user.socket->receiveDatagram();
    QByteArray sessionId;
    QByteArray envelope;
    if (!PeerVoiceDatagram::openEncryptedBlock(datagram.data(), user.key, &sessionId, &envelope)) {
      return {};
    }
    EXPECT_EQ(sessionId, user.sessionId);
    return envelope;
  }
};

TEST_F(PeerVoiceTest, AnAudioFrameIsEchoedEncryptedWithTheSessionKey) {
  peer->setVoiceRelay(PeerVoiceRelay::Echo);
  peer->setVoiceAudioChannelId(3);
  VoiceUser alice = logIn(QStringLiteral("alice"), kAlicePassword);
  const QByteArray frame = QByteArrayLiteral("\x01\x02 serialised opus frame");

  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(
                                     alice.sessionId, alice.key, PeerMediaWire::transmitAudioFrameCommand(frame))));
  qint64 senderUserId = 0;
  int audioChannelId = 0;
  QByteArray relayedFrame;
  ASSERT_TRUE(PeerMediaWire::readAudioFrameEvent(receiveEnvelope(alice), &senderUserId, &audioChannelId, &relayedFrame));
  EXPECT_EQ(senderUserId, kAliceId);
  EXPECT_EQ(audioChannelId, 3);
  EXPECT_EQ(relayedFrame, frame);
  EXPECT_EQ(peer->voiceMessageCount(PeerMediaWire::TransmitAudioFrameCommandType), 1);
}

TEST_F(PeerVoiceTest, FramesAreRelayedToTheOtherSessionsOnly) {
  VoiceUser alice = logIn(QStringLiteral("alice"), kAlicePassword);
  VoiceUser bob = logIn(QStringLiteral("bob"), kBobPassword);
  // Each side makes its endpoint known with a ping, as the voice link does 100 ms after start.
  const QByteArray ping = PingRequest(Request::nextRequestId(), 1, 0).toByteArray(false);
  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(alice.sessionId, alice.key, ping)));
  ASSERT_TRUE(sendAndWait(bob, PeerVoiceDatagram::clientDatagram(bob.sessionId, bob.key, ping)));
  EXPECT_EQ(peer->voiceMessageCount(NetworkMessageType::PingRequest), 2);
  EXPECT_FALSE(alice.socket->hasPendingDatagrams());

  const QByteArray frame = QByteArrayLiteral("alice speaks");
  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(
                                     alice.sessionId, alice.key, PeerMediaWire::transmitAudioFrameCommand(frame))));
  qint64 senderUserId = 0;
  int audioChannelId = -1;
  QByteArray relayedFrame;
  ASSERT_TRUE(PeerMediaWire::readAudioFrameEvent(receiveEnvelope(bob), &senderUserId, &audioChannelId, &relayedFrame));
  EXPECT_EQ(senderUserId, kAliceId);
  EXPECT_EQ(relayedFrame, frame);
  // Alice comes first in the peer's session order, so a datagram to her would be queued by now.
  EXPECT_FALSE(alice.socket->hasPendingDatagrams());
}

TEST_F(PeerVoiceTest, DatagramsThatFailAnyCheckAreDroppedAndCounted) {
  peer->setVoiceRelay(PeerVoiceRelay::Echo);
  VoiceUser alice = logIn(QStringLiteral("alice"), kAlicePassword);
  VoiceUser bob = logIn(QStringLiteral("bob"), kBobPassword);
  const QByteArray command = PeerMediaWire::transmitAudioFrameCommand(QByteArrayLiteral("frame"));

  // Bob's hash in front of a block that carries Alice's session id.
  ArgList foreignInside;
  foreignInside.appendByteArray(NetworkMessage::userSessionIdHash(bob.sessionId));
  AesCrypt cipher;
  ArgList alicePlain;
  alicePlain.appendByteArray(alice.sessionId);
  alicePlain.appendByteArray(command);
  foreignInside.appendByteArray(cipher.encrypt(alicePlain.data(), bob.key));

  struct Case {
    const char* name;
    QByteArray datagram;
    QString reason;
  };
  const QList<Case> cases = {
      {"garbage", QByteArrayLiteral("no argument list at all"), QStringLiteral("not a voice datagram")},
      {"unknown session", PeerVoiceDatagram::clientDatagram(QByteArray(32, 'z'), alice.key, command),
       QStringLiteral("unknown session")},
      {"wrong key", PeerVoiceDatagram::clientDatagram(alice.sessionId, AesCrypt::generateCryptKey(), command),
       QStringLiteral("does not decipher with the session's key")},
      {"foreign session id inside", foreignInside.data(), QStringLiteral("another session id inside")},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    QSignalSpy rejected(peer.get(), &ProtocolPeer::voiceDatagramRejected);
    EXPECT_FALSE(sendAndWait(alice, testCase.datagram));
    ASSERT_EQ(rejected.count(), 1);
    EXPECT_EQ(rejected.at(0).at(0).toString(), testCase.reason);
  }
  EXPECT_EQ(peer->rejectedVoiceDatagramCount(), cases.size());
  EXPECT_EQ(peer->voiceMessageCount(PeerMediaWire::TransmitAudioFrameCommandType), 0);
  EXPECT_FALSE(alice.socket->hasPendingDatagrams());
}

TEST_F(PeerVoiceTest, AChangedKeyIsPushedOverTlsAndRequiredFromThenOn) {
  peer->setVoiceRelay(PeerVoiceRelay::Echo);
  PeerProbeClient* probe = connectedProbe();
  const auto login = probe->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword);
  ASSERT_TRUE(login);
  VoiceUser alice;
  alice.userId = login->userId();
  alice.sessionId = login->userSessionId();
  ASSERT_TRUE(PeerMediaWire::readUdpCryptKeyChangedEvent(
      probe->takeEnvelope(PeerMediaWire::UdpCryptKeyChangedEventType), &alice.key));
  alice.socket = std::make_unique<QUdpSocket>();
  ASSERT_TRUE(alice.socket->bind(QHostAddress(QHostAddress::LocalHost), 0));
  const QByteArray command = PeerMediaWire::transmitAudioFrameCommand(QByteArrayLiteral("frame"));
  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(alice.sessionId, alice.key, command)));
  ASSERT_FALSE(receiveEnvelope(alice).isEmpty());

  const QByteArray oldKey = alice.key;
  const QByteArray newKey = peer->changeUdpCryptKey(kAliceId);
  ASSERT_EQ(newKey.size(), 32);
  QByteArray pushedKey;
  ASSERT_TRUE(PeerMediaWire::readUdpCryptKeyChangedEvent(
      probe->takeEnvelope(PeerMediaWire::UdpCryptKeyChangedEventType), &pushedKey));
  EXPECT_EQ(pushedKey, newKey);
  EXPECT_EQ(peer->sessionOfUser(kAliceId)->udpCryptKey, newKey);

  EXPECT_FALSE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(alice.sessionId, oldKey, command)));
  alice.key = newKey;
  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(alice.sessionId, newKey, command)));
  EXPECT_FALSE(receiveEnvelope(alice).isEmpty());
}

TEST_F(PeerVoiceTest, ThePeerSendsAnyEnvelopeOrRawDatagramToAKnownEndpoint) {
  VoiceUser alice = logIn(QStringLiteral("alice"), kAlicePassword);
  const QByteArray event = PeerMediaWire::audioFrameEvent(kBobId, 0, QByteArrayLiteral("frame"));
  // No datagram from Alice yet: the peer does not know where to send.
  EXPECT_FALSE(peer->sendVoiceEnvelope(kAliceId, event));
  EXPECT_FALSE(peer->sendVoiceEnvelope(kBobId, event));

  const QByteArray ping = PingRequest(Request::nextRequestId(), 1, 0).toByteArray(false);
  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(alice.sessionId, alice.key, ping)));
  ASSERT_TRUE(peer->sendVoiceEnvelope(kAliceId, event));
  EXPECT_EQ(receiveEnvelope(alice), event);

  ASSERT_TRUE(peer->sendRawVoiceDatagram(kAliceId, QByteArrayLiteral("raw bytes")));
  QSignalSpy ready(alice.socket.get(), &QUdpSocket::readyRead);
  ASSERT_TRUE(alice.socket->hasPendingDatagrams() || ready.wait());
  EXPECT_EQ(alice.socket->receiveDatagram().data(), QByteArrayLiteral("raw bytes"));
}

TEST_F(PeerVoiceTest, ByIntercomFramesReachOnlyListenersOfARoomTheSenderTalksToWithAChannelPerSender) {
  peer->addAccount(QStringLiteral("carol"), kCarolPassword, kCarolId);
  peer->addRoom(PeerRoom{kTeamRoomId, QStringLiteral("Team"), true, {kAliceId, kBobId, kCarolId}});
  peer->addRoom(PeerRoom{kPairRoomId, QStringLiteral("Pair"), false, {kAliceId, kBobId}});
  peer->setVoiceRelay(PeerVoiceRelay::ByIntercom);
  VoiceUser alice = logIn(QStringLiteral("alice"), kAlicePassword);
  VoiceUser bob = logIn(QStringLiteral("bob"), kBobPassword);
  VoiceUser carol = logIn(QStringLiteral("carol"), kCarolPassword);
  const QByteArray ping = PingRequest(Request::nextRequestId(), 1, 0).toByteArray(false);
  for (VoiceUser* user : {&alice, &bob, &carol}) {
    ASSERT_TRUE(sendAndWait(*user, PeerVoiceDatagram::clientDatagram(user->sessionId, user->key, ping)));
  }
  // Alice talks to the team; Bob listens there; Carol talks to the team too but listens nowhere;
  // Alice listens only in the pair room, where nobody talks.
  peer->setUserIntercomSummary(UserIntercomSummary(kAliceId, {kPairRoomId}, {kTeamRoomId}, {}, {}));
  peer->setUserIntercomSummary(UserIntercomSummary(kBobId, {kTeamRoomId}, {}, {}, {}));
  peer->setUserIntercomSummary(UserIntercomSummary(kCarolId, {}, {kTeamRoomId}, {}, {}));

  // Bob is the one receiver of every frame; any other would have been queued before his was sent.
  const auto speak = [&](VoiceUser& speaker, const QByteArray& frame, int* audioChannelId) {
    ASSERT_TRUE(sendAndWait(speaker, PeerVoiceDatagram::clientDatagram(speaker.sessionId, speaker.key,
                                                                       PeerMediaWire::transmitAudioFrameCommand(frame))));
    qint64 senderUserId = 0;
    QByteArray relayedFrame;
    ASSERT_TRUE(PeerMediaWire::readAudioFrameEvent(receiveEnvelope(bob), &senderUserId, audioChannelId, &relayedFrame));
    EXPECT_EQ(senderUserId, speaker.userId);
    EXPECT_EQ(relayedFrame, frame);
    EXPECT_FALSE(alice.socket->hasPendingDatagrams());
    EXPECT_FALSE(carol.socket->hasPendingDatagrams());
  };
  int aliceChannel = -1;
  int carolChannel = -1;
  int aliceChannelAgain = -1;
  speak(alice, QByteArrayLiteral("alice speaks"), &aliceChannel);
  speak(carol, QByteArrayLiteral("carol speaks"), &carolChannel);
  speak(alice, QByteArrayLiteral("alice again"), &aliceChannelAgain);
  EXPECT_GT(aliceChannel, 0);
  EXPECT_GT(carolChannel, 0);
  EXPECT_NE(aliceChannel, carolChannel);
  EXPECT_EQ(aliceChannelAgain, aliceChannel);

  // Bob stops listening: Alice's next frame reaches nobody.
  peer->setUserIntercomSummary(UserIntercomSummary(kBobId, {}, {}, {}, {}));
  ASSERT_TRUE(sendAndWait(alice, PeerVoiceDatagram::clientDatagram(alice.sessionId, alice.key,
                                                                   PeerMediaWire::transmitAudioFrameCommand("x"))));
  // The relay pass is over once the frame is accepted, so any datagram would be queued by now.
  EXPECT_FALSE(bob.socket->hasPendingDatagrams());
  EXPECT_FALSE(alice.socket->hasPendingDatagrams());
  EXPECT_FALSE(carol.socket->hasPendingDatagrams());
}
