// The voice link against the protocol peer over real UDP on the loopback: datagrams both ways
// under the session's key, the checks that drop everything else, and key changes.
#ifdef QUELDA_HAS_PEER

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <memory>

#include "ManualTime.h"
#include "NetworkTestSupport.h"
#include "media/voice_engine/AudioFrame.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/impl/AudioFrameSerializer.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/VoipHandler.h"
#include "network/impl/VoipHandlerServant.h"
#include "network_util/AesCrypt.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "protocol/AudioFrameEvent.h"
#include "protocol/PingResponse.h"
#include "protocol/TransmitAudioFrameCommand.h"
#include "support/LogCapture.h"
#include "tests/peer/PeerVoiceDatagram.h"
#include "tests/peer/ProtocolPeer.h"
#include "support/QtPrinters.h"

using network_impl::AudioFrameSerializer;
using network_impl::NetworkImpl;
using network_impl::VoipHandlerServant;

namespace {


// Builds the message a server sends when another user talks. The sender's id is what the tests
// look for in acceptedSenders, so each test picks ids that tell its datagrams apart; the 40 audio
// bytes repeat the id's low byte.
QByteArray audioFrameEventEnvelope(qint64 senderUserId) {
  const AudioFrame frame(QByteArray(40, char(senderUserId)), kCodecOpus, kSamplingRate48000, kMono, kFrameLength20ms,
                         true, 1, 1);
  return AudioFrameEvent(senderUserId, 1, AudioFrameSerializer::toByteArray(frame)).toByteArray(false);
}

}  // namespace

// Logs a real client in to a ProtocolPeer before each test. Tests then call startVoiceLink, send
// in either direction, and compare what the peer received or which senders the client accepted.
class VoipHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_shared<VirtualAudioBackend>();
    backend->addDevice(PlatformAudioDirection::Input, "mic", "Microphone");
    backend->addDevice(PlatformAudioDirection::Output, "spk", "Speakers");
    // The backend is set for the whole process and has to be in place, with both devices, before
    // the client is created with "mic" and "spk" in its audio settings.
    PlatformAudio::setBackend(backend);

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    ASSERT_TRUE(peer->start());
    needs = std::make_unique<TestNetworkNeeds>(dir.filePath(QStringLiteral("pins.ini")));
    // The peer's address is read only after start() has succeeded.
    needs->loginSettings = UserLoginSettings(peer->serverAddress().host(), peer->serverAddress().port(),
                                             QStringLiteral("alice"), kAlicePassword);
    needs->audio = AudioSetConfig("mic", "spk", false, 1.0, 1.0, false);
    // The tests need voipHandler() and udpCryptKey(), which they reach through NetworkImpl, hence
    // the cast from what createImpl returns.
    network.reset(static_cast<NetworkImpl*>(Network::createImpl(needs.get(), nullptr)));
    network->login();
    // Login and the arrival of the voice key are separate steps, as the late key test below shows,
    // so both are awaited. Without the key the voice link could not send its first ping.
    ASSERT_TRUE(waitUntil([&] { return network->isLoggedIn() && !network->udpCryptKey().isEmpty(); }));
  }

  void TearDown() override {
    // The client goes first, while the peer it is connected to still exists. A fresh backend then
    // replaces this test's one, so its devices don't reach the next test.
    network.reset();
    peer.reset();
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  // Starts the voice link and waits until its first ping has reached the peer, so that the peer
  // knows where to send.
  void startVoiceLink(const NetworkIntercomSummary& summary = NetworkIntercomSummary(true, true, true)) {
    network->setNetworkIntercomSummary(summary);
    ASSERT_NE(network->voipHandler(), nullptr);
    VoipHandlerServant* servant = network->voipHandler()->servant();
    // With the network object as context, the lambda runs on that object's thread and not on the
    // servant's. So acceptedSenders is touched only by the test's thread and needs no lock, but it
    // fills only while that thread's event loop runs.
    QObject::connect(servant, &VoipHandlerServant::farEndAudioFrameAccepted, network.get(),
                     [this](qint64 senderUserId, int) { acceptedSenders.append(senderUserId); });
    ASSERT_TRUE(waitUntil([&] { return peer->voiceMessageCount(NetworkMessageType::PingRequest) >= 1; }));
    // Read only after the ping, because the voice address and port in the session are learned from
    // that datagram.
    session = *peer->sessionOfUser(kAliceId);
    ASSERT_TRUE(session.hasVoiceEndpoint());
  }

  void sendAudioFrameFromClient(char fill = 'v') {
    VoipHandlerServant* servant = network->voipHandler()->servant();
    const AudioFrame frame(QByteArray(30, fill), kCodecOpus, kSamplingRate48000, kMono, kFrameLength20ms, true, 7, 8);
    // The call is queued to the servant's thread and returns before anything is sent, so callers
    // must wait for the peer to receive the frame. The lambda holds its own copy of the frame,
    // because the local one is gone by then.
    QMetaObject::invokeMethod(servant, [servant, frame] { servant->sendAudioFrame(frame); });
  }

  // The audio of each frame the peer has received from the client, in order.
  QList<QByteArray> audioSentToPeer() const {
    QList<QByteArray> audio;
    for (const QByteArray& envelope : peer->voiceEnvelopes(NetworkMessageType::TransmitAudioFrameCommand)) {
      std::unique_ptr<NetworkMessage> command(NetworkMessage::createFromByteArray(envelope));
      // An envelope that does not parse is left out, so it shows up as a missing entry in the
      // comparison. The cast below relies on the peer having selected envelopes by message type.
      if (!command) continue;
      audio.append(AudioFrameSerializer::fromByteArray(
                       static_cast<const TransmitAudioFrameCommand&>(*command).serializedAudioFrame())
                       .audioData());
    }
    return audio;
  }

  // Everything queued on the servant's thread so far has run, and what it reported on this
  // thread has been delivered.
  void settleServant() {
    VoipHandlerServant* servant = network->voipHandler()->servant();
    ASSERT_TRUE(QMetaObject::invokeMethod(servant, [] {}, Qt::BlockingQueuedConnection));
    QCoreApplication::processEvents();
  }

  QTemporaryDir dir;
  std::shared_ptr<VirtualAudioBackend> backend;
  // Created with the fixture, so it exists before SetUp logs in, and as an earlier member it is
  // destroyed after the peer and the network.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  // Declared before the network, which gets a raw pointer to it, so that it is destroyed later.
  std::unique_ptr<TestNetworkNeeds> needs;
  std::unique_ptr<NetworkImpl> network;
  PeerSession session;
  QList<qint64> acceptedSenders;
};

// Covers the plain case in both directions: the client's frame must reach the peer with audio and
// sequence number intact, and the peer's event must be accepted under its sender's id.
TEST_F(VoipHandlerTest, DatagramsTravelBothWaysUnderTheSessionKey) {
  startVoiceLink();
  EXPECT_EQ(peer->rejectedVoiceDatagramCount(), 0);

  sendAudioFrameFromClient();
  ASSERT_TRUE(waitUntil([&] { return peer->voiceMessageCount(NetworkMessageType::TransmitAudioFrameCommand) == 1; }));
  const QByteArray envelope = peer->voiceEnvelopes(NetworkMessageType::TransmitAudioFrameCommand).first();
  std::unique_ptr<NetworkMessage> command(NetworkMessage::createFromByteArray(envelope));
  ASSERT_TRUE(command);
  const AudioFrame frame =
      AudioFrameSerializer::fromByteArray(static_cast<TransmitAudioFrameCommand&>(*command).serializedAudioFrame());
  EXPECT_EQ(frame.audioData(), QByteArray(30, 'v'));
  // The frame was built with 7 and 8 as its last two arguments; the last one is the sequence
  // number.
  EXPECT_EQ(frame.seqNumber(), 8);

  ASSERT_TRUE(peer->sendVoiceEnvelope(kAliceId, audioFrameEventEnvelope(77)));
  ASSERT_TRUE(waitUntil([&] { return acceptedSenders == QList<qint64>{77}; }));
}

// Sends datagrams that each break one condition, then a good one as an end marker. All the bad
// ones that carry audio name sender 66, so a wrongly accepted one would appear in acceptedSenders
// beside 78.
TEST_F(VoipHandlerTest, DatagramsThatAreNotOurServersAudioFramesAreDropped) {
  startVoiceLink();
  const QByteArray otherKey = AesCrypt::generateCryptKey();
  const QByteArray dropped = audioFrameEventEnvelope(66);
  const QByteArray pingResponse = PingResponse(1, 2, 3).toByteArray(false);
  // In order: the right session under a wrong key, a foreign session id under the right key, a
  // correctly packed message that is no audio frame, bytes in no known format, and an empty
  // datagram.
  const QList<QByteArray> datagrams = {
      PeerVoiceDatagram::serverDatagram(session.userSessionId, otherKey, dropped),
      PeerVoiceDatagram::serverDatagram(QByteArray("another-users-session"), session.udpCryptKey, dropped),
      PeerVoiceDatagram::serverDatagram(session.userSessionId, session.udpCryptKey, pingResponse),
      QByteArray("not even a datagram of ours"),
      QByteArray(),
  };
  for (const QByteArray& datagram : datagrams) ASSERT_TRUE(peer->sendRawVoiceDatagram(kAliceId, datagram));

  // A valid datagram from another port of the same host.
  QUdpSocket stranger;
  // Port 0 lets the system pick a free port, so the source port is the only thing that sets this
  // datagram apart from a real one.
  ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
  stranger.writeDatagram(PeerVoiceDatagram::serverDatagram(session.userSessionId, session.udpCryptKey, dropped),
                         session.voiceAddress, session.voicePort);

  // The datagrams go in order over the loopback: once this one is in, the others were handled.
  ASSERT_TRUE(peer->sendVoiceEnvelope(kAliceId, audioFrameEventEnvelope(78)));
  // Waits with contains and not for an exact list, so that a stray 66 fails the comparison below,
  // which shows the list, and does not just run into the timeout.
  ASSERT_TRUE(waitUntil([&] { return acceptedSenders.contains(78); }));
  EXPECT_EQ(acceptedSenders, QList<qint64>{78});
}

// After a change the client must send under the new key and refuse the old one. Sender 90 comes
// under the old key and 91 under the new, so the list must hold 91 alone.
TEST_F(VoipHandlerTest, AKeyChangeIsAppliedInBothDirections) {
  startVoiceLink();
  const QByteArray oldKey = session.udpCryptKey;
  const QByteArray newKey = peer->changeUdpCryptKey(kAliceId);
  ASSERT_FALSE(newKey.isEmpty());
  ASSERT_NE(newKey, oldKey);
  // The peer has the new key at once, but the client learns of it over the connection. A frame
  // sent before that could still be under the old key.
  ASSERT_TRUE(waitUntil([&] { return network->udpCryptKey() == newKey; }));

  sendAudioFrameFromClient();
  ASSERT_TRUE(waitUntil([&] { return peer->voiceMessageCount(NetworkMessageType::TransmitAudioFrameCommand) == 1; }));
  // The peer counts datagrams it refuses, so zero shows that the client's frame was not tried
  // under the old key first.
  EXPECT_EQ(peer->rejectedVoiceDatagramCount(), 0);

  ASSERT_TRUE(peer->sendRawVoiceDatagram(
      kAliceId, PeerVoiceDatagram::serverDatagram(session.userSessionId, oldKey, audioFrameEventEnvelope(90))));
  ASSERT_TRUE(peer->sendVoiceEnvelope(kAliceId, audioFrameEventEnvelope(91)));
  ASSERT_TRUE(waitUntil([&] { return acceptedSenders.contains(91); }));
  EXPECT_EQ(acceptedSenders, QList<qint64>{91});
}

TEST_F(VoipHandlerTest, FramesAreSentOnlyWhileSomebodyListens) {
  // The third flag tells whether somebody listens. With the other two set the link still comes up
  // and pings, which startVoiceLink waits for, but audio must be held back.
  startVoiceLink(NetworkIntercomSummary(true, true, false));
  sendAudioFrameFromClient('u');  // nobody listens
  network->setNetworkIntercomSummary(NetworkIntercomSummary(true, true, true));
  sendAudioFrameFromClient('h');
  // The frames leave one after the other on one socket: had the first gone, it would be here by
  // the time the second is.
  ASSERT_TRUE(waitUntil([&] { return audioSentToPeer().contains(QByteArray(30, 'h')); }));
  // An exact comparison: the 'u' frame must have been dropped, not kept and sent once listeners
  // appeared.
  EXPECT_EQ(audioSentToPeer(), QList<QByteArray>{QByteArray(30, 'h')});
}

// Follows the handler through its life: absent with all flags off, created when the first is set,
// kept when the same summary comes again, and gone after logout.
TEST_F(VoipHandlerTest, TheLinkLivesWhileListeningOrTalkingAndEndsWithTheConnection) {
  network->setNetworkIntercomSummary(NetworkIntercomSummary(false, false, false));
  EXPECT_EQ(network->voipHandler(), nullptr);
  network->setNetworkIntercomSummary(NetworkIntercomSummary(true, false, false));
  auto* handler = network->voipHandler();
  ASSERT_NE(handler, nullptr);
  network->setNetworkIntercomSummary(NetworkIntercomSummary(true, false, false));
  // Compares pointers, so a handler that was torn down and built anew for an unchanged summary
  // would normally be noticed.
  EXPECT_EQ(network->voipHandler(), handler);
  // Set up before logout, because a spy records only signals emitted after its creation.
  QSignalSpy statsChanged(network.get(), &Network::voipStatsChanged);
  network->logout();
  ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::Offline; }));
  EXPECT_EQ(network->voipHandler(), nullptr);
  EXPECT_GE(statsChanged.size(), 1);
}

// The speakers pull the engine's mix 10 ms at a time; the recording stream of those frames leaves
// the link in whole 100 ms chunks, the rest waiting for the next frames.
TEST_F(VoipHandlerTest, RecordedAudioIsHandedOnInWholeHundredMillisecondChunks) {
  startVoiceLink();
  QSignalSpy recorded(network.get(), &Network::nextAudioFrameIsReadyToBeRecorded);
  // The output stream starts some time after the link does. Until it runs, nothing pulls the mix
  // and advancing the backend would yield no recording.
  ASSERT_TRUE(backend->waitUntil(
      [&] { return backend->runningStreamCount(PlatformAudioDirection::Output, QStringLiteral("spk")) == 1; },
      kBaseWaitMillis));
  const auto recordedBytes = [&] {
    qsizetype bytes = 0;
    for (const QList<QVariant>& emission : recorded) bytes += emission.first().toByteArray().size();
    return bytes;
  };
  ASSERT_TRUE(waitUntil([&] {
    // Each poll advances the backend itself, so the amount recorded depends on the number of polls
    // and not on the speed of the machine.
    backend->advance(50);
    return recordedBytes() >= 2 * VoipHandlerServant::RecordingChunkBytes;
  }));
  for (const QList<QVariant>& emission : recorded) {
    const qsizetype size = emission.first().toByteArray().size();
    // Zero is also a multiple of the chunk size, so an empty emission would pass the next check
    // without this one. One emission may hold several chunks.
    EXPECT_GT(size, 0);
    EXPECT_EQ(size % VoipHandlerServant::RecordingChunkBytes, 0) << size;
  }
}

class VoipHandlerLateKeyTest : public VoipHandlerTest {
 protected:
  // Left empty because the inherited SetUp waits for the voice key, which this test holds back.
  // The inherited TearDown still cleans up.
  void SetUp() override {}
};

TEST_F(VoipHandlerLateKeyTest, NothingIsSentUntilTheKeyArrives) {
  auto backend = std::make_shared<VirtualAudioBackend>();
  PlatformAudio::setBackend(backend);
  peer = std::make_unique<ProtocolPeer>();
  peer->addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
  // Must be set before the login, which would otherwise bring the key with it.
  peer->setPushUdpCryptKeyOnLogin(false);
  ASSERT_TRUE(peer->start());
  needs = std::make_unique<TestNetworkNeeds>(dir.filePath(QStringLiteral("pins.ini")));
  needs->loginSettings = UserLoginSettings(peer->serverAddress().host(), peer->serverAddress().port(),
                                           QStringLiteral("alice"), kAlicePassword);
  network.reset(static_cast<NetworkImpl*>(Network::createImpl(needs.get(), nullptr)));
  network->login();
  ASSERT_TRUE(waitUntil([&] { return network->isLoggedIn(); }));

  // Capturing starts before the link does, so the line cannot be missed. startVoiceLink is not
  // used here, since it waits for a ping that must not come.
  LogCapture log;
  network->setNetworkIntercomSummary(NetworkIntercomSummary(true, true, true));
  // This line proves that the client reached the point of sending and gave up for want of a key.
  // Only then does a ping count of zero mean anything.
  ASSERT_TRUE(waitUntil([&] { return log.contains(QtCriticalMsg, "m_udpCryptKey is empty"); }));
  EXPECT_EQ(peer->voiceMessageCount(NetworkMessageType::PingRequest), 0);

  // For this client the change delivers its first key. The link already running must take it up,
  // as the test does not start another.
  ASSERT_FALSE(peer->changeUdpCryptKey(kAliceId).isEmpty());
  ASSERT_TRUE(waitUntil([&] { return !network->udpCryptKey().isEmpty(); }));
  sendAudioFrameFromClient();
  ASSERT_TRUE(waitUntil([&] { return peer->voiceMessageCount(NetworkMessageType::TransmitAudioFrameCommand) == 1; }));
}

#endif  // QUELDA_HAS_PEER
