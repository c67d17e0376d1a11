// The connection thread against the protocol peer: the real connection exchanges, the peer's
// faults and its certificates.
#ifdef QUELDA_HAS_PEER

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QPointer>
#include <QSslConfiguration>
#include <QTest>

#include <cstdio>

#include "ManualTime.h"
#include "network/impl/TcpConnectionThread.h"
#include "protocol/AudioFrameEvent.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/ServerErrorEvent.h"
#include "protocol/UdpCryptKeyChangedEvent.h"
#include "support/HeapUsage.h"
#include "support/LogCapture.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/ProtocolPeer.h"
#include "support/QtPrinters.h"
#include "NetworkTestSupport.h"

using network_impl::TcpConnectionThread;

namespace {

// Makes the peer's authority trusted by every TLS socket made while it lives.
class TrustedPeerAuthority {
 public:
  // The untouched default stays in m_saved and only a copy gains the authority, so the destructor
  // puts back exactly what stood before. The default configuration belongs to the whole process: a
  // socket takes it when it is made, so this object must exist before the thread starts, and
  // nested ones must go in reverse order.
  explicit TrustedPeerAuthority(const QSslCertificate& authority)
      : m_saved(QSslConfiguration::defaultConfiguration()) {
    QSslConfiguration configuration = m_saved;
    configuration.addCaCertificate(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
  }
  ~TrustedPeerAuthority() { QSslConfiguration::setDefaultConfiguration(m_saved); }

 private:
  QSslConfiguration m_saved;
};

}  // namespace

// Drives one connection thread at a time against a peer that already knows alice's account. The
// thread's signals are turned into counters and lists that the tests wait on. Nothing here clears
// them, so a test that starts several threads must do so between runs.
class TcpConnectionThreadPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer.addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    ASSERT_TRUE(peer.start());
  }

  // Returns before the connection is up, so callers wait on connectedCount. Every slot has owner
  // as its context object: it runs in the owner's thread, which lets it change the members without
  // a lock, and one disconnect call naming owner cuts all of them together.
  void startThread(const QByteArray& pin = QByteArray()) {
    thread = new TcpConnectionThread(peer.serverAddress(), ProxySettings(), pin, &owner);
    QObject::connect(thread, &TcpConnectionThread::connectedToServer, &owner, [this] { ++connectedCount; });
    QObject::connect(thread, &TcpConnectionThread::disconnectedFromServer, &owner, [this] { ++disconnectedCount; });
    QObject::connect(thread, &TcpConnectionThread::incomingNetworkMessage, &owner,
                     [this](const NetworkMessage& message, TcpConnectionThread*) {
                       // The list keeps its own clone, because the reference is only certain to be
                       // valid during the slot. QList needs copyable elements, hence shared_ptr
                       // and not unique_ptr.
                       received.append(std::shared_ptr<NetworkMessage>(message.clone()));
                     });
    QObject::connect(thread, &TcpConnectionThread::tcpConnectionError, &owner,
                     [this](const TcpConnectionError& error) { errors.append(error.errorName()); });
    QObject::connect(thread, &TcpConnectionThread::serverCertificateRefused, &owner,
                     [this](const ServerCertificateRefusal& refusal) { refusals.append(refusal); });
    QObject::connect(thread, &TcpConnectionThread::clientServerTimeDiffReceived, &owner,
                     [this](qint64 diff) { timeDiffs.append(diff); });
    thread->start(QThread::InheritPriority);
  }

  // Each call takes a fresh request id, so a test may send a second handshake on the same
  // connection.
  void sendHandshake() {
    thread->sendToServer(HandshakeRequest(Request::nextRequestId(), HandshakeRequest::CurrentClientProtocolVersion,
                                          peer.serverAddress(), NetworkMessageType::all()));
  }

  // Searches from the newest message back and returns null if none has the type. The message stays
  // owned by the received list: the pointer survives further appends, as the message itself does
  // not move, but not a clear().
  template <typename T>
  const T* lastReceivedAs() const {
    for (auto it = received.crbegin(); it != received.crend(); ++it) {
      if (auto* message = dynamic_cast<const T*>(it->get())) return message;
    }
    return nullptr;
  }

  // Members are made in this order and destroyed in reverse, so the manual clock is in place
  // before the peer is built and outlives both the peer and the owner.
  ManualTime time;
  ProtocolPeer peer;
  QObject owner;
  // Becomes null when the thread object is deleted, which is how the tests see that an ending
  // thread is really gone.
  QPointer<TcpConnectionThread> thread;
  int connectedCount = 0;
  int disconnectedCount = 0;
  QList<std::shared_ptr<NetworkMessage>> received;
  QStringList errors;
  QList<ServerCertificateRefusal> refusals;
  QList<qint64> timeDiffs;
};

TEST_F(TcpConnectionThreadPeerTest, LogsInPingsWithTheServerClockAndNeverLogsASecret) {
  TrustedPeerAuthority trusted(peer.caCertificate());
  // Made before the thread starts, so the capture covers connecting, the handshake and the login
  // as well as the ping.
  LogCapture log;
  peer.setServerClockOffset(-5'000);  // the server's clock is 5 s behind
  startThread();
  ASSERT_TRUE(waitUntil([&] { return connectedCount == 1; }));

  sendHandshake();
  ASSERT_TRUE(waitUntil([&] { return lastReceivedAs<HandshakeResponse>() != nullptr; }));
  EXPECT_FALSE(lastReceivedAs<HandshakeResponse>()->error().hasError());
  thread->sendToServer(InitConnectionRequest(Request::nextRequestId(), QByteArray()));
  ASSERT_TRUE(waitUntil([&] { return lastReceivedAs<InitConnectionResponse>() != nullptr; }));
  thread->sendToServer(LoginRequest(Request::nextRequestId(), QStringLiteral("alice"), kAlicePassword,
                                    ClientType::currentType(), QString(), true));
  // Waits for the key event and not for the login response. The response must already be there by
  // then, which the next check confirms, and the key is needed below as one of the secrets.
  ASSERT_TRUE(waitUntil([&] { return lastReceivedAs<UdpCryptKeyChangedEvent>() != nullptr; }));
  const LoginResponse* login = lastReceivedAs<LoginResponse>();
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->status(), LoginResponseStatus::Success);
  EXPECT_EQ(login->userId(), kAliceId);

  time.advance(TcpConnectionThread::PingIntervalMillis);
  ASSERT_TRUE(waitUntil([&] { return !timeDiffs.isEmpty(); }));
  // The difference is client minus server, so its sign is opposite to the offset: with the client
  // at T and the peer at T - 5000, T - (T - 5000) gives 5000.
  EXPECT_EQ(timeDiffs.first(), 5'000);
  // The manual clock stands still while the ping travels, so the round trip is exactly 0 however
  // long the exchange really takes.
  EXPECT_EQ(thread->pingStats().roundTripTimesInMillis(), QList<qint16>({0}));

  const QByteArray sessionId = login->userSessionId();
  const QByteArray udpKey = lastReceivedAs<UdpCryptKeyChangedEvent>()->udpCryptKey();
  // An empty secret must stop the test here: every string contains the empty one, so the loop
  // below would report each log line as a leak.
  ASSERT_FALSE(sessionId.isEmpty());
  ASSERT_FALSE(udpKey.isEmpty());
  for (const QString& line : log.messages()) {
    EXPECT_FALSE(line.contains(kAlicePassword)) << line.toStdString();
    for (const QByteArray& secret : {sessionId, udpKey}) {
      // Hex digits may be logged in either case, so case is ignored. In Base64 the case carries
      // data, so that search is exact.
      EXPECT_FALSE(line.contains(QString::fromLatin1(secret.toHex()), Qt::CaseInsensitive)) << line.toStdString();
      EXPECT_FALSE(line.contains(QString::fromLatin1(secret.toBase64()))) << line.toStdString();
    }
  }
}

// The peer misbehaves in answer to the handshake; the thread reports what it sees and stays sound.
TEST_F(TcpConnectionThreadPeerTest, FaultsOfThePeerEndInALossOrLeaveTheConnectionUsable) {
  // At most one flag is set in a row, and the flags choose the branch taken after the handshake is
  // sent. The text in name only labels a failure.
  const struct {
    const char* name;
    PeerFault fault;
    bool lostAtOnce;     // the socket reports the loss
    bool lostBySilence;  // only the 30 s of silence end it
    // Otherwise the connection stays up and, with the fault cleared, the next handshake is answered.
  } cases[] = {
      {"drop in the middle of a frame", PeerFault::DropMidFrame, true, false},
      {"garbage instead of the answer", PeerFault::GarbageInsteadOfAnswer, false, false},
      {"a frame over 8 MiB instead of the answer", PeerFault::OversizedFrameInsteadOfAnswer, false, false},
      {"silent", PeerFault::Silent, false, true},
      {"accept and close at once", PeerFault::AcceptAndClose, true, false},
      {"no TLS handshake", PeerFault::NoTlsHandshake, false, true},
  };
  TrustedPeerAuthority trusted(peer.caCertificate());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves all rows, so what the previous thread left behind is cleared before the
    // next one starts. Otherwise the waits on counters and messages could be met by old values.
    received.clear();
    connectedCount = disconnectedCount = 0;
    peer.clearFault();
    // The two faults that strike before any message can be read are set with 0 in place of a
    // message type. The others are tied to the handshake request, so the connection comes up
    // normally first.
    peer.setFault(c.fault, c.fault == PeerFault::AcceptAndClose || c.fault == PeerFault::NoTlsHandshake
                               ? 0
                               : short(NetworkMessageType::HandshakeRequest));
    startThread();
    // Accepts either signal, because a peer that closes at once may have its loss reported before
    // this wait looks.
    ASSERT_TRUE(waitUntil([&] { return connectedCount == 1 || disconnectedCount == 1; }));
    sendHandshake();

    if (c.lostAtOnce) {
      ASSERT_TRUE(waitUntil([&] { return disconnectedCount == 1; }));
    } else if (c.lostBySilence) {
      // No manual time has passed since the thread was made, so this stops one second short of the
      // limit and the next step lands exactly on it. The count is checked without waiting: the
      // loss must be reported while the clock is being advanced.
      time.advance(TcpConnectionThread::SilenceTimeoutMillis - 1'000);
      EXPECT_EQ(disconnectedCount, 0);
      time.advance(1'000);
      EXPECT_EQ(disconnectedCount, 1);
    } else {
      // The fault may be cleared only once the peer has taken the first handshake. Cleared sooner,
      // it would answer that one properly and the row would test nothing.
      ASSERT_TRUE(waitUntil([&] { return peer.receivedCount(NetworkMessageType::HandshakeRequest) > 0; }));
      peer.clearFault();
      sendHandshake();
      ASSERT_TRUE(waitUntil([&] { return lastReceivedAs<HandshakeResponse>() != nullptr; }));
      EXPECT_EQ(disconnectedCount, 0);
      EXPECT_EQ(received.size(), 1);  // the broken answer became no message
    }
    // The wait on receivedCount needs a fresh start in each row. The garbage row sends two
    // handshakes, and with those still counted the oversized row would clear its fault too early.
    peer.resetCounters();
    // Cuts only the connections to owner, so that the ending of this thread cannot add to the
    // counters of the next row. The thread's own internal connections stay, as it needs them to
    // shut down.
    QObject::disconnect(thread, nullptr, &owner, nullptr);
    thread->exitAndDeleteLaterWhenFinished();
    ASSERT_TRUE(waitUntil([&] { return thread.isNull(); }));
  }
}

TEST_F(TcpConnectionThreadPeerTest, APeerThatStopsReadingIsGivenUpWhenTheUnsentDataGrowsTooLarge) {
  TrustedPeerAuthority trusted(peer.caCertificate());
  // The handshake is still answered under this fault, which lets the test know that the exchange
  // works before it starts sending bulk data.
  peer.setFault(PeerFault::StopReading, NetworkMessageType::HandshakeRequest);
  startThread();
  ASSERT_TRUE(waitUntil([&] { return connectedCount == 1; }));
  sendHandshake();
  ASSERT_TRUE(waitUntil([&] { return lastReceivedAs<HandshakeResponse>() != nullptr; }));

  const ServerErrorEvent bulk(QString(512 * 1024, 'b'));  // 1 MiB of UTF-16 a message
  // The cap of 200 messages limits the data to about 200 MiB should the overflow never be
  // reported. Turning the event loop after each send lets the queued error signal arrive, which
  // ends the loop early.
  for (int i = 0; i < 200 && errors.isEmpty(); ++i) {
    thread->sendToServer(bulk);
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(waitUntil([&] { return errors.contains("SendBufferOverflow"); }, 30'000));
  EXPECT_TRUE(waitUntil([&] { return disconnectedCount == 1; }));
}

// A hostile server sends compressed frames of about 64 KiB that inflate to about 64 MiB each, as
// fast as the client reads them, to a receiver that is slow: it handles a message only once the
// connection has paused. Counted by what crossed the network, the 16 MiB backlog would let some
// 250 of them wait, 16 GiB once inflated; counted inflated, one is over the limit.
TEST_F(TcpConnectionThreadPeerTest, CompressionBombsLeaveTheClientsMemoryBounded) {
  // What may wait (the limit and one message past it), one more message being inflated and read,
  // and room for the socket buffers and the rest of the process.
  constexpr qint64 kBoundBytes = 160 * 1024 * 1024;
  // Twelve messages of about 64 MiB come to some 768 MiB, nearly five times the bound, so a client
  // that let them pile up could not pass.
  constexpr int kBombCount = 12;
  TrustedPeerAuthority trusted(peer.caCertificate());
  startThread();
  ASSERT_TRUE(waitUntil([&] { return connectedCount == 1; }));
  // The fixture's receiver keeps copies; this test holds nothing that it handled.
  QObject::disconnect(thread, &TcpConnectionThread::incomingNetworkMessage, &owner, nullptr);

  // Taken once the connection stands and before the first bomb, so that peak measures only the
  // growth the bombs cause.
  const qint64 baseline = heapBytesInUse();
  qint64 peak = 0;
  int bombsHandled = 0;
  int pausesMissed = 0;
  auto sample = [&] { peak = qMax(peak, heapBytesInUse() - baseline); };
  QObject::connect(thread, &TcpConnectionThread::incomingNetworkMessage, &owner,
                   [&](const NetworkMessage& message, TcpConnectionThread*) {
                     // The cast below is valid only for this type, so everything else, such as a
                     // handshake answer, is passed over.
                     if (message.type() != NetworkMessageType::AudioFrameEvent) return;
                     ++bombsHandled;
                     // Confirms that the bombs really inflate to nearly the largest size allowed,
                     // since small ones would prove nothing about memory. The 64 bytes leave room
                     // for whatever else the arguments hold.
                     EXPECT_GE(static_cast<const AudioFrameEvent&>(message).serializedAudioFrame().size(),
                               NetworkMessage::MaxUncompressedArgsSize - 64);
                     // Busy here, while the connection's thread reads on until it pauses or the
                     // client holds too much.
                     const QDeadlineTimer deadline(kWaitMillis);
                     // The event loop is not turned here, so no second message can be delivered
                     // inside this slot. Leaving by the deadline or by the bound instead of by a
                     // pause is what the check after the loop counts as missed.
                     while (!thread->isReadingPaused() && peak <= kBoundBytes && !deadline.hasExpired()) {
                       sample();
                       QThread::yieldCurrentThread();
                     }
                     sample();
                     if (!thread->isReadingPaused()) ++pausesMissed;
                   });
  peer.setFault(PeerFault::CompressionBombs, NetworkMessageType::HandshakeRequest);
  sendHandshake();
  ASSERT_TRUE(waitUntil(
      [&] {
        // Samples between messages too, and the wait ends at the first sign of failure, so a
        // broken client does not go on filling memory until the timeout.
        sample();
        return bombsHandled >= kBombCount || disconnectedCount > 0 || peak > kBoundBytes || pausesMissed > 0;
      },
      120'000));
  const qint64 bombsSent = peer.compressionBombsSent();
  peer.clearFault();
  // The slot holds references to this test's local variables, so it is cut off before the thread
  // is ended.
  QObject::disconnect(thread, nullptr, &owner, nullptr);
  thread->exitAndDeleteLaterWhenFinished();
  ASSERT_TRUE(waitUntil([&] { return thread.isNull(); }));

  std::printf("Compression bombs: %d handled of %lld sent; peak heap growth %.1f MiB (bound %lld MiB)\n",
              bombsHandled, qlonglong(bombsSent), double(peak) / (1024 * 1024), qlonglong(kBoundBytes >> 20));
  // By the sizes above, 16 MiB of backlog, one message past it and one being inflated make 16 + 64
  // + 64 = 144 MiB, which leaves 16 MiB for the rest.
  EXPECT_LE(peak, kBoundBytes);
  EXPECT_EQ(pausesMissed, 0);
  // The client keeps up: every bomb is read and handled, the connection stays.
  EXPECT_GE(bombsHandled, kBombCount);
  EXPECT_EQ(disconnectedCount, 0);
}

// The server sends a burst and hangs up while the owner's thread is busy, the server on a thread
// of its own as it is on a machine of its own. The burst waits in the connection's queue: a call
// posted behind it (a click, say) runs after one turn's share of it, not after all of it, and the
// loss the burst ended with is told after its last message.
TEST(TcpConnectionThreadBurstTest, ABurstIsHandedOnATurnsShareAtATimeAndTheLossComesAfterItsLastMessage) {
  constexpr int kShare = TcpConnectionThread::MaxMessagesHandledInATurn;
  // More than three shares, so handing over the burst takes at least four turns.
  constexpr int kBurst = 3 * kShare + 17;
  ManualTime time;
  PeerOnItsOwnThread server;
  HostPort address;
  QSslCertificate authority;
  // The peer is built inside the server's thread because Qt sockets and timers belong to the
  // thread that creates them. The address and certificate are copied out here for use once run()
  // returns.
  server.run([&] {
    server.holder() = std::make_unique<ProtocolPeer>();
    server.peer().addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    ASSERT_TRUE(server.peer().start());
    address = server.peer().serverAddress();
    authority = server.peer().caCertificate();
  });
  TrustedPeerAuthority trusted(authority);
  QObject owner;
  QPointer<TcpConnectionThread> thread = new TcpConnectionThread(address, ProxySettings(), QByteArray(), &owner);
  bool connected = false;
  QList<short> answers;
  int burstReceived = 0;
  // -1 means no loss yet, which keeps it apart from a loss reported before any message, which
  // would give 0.
  int receivedAtLoss = -1;
  QObject::connect(thread, &TcpConnectionThread::connectedToServer, &owner, [&] { connected = true; });
  QObject::connect(thread, &TcpConnectionThread::incomingNetworkMessage, &owner,
                   [&](const NetworkMessage& message, TcpConnectionThread*) {
                     if (message.type() == NetworkMessageType::ServerErrorEvent)
                       ++burstReceived;
                     else
                       answers.append(message.type().value());
                   });
  QObject::connect(thread, &TcpConnectionThread::disconnectedFromServer, &owner,
                   [&] { receivedAtLoss = burstReceived; });
  thread->start(QThread::InheritPriority);
  ASSERT_TRUE(waitUntil([&] { return connected; }));
  // The answers list is never cleared, so an exchange only really waits for an answer type that
  // has not been seen before.
  const auto exchange = [&](const NetworkMessage& request, short answerType) {
    thread->sendToServer(request);
    return waitUntil([&] { return answers.contains(answerType); });
  };
  ASSERT_TRUE(exchange(HandshakeRequest(Request::nextRequestId(), HandshakeRequest::CurrentClientProtocolVersion,
                                        address, NetworkMessageType::all()),
                       NetworkMessageType::HandshakeResponse));
  ASSERT_TRUE(exchange(InitConnectionRequest(Request::nextRequestId(), QByteArray()),
                       NetworkMessageType::InitConnectionResponse));
  ASSERT_TRUE(exchange(LoginRequest(Request::nextRequestId(), QStringLiteral("alice"), kAlicePassword,
                                    ClientType::currentType(), QString(), true),
                       NetworkMessageType::UdpCryptKeyChangedEvent));

  // Sending and closing happen in one call on the server's thread, with the close last, so the
  // loss follows directly on the burst.
  server.run([&] {
    for (int i = 0; i < kBurst; ++i) server.peer().sendToUser(kAliceId, ServerErrorEvent(QString::number(i)));
    for (const quint64 id : server.peer().connectionsOfUser(kAliceId)) server.peer().closeConnection(id);
  });
  // This thread stays busy, without turning its event loop, until the whole burst and the loss wait.
  busyUntil([&] { return thread->waitingReceivedCount() >= kBurst + 1; });
  ASSERT_GE(thread->waitingReceivedCount(), kBurst + 1);
  int receivedBeforeTheCall = -1;
  // Posted while the whole burst is waiting, this call notes how many messages got ahead of it.
  QMetaObject::invokeMethod(&owner, [&] { receivedBeforeTheCall = burstReceived; }, Qt::QueuedConnection);

  ASSERT_TRUE(waitUntil([&] { return receivedAtLoss >= 0; }));
  // -1 here would mean that the loss was reported before the posted call had run at all.
  EXPECT_GE(receivedBeforeTheCall, 0);
  EXPECT_LE(receivedBeforeTheCall, kShare);
  EXPECT_EQ(receivedAtLoss, kBurst);
  EXPECT_EQ(burstReceived, kBurst);
  QObject::disconnect(thread, nullptr, &owner, nullptr);
  thread->exitAndDeleteLaterWhenFinished();
  ASSERT_TRUE(waitUntil([&] { return thread.isNull(); }));
}

TEST_F(TcpConnectionThreadPeerTest, ThePeersCertificatesAreTrustedOnlyAsFarAsTheyDeserve) {
  // The first two rows show the same kind of certificate with and without its authority trusted.
  // The expired row has both the authority and its own pin on its side and must still be refused,
  // so neither outweighs the expiry.
  const struct {
    const char* name;
    PeerCertificateKind kind;
    bool trustAuthority;
    bool pinOwnCertificate;
    int expectedRefusal;  // 0: connects and is answered
  } cases[] = {
      {"authority signed", PeerCertificateKind::AuthoritySigned, true, false, 0},
      {"authority unknown", PeerCertificateKind::AuthoritySigned, false, false,
       ServerCertificateRefusal::InvalidCertificate},
      {"self-signed without pin", PeerCertificateKind::SelfSigned, false, false,
       ServerCertificateRefusal::UntrustedCertificate},
      {"self-signed with its pin", PeerCertificateKind::SelfSigned, false, true, 0},
      {"expired", PeerCertificateKind::Expired, true, true, ServerCertificateRefusal::InvalidCertificate},
      {"other host", PeerCertificateKind::OtherHost, true, false, ServerCertificateRefusal::UntrustedCertificate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by a pointer so that a row can go without it. It is made before the thread starts and
    // destroyed at the end of the row, after the thread is gone, so trust does not carry over into
    // the next row.
    std::unique_ptr<TrustedPeerAuthority> trusted(c.trustAuthority ? new TrustedPeerAuthority(peer.caCertificate())
                                                                   : nullptr);
    peer.setServerCertificate(c.kind);
    received.clear();
    refusals.clear();
    connectedCount = disconnectedCount = 0;
    // The pin is computed after the row's certificate is set, so it matches what the peer will
    // present. An empty array stands for no pin.
    startThread(c.pinOwnCertificate ? PeerCertificates::sha256Fingerprint(peer.serverCertificate()) : QByteArray());
    // This is expected in the refused rows as well: the signal tells of the connection, not of an
    // accepted certificate.
    ASSERT_TRUE(waitUntil([&] { return connectedCount == 1; }));
    sendHandshake();
    // Sent without waiting for the handshake answer, so that the password is already handed over
    // when a certificate is refused. The refused rows then check that it never reached the peer.
    thread->sendToServer(LoginRequest(Request::nextRequestId(), QStringLiteral("alice"), kAlicePassword,
                                      ClientType::currentType(), QString(), true));
    if (c.expectedRefusal == 0) {
      EXPECT_TRUE(waitUntil([&] { return lastReceivedAs<HandshakeResponse>() != nullptr; }));
      EXPECT_TRUE(refusals.isEmpty());
    } else {
      ASSERT_TRUE(waitUntil([&] { return disconnectedCount == 1; }));
      ASSERT_EQ(refusals.size(), 1);
      EXPECT_EQ(refusals.first().reason(), c.expectedRefusal);
      EXPECT_EQ(refusals.first().sha256Fingerprint(), PeerCertificates::sha256Fingerprint(peer.serverCertificate()));
      EXPECT_EQ(peer.receivedCount(NetworkMessageType::LoginRequest), 0);
      EXPECT_EQ(peer.encryptedConnectionCount(), 0);
    }
    // The zero counts above hold for one row only because of this reset: the authority-signed row
    // makes an encrypted connection, which would otherwise fail the row after it.
    peer.resetCounters();
    QObject::disconnect(thread, nullptr, &owner, nullptr);
    thread->exitAndDeleteLaterWhenFinished();
    ASSERT_TRUE(waitUntil([&] { return thread.isNull(); }));
  }
}

#endif  // QUELDA_HAS_PEER
