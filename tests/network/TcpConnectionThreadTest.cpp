#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "LoopbackTlsServer.h"
#include "core/prime/DataLayerException.h"
#include "ManualTime.h"
#include "TestCertificates.h"
#include "network/impl/ServerCertificateVerifier.h"
#include "network/impl/TcpConnectionThread.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/ServerErrorEvent.h"
#include "support/HeapUsage.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "NetworkTestSupport.h"

using network_impl::ServerCertificateVerifier;
using network_impl::TcpConnectionThread;

namespace {

}  // namespace

class TcpConnectionThreadTest : public ::testing::Test {
 protected:
  // Connects a new thread to the server and waits until both ends see each other.
  void connectThread() {
    thread = new TcpConnectionThread(server.hostPort(), ProxySettings(),
                                     ServerCertificateVerifier::sha256Fingerprint(certificates.selfSigned.certificate),
                                     &owner);
    QObject::connect(thread, &TcpConnectionThread::connectedToServer, &owner, [this](TcpConnectionThread* from) {
      EXPECT_EQ(from, thread);
      ++connectedCount;
    });
    QObject::connect(thread, &TcpConnectionThread::disconnectedFromServer, &owner, [this](TcpConnectionThread* from) {
      EXPECT_EQ(from, thread.data());
      ++disconnectedCount;
    });
    QObject::connect(thread, &TcpConnectionThread::incomingNetworkMessage, &owner,
                     [this](const NetworkMessage& message, TcpConnectionThread* from) {
                       EXPECT_EQ(from, thread.data());
                       received.append(std::shared_ptr<NetworkMessage>(message.clone()));
                     });
    QObject::connect(thread, &TcpConnectionThread::clientServerTimeDiffReceived, &owner,
                     [this](qint64 diff) { timeDiffs.append(diff); });
    QObject::connect(thread, qOverload<const QByteArray&>(&TcpConnectionThread::sendToServer), &owner,
                     [this](const QByteArray&) { ++bytesHandedToConnection; });
    thread->start(QThread::InheritPriority);
    ASSERT_TRUE(waitUntil([this] { return connectedCount == 1; }));
    peer = server.waitForClient();
    ASSERT_NE(peer, nullptr);
  }

  // The ping requests the server has received so far.
  QList<const PingRequest*> pingsAtServer() const {
    QList<const PingRequest*> pings;
    for (const auto& message : peer->messages()) {
      if (auto* ping = dynamic_cast<const PingRequest*>(message.get())) pings.append(ping);
    }
    return pings;
  }

  // Runs the clock on to the moment the next ping leaves, and waits until the server has it.
  const PingRequest* nextPing() {
    const qsizetype before = pingsAtServer().size();
    const int sentBefore = bytesHandedToConnection;
    for (int i = 0; i < 400 && bytesHandedToConnection == sentBefore; ++i) time.advance(50);
    if (!waitUntil([&] { return pingsAtServer().size() > before; })) return nullptr;
    return pingsAtServer().last();
  }

  // Answers the ping as a server whose clock reads serverTime, and lets the answer arrive when the
  // client's clock has moved on by roundTripMillis.
  void answer(const PingRequest& ping, qint64 serverTime, qint64 roundTripMillis) {
    const qsizetype before = thread->pingStats().roundTripTimesInMillis().size();
    time.jump(roundTripMillis);
    peer->send(PingResponse(ping.requestId(), ping.clientTimestampUtcInMillis(), serverTime));
    ASSERT_TRUE(waitUntil([&] { return thread->pingStats().roundTripTimesInMillis().size() > before; }));
  }

  ManualTime time;
  const TestCertificates& certificates = TestCertificates::instance();
  LoopbackTlsServer server{TestCertificates::instance().selfSigned};
  QObject owner;
  QPointer<TcpConnectionThread> thread;
  LoopbackPeerSocket* peer = nullptr;
  int connectedCount = 0;
  int disconnectedCount = 0;
  int bytesHandedToConnection = 0;
  QList<std::shared_ptr<NetworkMessage>> received;
  QList<qint64> timeDiffs;
};

TEST_F(TcpConnectionThreadTest, RelaysMessagesBothWaysFromItsOwnThread) {
  connectThread();
  EXPECT_EQ(thread->objectName(), "network_impl::TcpConnectionThread");
  thread->sendToServer(ServerErrorEvent("to the server"));
  ASSERT_TRUE(waitUntil([&] { return peer->messages().size() == 1; }));

  peer->send(ServerErrorEvent("to the client"));
  peer->send(PingResponse(99, time.now(), time.now()));  // consumed, never relayed
  peer->send(ServerErrorEvent("after the ping response"));
  ASSERT_TRUE(waitUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(static_cast<const ServerErrorEvent&>(*received.at(0)).explanation(), "to the client");
  EXPECT_EQ(static_cast<const ServerErrorEvent&>(*received.at(1)).explanation(), "after the ping response");
  EXPECT_EQ(thread->pingStats().roundTripTimesInMillis().size(), 1);
}

TEST_F(TcpConnectionThreadTest, PingsEvery15sCarryTheLastRoundTripAndAnswersGiveTheClockDifference) {
  connectThread();
  const PingRequest* first = nextPing();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->previousRoundTripTimeInMillis(), 0);
  EXPECT_EQ(first->clientTimestampUtcInMillis(), time.now());

  // A client clock 5 s ahead of the server and a symmetric round trip of 200 ms.
  answer(*first, first->clientTimestampUtcInMillis() - 5'000 + 100, 200);
  EXPECT_EQ(timeDiffs, QList<qint64>({5'000}));
  EXPECT_EQ(thread->pingStats().roundTripTimesInMillis().last(), 200);

  const PingRequest* second = nextPing();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->previousRoundTripTimeInMillis(), 200);

  // A server without clock: the round trip counts, no clock difference.
  answer(*second, 0, 80);
  EXPECT_EQ(timeDiffs.size(), 1);
  EXPECT_EQ(thread->pingStats().roundTripTimesInMillis().last(), 80);

  // A round trip beyond the 16-bit range is kept wrapped.
  const PingRequest* third = nextPing();
  ASSERT_NE(third, nullptr);
  answer(*third, third->clientTimestampUtcInMillis(), 40'000);
  EXPECT_EQ(thread->pingStats().roundTripTimesInMillis().last(), qint16(40'000 - 65'536));
  EXPECT_TRUE(received.isEmpty());
}

// The round trip is measured on the monotonic clock: a wall clock set while a ping was on its way
// went whole into the round trip and half into the clock difference.
TEST_F(TcpConnectionThreadTest, AWallClockSetWhileAPingIsOnItsWayLeavesTheRoundTripAsItWas) {
  connectThread();
  for (const qint64 change : {-3'600'000LL, 3'600'000LL, -20'000LL}) {
    SCOPED_TRACE(change);
    const PingRequest* ping = nextPing();
    ASSERT_NE(ping, nullptr);
    // The server's clock 5 s behind the client's as the ping left, a symmetric 200 ms round trip.
    const qint64 serverTime = ping->clientTimestampUtcInMillis() - 5'000 + 100;
    time.setWallClock(time.now() + change);
    timeDiffs.clear();
    answer(*ping, serverTime, 200);
    EXPECT_EQ(thread->pingStats().roundTripTimesInMillis().last(), 200);
    // The difference of the clock as it now stands.
    EXPECT_EQ(timeDiffs, QList<qint64>({5'000 + change}));
  }
  EXPECT_EQ(disconnectedCount, 0);
}

TEST_F(TcpConnectionThreadTest, ThirtySecondsOfSilenceCountAsALostConnection) {
  connectThread();
  time.advance(20'000);
  peer->send(ServerErrorEvent("sign of life"));
  ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }));
  time.advance(29'000);  // 49 s after the start, 29 s after the message
  EXPECT_EQ(disconnectedCount, 0);
  time.advance(1'000);
  EXPECT_EQ(disconnectedCount, 1);
  // Only the relay is told; the socket itself stays up until the owner ends the thread.
  EXPECT_TRUE(peer->socket()->state() == QAbstractSocket::ConnectedState);
}

TEST_F(TcpConnectionThreadTest, SilenceCountsFromConstructionEvenWithoutAConnection) {
  QObject localOwner;
  auto* lonely = new TcpConnectionThread(HostPort(QStringLiteral("127.0.0.1"), 1), ProxySettings(), QByteArray(),
                                         &localOwner);
  QSignalSpy lost(lonely, &TcpConnectionThread::disconnectedFromServer);
  time.advance(TcpConnectionThread::SilenceTimeoutMillis - 100);
  EXPECT_EQ(lost.count(), 0);
  time.advance(100);
  EXPECT_EQ(lost.count(), 1);
  EXPECT_EQ(lost.first().first().value<TcpConnectionThread*>(), lonely);
}

TEST_F(TcpConnectionThreadTest, EndingTheThreadDeletesTheConnectionAndThenItself) {
  connectThread();
  LogCapture log;
  // The owner lets go of its own connections only; the thread's wiring to its connection stays.
  QObject::disconnect(thread, nullptr, &owner, nullptr);
  thread->exitAndDeleteLaterWhenFinished();
  ASSERT_TRUE(waitUntil([&] { return thread.isNull(); }));
  EXPECT_TRUE(log.contains(QtDebugMsg, "TcpConnection destroyed"));
  EXPECT_TRUE(waitUntil([&] { return peer->socket() == nullptr || peer->socket()->state() != QAbstractSocket::ConnectedState; }));
}

TEST_F(TcpConnectionThreadTest, ASocketLossIsRelayedWithItsError) {
  connectThread();
  QSignalSpy errors(thread.data(), &TcpConnectionThread::tcpConnectionError);
  peer->socket()->disconnectFromHost();
  ASSERT_TRUE(waitUntil([&] { return disconnectedCount == 1; }));
  ASSERT_GE(errors.count(), 1);
  EXPECT_EQ(errors.first().first().value<TcpConnectionError>().errorName(), "RemoteHostClosed");
}

TEST_F(TcpConnectionThreadTest, ARefusedCertificateIsRelayedBeforeTheLoss) {
  LoopbackTlsServer changed(certificates.changedSelfSigned);
  auto* refusedThread = new TcpConnectionThread(
      changed.hostPort(), ProxySettings(),
      ServerCertificateVerifier::sha256Fingerprint(certificates.selfSigned.certificate), &owner);
  QStringList order;
  QObject::connect(refusedThread, &TcpConnectionThread::serverCertificateRefused,
                   [&](const ServerCertificateRefusal& refusal) {
                     EXPECT_EQ(refusal.reason(), ServerCertificateRefusal::ChangedCertificate);
                     order.append("refused");
                   });
  QObject::connect(refusedThread, &TcpConnectionThread::tcpConnectionError,
                   [&](const TcpConnectionError& error) { order.append(error.errorName()); });
  QObject::connect(refusedThread, &TcpConnectionThread::disconnectedFromServer,
                   [&](TcpConnectionThread*) { order.append("disconnected"); });
  refusedThread->start(QThread::InheritPriority);
  ASSERT_TRUE(waitUntil([&] { return order.contains("disconnected"); }));
  EXPECT_EQ(order.first(), "refused");
  EXPECT_TRUE(order.contains("SslHandshakeFailed"));
}

TEST_F(TcpConnectionThreadTest, NoDebugLineOfSentOrReceivedMessagesShowsASecret) {
  LogCapture log;
  connectThread();
  const QString password = QStringLiteral("Very-Secret-Pa55word");
  const QByteArray sessionId = QByteArrayLiteral("session-id-0123456789abcdef");
  thread->sendToServer(InitConnectionRequest(Request::nextRequestId(), sessionId));
  thread->sendToServer(LoginRequest(Request::nextRequestId(), "alice", password, ClientType::currentType(),
                                    QStringLiteral("device-token-42"), true));
  ASSERT_TRUE(waitUntil([&] { return peer->messages().size() == 2; }));
  const auto* login = dynamic_cast<const LoginRequest*>(peer->messages().at(1).get());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->password(), password);  // it did travel, inside TLS

  peer->send(LoginResponse(login->requestId(), LoginResponseStatus::Success, sessionId, 17, false));
  ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }));
  EXPECT_TRUE(log.contains(QtDebugMsg, "Sending: LoginRequest"));
  EXPECT_TRUE(log.contains(QtDebugMsg, "Received: LoginResponse"));
  for (const QString& secret : {password, QString::fromLatin1(sessionId), QString::fromLatin1(sessionId.toHex()),
                                QString::fromLatin1(sessionId.toBase64()), QStringLiteral("device-token-42")}) {
    EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
  }
}

TEST_F(TcpConnectionThreadTest, AFloodOfLargeMessagesArrivesWholeAndInOrder) {
  connectThread();
  const int count = 40;  // 40 MiB, well over what may wait unhandled
  for (int i = 0; i < count; ++i) peer->send(ServerErrorEvent(QString::number(i) + QString(512 * 1024, 'w')));
  ASSERT_TRUE(waitUntil([&] { return received.size() == count; }, 60'000));
  for (int i = 0; i < count; ++i) {
    EXPECT_TRUE(static_cast<const ServerErrorEvent&>(*received.at(i)).explanation().startsWith(QString::number(i) + 'w'));
  }
}

// A receiver that throws (a failure of the local database, which the application object catches
// and reports) leaves the rest of the messages to come all the same, and what the failed one
// counted against the receive backlog is given back.
TEST_F(TcpConnectionThreadTest, MessagesAfterOneWhoseReceiverThrewStillArrive) {
  connectThread();
  QObject::connect(thread, &TcpConnectionThread::incomingNetworkMessage, &owner, [](const NetworkMessage& message) {
    if (static_cast<const ServerErrorEvent&>(message).explanation() == QStringLiteral("fails"))
      throw DataLayerException(QStringLiteral("TextMessageDaoImpl::insertTextMessage:1"),
                               QStringLiteral("database or disk is full"), 13);
  });
  for (const char* explanation : {"before", "fails", "after", "last"}) peer->send(ServerErrorEvent(explanation));
  int thrown = 0;
  const QDeadlineTimer deadline(kWaitMillis);
  while (received.size() < 4 && !deadline.hasExpired()) {
    try {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } catch (const DataLayerException&) {
      ++thrown;
    }
  }
  EXPECT_EQ(thrown, 1);
  ASSERT_EQ(received.size(), 4);
  EXPECT_EQ(static_cast<const ServerErrorEvent&>(*received.last()).explanation(), QStringLiteral("last"));
  EXPECT_EQ(thread->unhandledReceivedBytes(), 0);
}

TEST_F(TcpConnectionThreadTest, MessagesStillQueuedWhenTheThreadGoesAreFreedWithIt) {
  connectThread();
  QObject::disconnect(thread, nullptr, &owner, nullptr);
  constexpr int kCount = 8;
  constexpr qint64 kMessageBytes = 1024 * 1024;  // each explanation's UTF-16, once read
  const qint64 heapBefore = heapBytesInUse();
  qint64 envelopeBytes = 0;
  for (int i = 0; i < kCount; ++i) {
    const ServerErrorEvent event(QString(kMessageBytes / 2, QChar(u'a' + i)));
    envelopeBytes += event.toByteArray(false).size();
    peer->send(event);
  }
  // This thread's event loop stays still, so that the messages wait in its queue unhandled: the
  // server's socket is written out directly, and the connection's thread counts what it read.
  const QDeadlineTimer deadline(30'000);
  while (thread->unhandledReceivedBytes() < envelopeBytes && !deadline.hasExpired()) {
    if (!peer->socket()->waitForBytesWritten(20)) QThread::yieldCurrentThread();
  }
  ASSERT_EQ(thread->unhandledReceivedBytes(), envelopeBytes);
  delete thread.data();
  peer->socket()->abort();
  EXPECT_LT(heapBytesInUse() - heapBefore, kMessageBytes) << "the queued messages stayed on the heap";
}
