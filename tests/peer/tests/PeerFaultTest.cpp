// The fault switches do what they say, seen from a raw TLS client: closed at once, no TLS, silence,
// answers held until released, a frame cut in the middle, garbage, a frame over the limit, a peer
// that stops reading, dropped connections and a restart on the same port.
#include <QSignalSpy>
#include <QSslSocket>

#include "PeerTestFixture.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/DataFrame.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerMediaWire.h"

namespace {

PingRequest pingRequest() { return PingRequest(Request::nextRequestId(), 77, 0); }

// Bound for the waits that must see nothing happen.
constexpr int kQuietMillis = 300;

}  // namespace

// The tests watch the peer from both ends: the probe shows what arrives over the wire, while the
// peer's counters and signals tell what it accepted and read. Faults that hit the connection
// itself are set before the probe connects; those that hit messages are set once the connection is
// up, since the probe needs a working peer to get that far.
class PeerFaultTest : public PeerTestFixture {};

TEST_F(PeerFaultTest, AcceptAndCloseEndsTheConnectionBeforeTls) {
  peer->setFault(PeerFault::AcceptAndClose);
  // The spy must exist before the connect, as it records only signals emitted during its lifetime.
  QSignalSpy closed(peer.get(), &ProtocolPeer::connectionClosed);
  PeerProbeClient* probe = newProbe();
  probe->connectToPeer(peer->serverAddress());
  EXPECT_FALSE(probe->waitForEncrypted());
  EXPECT_EQ(probe->socket()->state(), QAbstractSocket::UnconnectedState);
  // The signal may already have come while the probe was waiting. wait() looks only for a further
  // emission, so without the count check it would run into its timeout.
  EXPECT_TRUE(closed.count() > 0 || closed.wait());
  EXPECT_EQ(peer->acceptedConnectionCount(), 1);
  // One accepted and none encrypted tells a close after the accept from a refused connection,
  // which would leave both counts at 0.
  EXPECT_EQ(peer->encryptedConnectionCount(), 0);
  EXPECT_EQ(peer->connectionCount(), 0);
}

TEST_F(PeerFaultTest, NoTlsHandshakeKeepsTheClientWaitingUntilDropped) {
  peer->setFault(PeerFault::NoTlsHandshake);
  QSignalSpy accepted(peer.get(), &ProtocolPeer::connectionAccepted);
  PeerProbeClient* probe = newProbe();
  probe->connectToPeer(peer->serverAddress());
  // The quiet time below must be measured on a connection that the peer has taken, or it would
  // prove nothing.
  ASSERT_TRUE(accepted.wait());
  EXPECT_FALSE(probe->waitForEncrypted(kQuietMillis));
  // QSslSocket is in ConnectedState as soon as TCP is up, even though no TLS answer ever came.
  EXPECT_EQ(probe->socket()->state(), QAbstractSocket::ConnectedState);

  peer->dropAllConnections();
  EXPECT_TRUE(probe->waitForDisconnected());
  EXPECT_EQ(peer->encryptedConnectionCount(), 0);
}

TEST_F(PeerFaultTest, SilentReadsAndCountsButAnswersNothingOfItsTrigger) {
  PeerProbeClient* probe = connectedProbe();
  // The second argument narrows the fault to one message type, which is why the ping is still
  // answered.
  peer->setFault(PeerFault::Silent, NetworkMessageType::HandshakeRequest);
  probe->send(handshakeRequest());
  probe->send(pingRequest());
  // The ping's answer follows anything the peer said about the handshake on the same stream.
  EXPECT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse));
  EXPECT_TRUE(probe->pendingEnvelopes().isEmpty());
  // The silence is the peer's choice: the request did arrive and was read.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::HandshakeRequest), 1);

  // Silent for every message: nothing at all, until the fault is cleared.
  peer->setFault(PeerFault::Silent);
  probe->send(handshakeRequest());
  probe->send(pingRequest());
  // The 2 includes the ping of the first half. Clearing the fault before this ping was read could
  // let it be answered after all.
  ASSERT_TRUE(waitForReceived(NetworkMessageType::PingRequest, 2));
  peer->clearFault();
  probe->send(pingRequest());
  EXPECT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse));
  // Only the last ping got an answer; what was swallowed during the fault is not answered late.
  EXPECT_TRUE(probe->pendingEnvelopes().isEmpty());
}

TEST_F(PeerFaultTest, SlowAnswersAreHeldAndTrickleOutAsTheTestReleasesThem) {
  PeerProbeClient* probe = connectedProbe();
  peer->setFault(PeerFault::SlowAnswers);
  probe->send(handshakeRequest());
  // Once the request is counted, its answer is expected among the held bytes.
  ASSERT_TRUE(waitForReceived(NetworkMessageType::HandshakeRequest, 1));
  const qint64 held = peer->heldByteCount();
  // The frame must be longer than the ten bytes released next, otherwise the check for an
  // incomplete answer would fail.
  ASSERT_GT(held, DataFrame::HeaderSize + 10);

  peer->releaseHeldBytes(10);
  ASSERT_TRUE(probe->waitForReceivedBytes(10));
  EXPECT_EQ(peer->heldByteCount(), held - 10);
  // No wait is needed: the ten bytes are in, and they are only the start of a longer frame.
  EXPECT_TRUE(probe->takeEnvelope(NetworkMessageType::HandshakeResponse, 0).isEmpty());

  // Answers given meanwhile queue up behind, in order.
  probe->send(pingRequest());
  // The ping's answer has to be in the queue before the release; the fault is still on, so a later
  // one would be held again.
  ASSERT_TRUE(waitForReceived(NetworkMessageType::PingRequest, 1));
  peer->releaseAllHeldBytes();
  EXPECT_EQ(peer->heldByteCount(), 0);
  EXPECT_TRUE(probe->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse));
  EXPECT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse));
}

TEST_F(PeerFaultTest, DropMidFrameCutsTheTriggersAnswerAndClosesTheConnection) {
  PeerProbeClient* probe = connectedProbe();
  peer->setFault(PeerFault::DropMidFrame, NetworkMessageType::InitConnectionRequest);
  probe->send(handshakeRequest());
  ASSERT_TRUE(probe->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse));
  // Taken after the handshake's answer, which the fault leaves alone, so that the difference below
  // counts the bytes of the cut answer only.
  const qint64 bytesBefore = probe->receivedByteCount();

  probe->send(InitConnectionRequest(Request::nextRequestId(), QByteArray()));
  EXPECT_TRUE(probe->waitForDisconnected());
  // Half of a frame arrived: more than its header, never a whole message.
  EXPECT_GT(probe->receivedByteCount() - bytesBefore, DataFrame::HeaderSize);
  EXPECT_TRUE(probe->pendingEnvelopes().isEmpty());
}

TEST_F(PeerFaultTest, GarbageAndOversizedFramesReplaceTheAnswerAndTheStreamRecovers) {
  struct Case {
    const char* name;
    PeerFault fault;
    qint64 minimumBytes;
  };
  // The minimum for the oversized frame is one byte more than the largest data length a frame may
  // have by default.
  const QList<Case> cases = {
      {"garbage", PeerFault::GarbageInsteadOfAnswer, 1024},
      {"oversized frame", PeerFault::OversizedFrameInsteadOfAnswer, DataFrame::DefaultMaxDataLength + 1},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Each case gets a connection of its own, so the second does not start with the bad bytes of
    // the first in its stream.
    PeerProbeClient* probe = connectedProbe();
    peer->setFault(testCase.fault, NetworkMessageType::HandshakeRequest);
    probe->send(handshakeRequest());
    EXPECT_TRUE(probe->waitForReceivedBytes(testCase.minimumBytes, 20000));
    EXPECT_TRUE(probe->pendingEnvelopes().isEmpty());

    // Frames after the bad bytes are read again: the reader resynchronises on the signature.
    probe->send(pingRequest());
    // The fault is still set, but only for the handshake, so the ping gets its normal answer
    // behind the bad bytes.
    EXPECT_TRUE(probe->take<PingResponse>(NetworkMessageType::PingResponse, 20000));
    EXPECT_TRUE(probe->isEncrypted());
    // Both cases share one peer, and the next connection should start without a fault.
    peer->clearFault();
  }
}

TEST_F(PeerFaultTest, StopReadingLeavesTheClientsDataUnsentUntilReadingResumes) {
  PeerProbeClient* probe = connectedProbe();
  peer->setFault(PeerFault::StopReading, NetworkMessageType::HandshakeRequest);
  probe->send(handshakeRequest());
  // The trigger itself is still answered; the peer stops reading behind it, so the big frames must
  // be sent only after this.
  ASSERT_TRUE(probe->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse));

  // 48 frames of 1 MiB: more than the kernel buffers of a loopback connection hold.
  constexpr int kFrameCount = 48;
  ArgList args;
  args.appendByteArray(QByteArray(1024 * 1024, 'v'));
  // Serialised once and sent raw many times. The event type is used nowhere else in this test,
  // which makes the frames easy to count at the peer.
  const QByteArray bigFrame = DataFrame(PeerMediaWire::envelope(NetworkMessageType::DataSyncRequiredEvent, args)).toByteArray();
  for (int i = 0; i < kFrameCount; ++i) {
    probe->sendRawBytes(bigFrame);
  }
  // Let the socket push what it can; it stops making progress once the peer's side is full.
  QSignalSpy written(probe->socket(), &QSslSocket::encryptedBytesWritten);
  // The body is empty on purpose: each wait returns true on progress and false after 300 ms
  // without any, which ends the loop. The 100 rounds bound it if the data keeps flowing.
  for (int round = 0; round < 100 && written.wait(kQuietMillis); ++round) {
  }
  // Unsent data can sit in either of two buffers, as plain bytes not yet encrypted or as encrypted
  // bytes not yet written to the network, so both are added.
  EXPECT_GT(probe->socket()->bytesToWrite() + probe->socket()->encryptedBytesToWrite(), 0);
  EXPECT_LT(peer->receivedCount(NetworkMessageType::DataSyncRequiredEvent), kFrameCount);
  EXPECT_LT(peer->receivedByteCount(), qint64(kFrameCount) * bigFrame.size());

  // Reading resumes and all 48 frames must come through: the pause delays data but loses none.
  peer->clearFault();
  EXPECT_TRUE(waitForReceived(NetworkMessageType::DataSyncRequiredEvent, kFrameCount));
}

TEST_F(PeerFaultTest, ConnectionsAreClosedOrDroppedOnCommand) {
  PeerProbeClient* first = connectedProbe();
  PeerProbeClient* second = connectedProbe();
  PeerProbeClient* third = connectedProbe();
  ASSERT_EQ(peer->connectionCount(), 3);
  // Used by index below, so the ids must be in the order of connecting: the first belongs to
  // first, the second to second.
  const QList<quint64> ids = peer->connectionIds();
  QSignalSpy closed(peer.get(), &ProtocolPeer::connectionClosed);

  // A close lets what was written go first.
  peer->link(ids.at(0))->send(PingResponse(5, 6, 7));
  peer->closeConnection(ids.at(0));
  EXPECT_TRUE(first->waitForDisconnected());
  // A wait of 0 will do, because nothing more can arrive after the disconnect.
  EXPECT_TRUE(first->take<PingResponse>(NetworkMessageType::PingResponse, 0));
  EXPECT_TRUE(closed.count() == 1 || closed.wait());

  peer->dropConnection(ids.at(1));
  EXPECT_TRUE(second->waitForDisconnected());
  // Read without another wait, so the peer must have signalled the drop by the time the client
  // noticed it.
  EXPECT_EQ(closed.count(), 2);
  EXPECT_TRUE(third->isEncrypted());
  EXPECT_EQ(peer->connectionCount(), 1);

  peer->dropAllConnections();
  EXPECT_TRUE(third->waitForDisconnected());
  EXPECT_EQ(peer->connectionCount(), 0);
}

TEST_F(PeerFaultTest, RestartOnTheSamePortDropsClientsAndKeepsAccountsAndSessions) {
  PeerProbeClient* before = connectedProbe();
  const auto login = before->logIn(kConfiguredAddress, QStringLiteral("alice"), kAlicePassword);
  ASSERT_TRUE(login);
  // Read while the peer still listens; it is needed for the attempt during the downtime and for
  // the comparison after the restart.
  const quint16 port = peer->port();

  // A server that is down refuses connections.
  peer->stop();
  EXPECT_TRUE(before->waitForDisconnected());
  EXPECT_FALSE(peer->isListening());
  PeerProbeClient* whileDown = newProbe();
  whileDown->connectToPeer(HostPort(QStringLiteral("127.0.0.1"), port));
  EXPECT_FALSE(whileDown->waitForEncrypted());
  EXPECT_EQ(whileDown->socket()->error(), QAbstractSocket::ConnectionRefusedError);

  ASSERT_TRUE(peer->restart());
  EXPECT_EQ(peer->port(), port);
  PeerProbeClient* after = connectedProbe();
  after->send(handshakeRequest());
  ASSERT_TRUE(after->take<HandshakeResponse>(NetworkMessageType::HandshakeResponse));
  // The session id comes from the login before the restart, so being logged in here means that the
  // peer kept the session.
  after->send(InitConnectionRequest(Request::nextRequestId(), login->userSessionId()));
  const auto init = after->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
  ASSERT_TRUE(init);
  EXPECT_EQ(init->status(), InitConnectionResponse::StatusIsLoggedIn);

  peer->forgetSessions();
  // Same connection and same id as before, yet a login is now required: the peer looks the session
  // up for each request instead of remembering the connection's earlier answer.
  after->send(InitConnectionRequest(Request::nextRequestId(), login->userSessionId()));
  const auto forgotten = after->take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse);
  ASSERT_TRUE(forgotten);
  EXPECT_EQ(forgotten->status(), InitConnectionResponse::StatusLoginRequired);
}
