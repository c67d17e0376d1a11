/*
 * Runs a TcpConnection against a TLS server on the loopback address and checks what it sends,
 * reports and logs. A Client wraps the connection and turns its signals into counters and lists;
 * the tests write raw bytes through the server's peer socket and then wait until those records
 * show the expected result. Signals arrive only while the event loop turns, so a test has to wait
 * for a condition before it reads the records. The small helpers build frames, false headers and
 * repeatable noise, and a guard object changes the default TLS configuration for as long as it
 * lives. Most tests pin the self-signed certificate of their server, since the client refuses it
 * otherwise.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

#include <memory>
#include <vector>

#include "LoopbackTlsServer.h"
#include "TestCertificates.h"
#include "core/serialization/DataFrame.h"
#include "network/impl/ReceiveBacklog.h"
#include "network/impl/ServerCertificateVerifier.h"
#include "network/impl/TcpConnection.h"
#include "protocol/LoginRequest.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/ServerErrorEvent.h"
#include "support/HexBytes.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "NetworkTestSupport.h"

using network_impl::ReceiveBacklog;
using network_impl::ServerCertificateVerifier;
using network_impl::TcpConnection;
using network_impl::TcpConnectionLimits;

namespace {

// The client side of one test: a connection on the test's thread and everything it reported.
class Client {
 public:
  // Hooks every recorder up before start() can be called, so no signal is missed. The lambdas run
  // after the default member initialisers, which means the counters already hold their start
  // values.
  explicit Client(const HostPort& hostPort, const QByteArray& pin = QByteArray(),
                  const TcpConnectionLimits& limits = TcpConnectionLimits())
      : connection(hostPort, ProxySettings(), pin, limits) {
    QObject::connect(&connection, &TcpConnection::connectedToServer, [this] { ++connectedCount; });
    QObject::connect(&connection, &TcpConnection::disconnectedFromServer, [this] { ++disconnectedCount; });
    QObject::connect(&connection, &TcpConnection::tcpConnectionError,
                     [this](const TcpConnectionError& error) { errors.append(error); });
    QObject::connect(&connection, &TcpConnection::serverCertificateRefused,
                     [this](const ServerCertificateRefusal& refusal) {
                       // Besides the refusal, this notes how many errors and disconnects had been
                       // reported by then. Later checks can so prove the order of the signals,
                       // which the final totals would not show.
                       refusals.append(refusal);
                       errorsAtRefusal = errors.size();
                       disconnectedAtRefusal = disconnectedCount;
                     });
    QObject::connect(&connection, &TcpConnection::tcpBytesSent, [this](qint64 n) { bytesSent += n; });
    QObject::connect(&connection, &TcpConnection::tcpBytesReceived, [this](qint64 n) {
      bytesReceived += n;
      // The peak is sampled at each arrival of bytes, so a buffer that swells and shrinks again
      // between two waits of a test is still noticed.
      maxReceiveBuffer = qMax(maxReceiveBuffer, connection.receiveBufferSize());
    });
    QObject::connect(&connection, &TcpConnection::incomingNetworkMessageCreated,
                     [this](const std::shared_ptr<const NetworkMessage>& message, qint64 size) {
                       messages.push_back(message);
                       messageSizes.append(size);
                     });
  }

  bool waitForConnected() {
    // connectedCount can rise while the TLS handshake is still running, which the certificate test
    // makes use of. Waiting for unsentBytes() to reach zero as well lets the tests start with
    // nothing left in the send queue.
    return waitUntil([this] { return connectedCount > 0 && connection.unsentBytes() == 0; });
  }
  // Satisfied by at least count messages. A test that must rule out surplus messages compares
  // messages.size() itself afterwards.
  bool waitForMessages(size_t count) { return waitUntil([&] { return messages.size() >= count; }); }
  bool waitForDisconnected() { return waitUntil([this] { return disconnectedCount > 0; }); }

  const ServerErrorEvent* eventAt(size_t index) const {
    // Gives nullptr for an index out of range and for a message of another type. The tests
    // dereference the result, so they first wait until enough messages are there.
    return index < messages.size() ? dynamic_cast<const ServerErrorEvent*>(messages[index].get()) : nullptr;
  }

  TcpConnection connection;
  int connectedCount = 0;
  int disconnectedCount = 0;
  QList<TcpConnectionError> errors;
  QList<ServerCertificateRefusal> refusals;
  // Stays at -1 until a refusal comes, so a check for 0 also fails when no refusal was signalled.
  qsizetype errorsAtRefusal = -1;
  int disconnectedAtRefusal = -1;
  qint64 bytesSent = 0;
  qint64 bytesReceived = 0;
  qint64 maxReceiveBuffer = 0;
  std::vector<std::shared_ptr<const NetworkMessage>> messages;
  // Runs parallel to messages: the size at an index belongs to the message at the same index. The
  // backlog test depends on this when it releases messages.
  QList<qint64> messageSizes;
};

// Yields exactly the bytes that travel, header included, so tests can cut, damage or join frames
// at any offset.
QByteArray frameOf(const NetworkMessage& message) { return DataFrame(message.toByteArray(false)).toByteArray(); }

// The fixed seed gives the same bytes in every run, so a failure can be repeated. Each call starts
// from that seed again, so two results begin alike. The replacement below has as many characters
// as the text it replaces, which keeps the requested size.
QByteArray randomBytes(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(4711);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char(generator.generate() & 0xff);
  // A signature by chance would start a frame where the test expects none.
  bytes.replace("XPDEVDF:", "xpdevdf:");
  return bytes;
}

// Builds a 16-byte header without data: the signature, the length with its lowest byte first, and
// four zero bytes. For 8 MiB + 1, which is 0x00800001, the length bytes are 01 00 80 00. The tests
// use it only for lengths over the limit, where the frame is refused for its size.
QByteArray headerAnnouncing(qint32 length) {
  QByteArray header = DataFrameSignature;
  for (int i = 0; i < 4; ++i) header.append(char((length >> (8 * i)) & 0xff));
  header.append(QByteArray(4, '\0'));
  return header;
}

// Makes the test authority trusted by every TLS socket made while it lives.
class TrustedTestAuthority {
 public:
  // The default configuration is shared by the whole process and is taken over by a socket when it
  // is made. The guard must therefore exist before the client's socket does.
  TrustedTestAuthority() : m_saved(QSslConfiguration::defaultConfiguration()) {
    QSslConfiguration configuration = m_saved;
    configuration.addCaCertificate(TestCertificates::instance().authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
  }
  // Puts back what was the default at construction, so that later tests and later cases do not
  // trust the authority by accident.
  ~TrustedTestAuthority() { QSslConfiguration::setDefaultConfiguration(m_saved); }

 private:
  QSslConfiguration m_saved;
};

// Uses the function of the verifier itself, so pins made here have the form that the connection
// compares against.
QByteArray fingerprintOf(const TestIdentity& identity) {
  return ServerCertificateVerifier::sha256Fingerprint(identity.certificate);
}

}  // namespace

class TcpConnectionTest : public ::testing::Test {
 protected:
  const TestCertificates& certificates = TestCertificates::instance();
};

TEST_F(TcpConnectionTest, FramesTravelBothWaysAndArriveWholeHoweverTheBytesAreCut) {
  LoopbackTlsServer server(certificates.selfSigned);
  // The pin is what lets this self-signed certificate through; without it the handshake ends in a
  // refusal.
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned));
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);
  // Small frames leave at once rather than waiting for more to send.
  auto* socket = client.connection.findChild<QSslSocket*>();
  ASSERT_NE(socket, nullptr);
  // A value of 1 means that the system does not hold small writes back to merge them with later
  // ones.
  EXPECT_EQ(socket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);

  // Client to server; the byte count includes the 16 header bytes of the frame.
  const PingRequest ping(7, 1234, 0);
  // sendToServer() takes the bare message bytes and the connection adds the frame, whereas the
  // peer's sendRaw() needs finished frames.
  client.connection.sendToServer(ping.toByteArray(false));
  ASSERT_TRUE(waitUntil([&] { return peer->messages().size() == 1; }));
  EXPECT_EQ(peer->messages().first()->type(), NetworkMessageType::PingRequest);
  EXPECT_EQ(client.bytesSent, ping.toByteArray(false).size() + DataFrame::HeaderSize);

  // Two frames in one write: two messages, in order.
  peer->sendRaw(frameOf(ServerErrorEvent("first")) + frameOf(ServerErrorEvent("second")));
  ASSERT_TRUE(client.waitForMessages(2));
  EXPECT_EQ(client.eventAt(0)->explanation(), "first");
  EXPECT_EQ(client.eventAt(1)->explanation(), "second");

  // One frame cut into three writes: one message, after the third.
  const QByteArray frame = frameOf(ServerErrorEvent("cut in three"));
  // bytesReceived counts from the start of the connection, so the pieces are measured from this
  // mark.
  const qint64 before = client.bytesReceived;
  // The cuts fall in awkward places: 5 bytes end inside the signature, and the next 12 make 17,
  // one byte past the 16-byte header. The last write brings the rest of the data.
  peer->sendRaw(frame.left(5));
  // Waiting for each piece before sending the next keeps them from being merged into one read,
  // which would leave the reassembly untested.
  ASSERT_TRUE(waitUntil([&] { return client.bytesReceived >= before + 5; }));
  peer->sendRaw(frame.mid(5, 12));
  ASSERT_TRUE(waitUntil([&] { return client.bytesReceived >= before + 17; }));
  // Still two messages although the header is complete: a frame without all its data must stay in
  // the buffer.
  EXPECT_EQ(client.messages.size(), 2u);
  peer->sendRaw(frame.mid(17));
  ASSERT_TRUE(client.waitForMessages(3));
  EXPECT_EQ(client.eventAt(2)->explanation(), "cut in three");
  EXPECT_EQ(client.bytesReceived, before + frame.size());
  EXPECT_TRUE(client.errors.isEmpty());
}

TEST_F(TcpConnectionTest, BrokenBytesAreSkippedAndTheConnectionStaysUp) {
  LoopbackTlsServer server(certificates.selfSigned);
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned));
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);
  LogCapture log;

  // Garbage in front of a frame.
  peer->sendRaw("no frame here at all" + frameOf(ServerErrorEvent("after garbage")));
  ASSERT_TRUE(client.waitForMessages(1));
  EXPECT_EQ(client.eventAt(0)->explanation(), "after garbage");

  // A frame whose data is no message: dropped with a log line, reading goes on.
  peer->sendRaw(DataFrame(QByteArray("\xff\x7e not a message", 17)).toByteArray() +
                frameOf(ServerErrorEvent("after nonsense")));
  // DataFrame gives the nonsense a proper header and checksum, so the frame is accepted and the
  // failure comes only when a message is built from its data.
  ASSERT_TRUE(client.waitForMessages(2));
  EXPECT_EQ(client.eventAt(1)->explanation(), "after nonsense");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create NetworkMessage from QByteArray"));

  // A frame with a wrong checksum is dropped; the frame behind it is not held back.
  QByteArray damaged = frameOf(ServerErrorEvent("damaged"));
  // Flips the lowest bit of the last data byte. Signature and length stay intact, so the checksum
  // is the only thing that disagrees.
  damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x01);
  peer->sendRaw(damaged + frameOf(ServerErrorEvent("behind the damaged one")));
  ASSERT_TRUE(client.waitForMessages(3));
  EXPECT_EQ(client.eventAt(2)->explanation(), "behind the damaged one");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong checksum:"));
  // A separate write shows that reading also goes on with the next arrival, not just with bytes
  // that were already buffered.
  peer->sendRaw(frameOf(ServerErrorEvent("next arrival")));
  ASSERT_TRUE(client.waitForMessages(4));
  EXPECT_EQ(client.eventAt(3)->explanation(), "next arrival");
  // The exact count proves that none of the three broken inputs produced a message; the waits
  // above would have accepted extra ones.
  EXPECT_EQ(client.messages.size(), 4u);
  EXPECT_EQ(client.disconnectedCount, 0);
  EXPECT_TRUE(client.errors.isEmpty());
}

TEST_F(TcpConnectionTest, FloodsOfGarbageAndAFrameOverTheLimitKeepTheReceiveBufferSmall) {
  LoopbackTlsServer server(certificates.selfSigned);
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned));
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);

  // 16 MiB without a signature, then a header announcing 8 MiB + 1 followed by 9 MiB of data,
  // then a good frame: the client never waits for the oversized frame nor keeps the garbage.
  const QByteArray garbage = randomBytes(16 * 1024 * 1024);
  // The header announces 8388609 bytes but 9437184 follow, so 1048575 bytes lie behind the
  // declared end. They hold no signature either and have to be skipped before the good frame is
  // found.
  const QByteArray oversized = headerAnnouncing(TcpConnection::MaxFrameDataLength + 1) + randomBytes(9 * 1024 * 1024);
  const QByteArray good = frameOf(ServerErrorEvent("still here"));
  peer->sendRaw(garbage);
  peer->sendRaw(oversized);
  peer->sendRaw(good);
  ASSERT_TRUE(client.waitForMessages(1));
  EXPECT_EQ(client.eventAt(0)->explanation(), "still here");
  // Discarded bytes count as received too, so the total covers everything that was sent.
  EXPECT_EQ(client.bytesReceived, garbage.size() + oversized.size() + good.size());
  // More than 25 MiB pass through while the peak stays below 2 MiB, so neither the garbage nor the
  // oversized data can have been collected first.
  EXPECT_LT(client.maxReceiveBuffer, 2 * 1024 * 1024);
  EXPECT_EQ(client.disconnectedCount, 0);
}

// What comes too large to be taken is told once each, with the type its first bytes name and the
// size it declared, in its place among the messages; the messages around it arrive.
TEST_F(TcpConnectionTest, MessagesTooLargeToTakeAreToldWithTheirTypeAndSize) {
  LoopbackTlsServer server(certificates.selfSigned);
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned));
  QList<std::pair<NetworkMessageType::Value, qint64>> refused;
  // Holds, for each refusal, how many messages had arrived by then, which gives its place in the
  // sequence.
  QList<size_t> messagesBeforeEach;
  QObject::connect(&client.connection, &TcpConnection::oversizedMessageRefused, [&](NetworkMessageType type, qint64 size) {
    refused.append({type.value(), size});
    messagesBeforeEach.append(client.messages.size());
  });
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);

  constexpr qint32 kOver = TcpConnection::MaxFrameDataLength + 1;
  // The first bytes name the type and the noise fills the data up to exactly kOver bytes, so
  // declared and real length agree. The second variant has two bytes in front of the type, hence
  // kOver - 4, and must be told with the same type.
  const QByteArray plainChart = hex("5D 00") + randomBytes(kOver - 2);
  const QByteArray markedChart = hex("00 7F 5D 00") + randomBytes(kOver - 4);
  // Declares one byte more than the client inflates; a few bytes of zlib stream follow.
  const qint64 inflatedTooFar = NetworkMessage::MaxUncompressedArgsSize + 1;
  QByteArray bomb = hex("00 7F 5D 00");
  // Appends the size with its highest byte first, the order qCompress() uses for the size in front
  // of its stream.
  for (int shift = 24; shift >= 0; shift -= 8) bomb.append(char((inflatedTooFar >> shift) & 0xff));
  // qCompress() puts the true size in the first four bytes; mid(4) cuts it off so that the false
  // one takes its place. The stream holds only 1000 bytes, so the refusal can rest only on the
  // declared size.
  bomb += qCompress(QByteArray(1000, '\0')).mid(4);
  peer->sendRaw(frameOf(ServerErrorEvent("first")) + headerAnnouncing(kOver) + plainChart);
  peer->sendRaw(headerAnnouncing(kOver) + markedChart + frameOf(ServerErrorEvent("second")));
  // This frame is small and valid as a frame. It is refused for the size its content declares, not
  // for its length on the wire.
  peer->sendRaw(DataFrame(bomb).toByteArray() + frameOf(ServerErrorEvent("third")));
  LogCapture log;
  ASSERT_TRUE(client.waitForMessages(3));
  EXPECT_EQ(client.eventAt(2)->explanation(), "third");
  const QList<std::pair<NetworkMessageType::Value, qint64>> expected{
      {NetworkMessageType::UsersToRoomsChartResponse, kOver},
      {NetworkMessageType::UsersToRoomsChartResponse, kOver},
      {NetworkMessageType::UsersToRoomsChartResponse, inflatedTooFar}};
  EXPECT_EQ(refused, expected);
  // The order sent is first, plain chart, marked chart, second, bomb, third. One message precedes
  // each chart and two precede the bomb, which gives 1, 1, 2.
  EXPECT_EQ(messagesBeforeEach, (QList<size_t>{1, 1, 2}));

  // A header whose data has not begun to come names no type.
  peer->sendRaw(headerAnnouncing(kOver));
  peer->socket()->flush();
  // No data follows the header, so the refusal has to come from the 16 header bytes alone. A
  // client that waited for the type bytes would never report it.
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 4; }));
  EXPECT_EQ(refused.last(), std::make_pair(NetworkMessageType::Unknown, qint64(kOver)));
  EXPECT_EQ(client.disconnectedCount, 0);
}

TEST_F(TcpConnectionTest, APeerThatDropsInTheMiddleOfAFrameIsReportedAsLost) {
  LoopbackTlsServer server(certificates.selfSigned);
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned));
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);

  const QByteArray frame = frameOf(ServerErrorEvent(QString(1000, 'x')));
  // Half a frame leaves the client waiting for the rest when the connection ends; that half must
  // not turn into a message.
  peer->sendRaw(frame.left(frame.size() / 2));
  peer->socket()->flush();
  peer->socket()->disconnectFromHost();
  ASSERT_TRUE(client.waitForDisconnected());
  EXPECT_TRUE(client.messages.empty());
  ASSERT_FALSE(client.errors.isEmpty());
  EXPECT_EQ(client.errors.first().errorName(), "RemoteHostClosed");
  EXPECT_EQ(client.errors.first().hostPort(), server.hostPort());
  // Sending after the loss is dropped with its log line.
  LogCapture log;
  // The socket object still exists after the loss, so the log says that it is not connected.
  // Before start() the same call logs a null socket instead.
  client.connection.sendToServer(PingRequest(1, 2, 3).toByteArray(false));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "m_socket is not connected; Host: "));
}

TEST_F(TcpConnectionTest, AServerThatStopsReadingMakesTheClientGiveUpWithBoundedMemory) {
  LoopbackTlsServer server(certificates.selfSigned);
  TcpConnectionLimits limits;
  // A small limit lets the overflow come after a moderate amount of data, once the system's own
  // buffers are full.
  limits.maxUnsentBytes = 2 * 1024 * 1024;
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned), limits);
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);
  // Stops only after the connection is up, so that the handshake itself can finish.
  peer->stopReading();

  LogCapture log;
  const QByteArray message = ServerErrorEvent(QString(32 * 1024, 'y')).toByteArray(false);
  qint64 maxUnsent = 0;
  // The error normally ends the loop. The bound of 4000 makes the test fail at the assertion
  // below, rather than run forever, if the error never comes.
  for (int i = 0; i < 4000 && client.errors.isEmpty(); ++i) {
    client.connection.sendToServer(message);
    maxUnsent = qMax(maxUnsent, client.connection.unsentBytes());
    // Gives the socket the chance to write. Without it the queue would grow even if the peer were
    // reading, and the test would prove nothing about a stalled server.
    QCoreApplication::processEvents();
  }
  ASSERT_FALSE(client.errors.isEmpty());
  EXPECT_EQ(client.errors.first().errorName(), "SendBufferOverflow");
  // Measured straight after each send, so a message that would cross the limit must not be queued
  // first and refused later.
  EXPECT_LE(maxUnsent, limits.maxUnsentBytes);
  EXPECT_TRUE(client.waitForDisconnected());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "SendBufferOverflow"));
}

TEST_F(TcpConnectionTest, ReadingPausesWhileTooMuchReceivedDataWaitsToBeHandled) {
  LoopbackTlsServer server(certificates.selfSigned);
  TcpConnectionLimits limits;
  limits.socketReadBufferBytes = 64 * 1024;
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned), limits);
  const qint64 backlogLimit = 256 * 1024;
  // Shared between the connection, which adds what it receives, and the test, which plays the part
  // of the message handler and releases it.
  auto backlog = std::make_shared<ReceiveBacklog>(backlogLimit);
  client.connection.setReceiveBacklog(backlog);
  client.connection.start();
  ASSERT_TRUE(client.waitForConnected());
  LoopbackPeerSocket* peer = server.waitForClient();
  ASSERT_NE(peer, nullptr);

  const int messageCount = 128;  // 8 MiB in all
  const QByteArray frame = frameOf(ServerErrorEvent(QString(32 * 1024, 'z')));
  for (int i = 0; i < messageCount; ++i) peer->sendRaw(frame);

  // Nothing is handled (released): the client reads a little over the limit and pauses.
  ASSERT_TRUE(waitUntil([&] { return client.connection.isReadingPaused(); }));
  // One more turn of the event loop gives reads that are still pending a chance to show up before
  // the counts are taken.
  QCoreApplication::processEvents();
  const size_t heldCount = client.messages.size();
  EXPECT_LT(heldCount, size_t(messageCount));
  // The amount is greater than the limit, not equal to it: reading pauses only once whole messages
  // have carried the backlog past it.
  EXPECT_GT(backlog->bytes(), backlogLimit);
  // Leaves room for what was under way when the pause began: 256 KiB plus four read buffers of 64
  // KiB plus one frame, still far below the 8 MiB sent.
  EXPECT_LT(client.bytesReceived, backlogLimit + 4 * limits.socketReadBufferBytes + frame.size());

  // Handling the messages lets the rest in.
  size_t released = 0;
  // Releases each message once, with released marking how far it has come, so repeated calls are
  // harmless. When release() returns true, reading may go on. The queued call runs resumeReading()
  // from the event loop, after this loop has ended, so it does not deliver new messages in the
  // middle of it.
  auto releaseHandled = [&] {
    for (; released < client.messages.size(); ++released) {
      if (backlog->release(client.messageSizes.at(qsizetype(released)))) {
        QMetaObject::invokeMethod(&client.connection, &TcpConnection::resumeReading, Qt::QueuedConnection);
      }
    }
  };
  ASSERT_TRUE(waitUntil([&] {
    // Has to happen on each check: the client pauses again whenever the backlog fills, and without
    // further releases the remaining messages would never come.
    releaseHandled();
    return client.messages.size() == size_t(messageCount);
  }));
  releaseHandled();
  // Reaches zero only if the sizes reported with the messages add up to what the connection put on
  // the backlog.
  EXPECT_EQ(backlog->bytes(), 0);
  EXPECT_EQ(client.bytesReceived, qint64(messageCount) * frame.size());
}

TEST_F(TcpConnectionTest, MisuseIsLoggedAndChangesNothing) {
  LogCapture log;
  // No socket before start().
  TcpConnection idle(HostPort(QStringLiteral("127.0.0.1"), 9), ProxySettings());
  idle.sendToServer("bytes");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "m_socket is nullptr; Host: "));

  // An invalid address: start() does nothing at all.
  for (const HostPort& invalid : {HostPort(), HostPort(QStringLiteral("  "), 7000), HostPort(QStringLiteral("h"), 0)}) {
    Client client(invalid);
    // Removes the lines of the previous address, which would otherwise satisfy the check below.
    log.clear();
    client.connection.start();
    client.connection.sendToServer("bytes");
    EXPECT_TRUE(log.contains(QtCriticalMsg, "m_socket is nullptr")) << invalid.toString().toStdString();
    // No term can be negative, so a sum of 0 means that nothing at all was signalled.
    EXPECT_EQ(client.connectedCount + client.disconnectedCount + client.errors.size(), 0);
  }

  // Sending before the connection is up, and starting twice.
  LoopbackTlsServer server(certificates.selfSigned);
  Client client(server.hostPort(), fingerprintOf(certificates.selfSigned));
  client.connection.start();
  log.clear();
  // The event loop has not run since start(), so the connection cannot have been reported as up
  // yet.
  client.connection.sendToServer(PingRequest(1, 2, 3).toByteArray(false));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "m_socket is not connected; Host: "));
  client.connection.start();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Already started"));
  // The second start() must leave the first attempt alone, which still succeeds.
  EXPECT_TRUE(client.waitForConnected());
}

TEST_F(TcpConnectionTest, SubdomainsOfLocalhostAreDialledAsLocalhost) {
  LoopbackTlsServer server(certificates.selfSigned);
  // Lower-case names ending in .localhost are dialled as localhost. The upper-case name is
  // expected to be dialled unchanged, so the comparison minds case, and plain localhost stays as
  // it is.
  const struct {
    const char* configured;
    const char* dialled;
  } cases[] = {{"peer.localhost", "localhost"}, {"a.b.localhost", "localhost"}, {"PEER.LOCALHOST", "PEER.LOCALHOST"},
               {"localhost", "localhost"}};
  for (const auto& c : cases) {
    LogCapture log;
    Client client(HostPort(QString::fromLatin1(c.configured), server.port()), fingerprintOf(certificates.selfSigned));
    client.connection.start();
    const QString expected = QStringLiteral("Connecting to: \"%1:%2\"").arg(c.dialled).arg(server.port());
    // The line is logged during start(), so these cases need no wait for a connection.
    EXPECT_TRUE(log.contains(QtDebugMsg, expected)) << c.configured;
    // Only the dialled name is rewritten; hostPort() keeps the configured one.
    EXPECT_EQ(client.connection.hostPort().host(), c.configured);
  }
  // The rewritten name really reaches the server, whose certificate names localhost.
  {
    TrustedTestAuthority trusted;
    LoopbackTlsServer signedServer(certificates.signedByAuthority);
    // No pin is given, so the certificate has to pass on its own, including the check of the host
    // name. Checking against peer.localhost would not match a certificate that names localhost.
    Client viaSubdomain(HostPort(QStringLiteral("peer.localhost"), signedServer.port()));
    viaSubdomain.connection.start();
    EXPECT_TRUE(viaSubdomain.waitForConnected());
    EXPECT_NE(signedServer.waitForClient(), nullptr);
    EXPECT_TRUE(viaSubdomain.refusals.isEmpty());
  }
}

// What the client does with each kind of server certificate, with and without a pin.
TEST_F(TcpConnectionTest, ServerCertificatesAreVerifiedOrMatchedAgainstThePin) {
  // PinOfOwnCertificate is the fingerprint of the certificate that the server of the case
  // presents; PinOfSelfSigned always belongs to the same identity, whichever one is presented.
  enum Pin { NoPin, PinOfSelfSigned, PinOfOwnCertificate };
  // The rules behind the table: a certificate that verifies is accepted whatever the pin says. A
  // matching pin excuses a self-signed certificate or a wrong host name, but neither expiry nor an
  // unknown authority. A self-signed certificate that differs from the pin is told as changed, not
  // as untrusted.
  const struct {
    const char* name;
    const TestIdentity* identity;
    Pin pin;
    bool trustAuthority;
    int expectedRefusal;  // 0: connects
    // Null where the client connects; the loop moves on to the next case before reading it.
    const char* expectedError;
  } cases[] = {
      {"self-signed without pin", &certificates.selfSigned, NoPin, false, ServerCertificateRefusal::UntrustedCertificate,
       "SelfSignedCertificate"},
      {"self-signed with its pin", &certificates.selfSigned, PinOfOwnCertificate, false, 0, nullptr},
      {"changed certificate", &certificates.changedSelfSigned, PinOfSelfSigned, false,
       ServerCertificateRefusal::ChangedCertificate, "SelfSignedCertificate"},
      {"other host name with its pin", &certificates.selfSignedForOtherHost, PinOfOwnCertificate, false, 0, nullptr},
      {"other host name without pin", &certificates.selfSignedForOtherHost, NoPin, false,
       ServerCertificateRefusal::UntrustedCertificate, "HostNameMismatch"},
      {"expired even with its pin", &certificates.expiredSelfSigned, PinOfOwnCertificate, false,
       ServerCertificateRefusal::InvalidCertificate, "CertificateExpired"},
      {"unknown authority", &certificates.signedByAuthority, NoPin, false, ServerCertificateRefusal::InvalidCertificate,
       "UnableToGetLocalIssuerCertificate"},
      {"unknown authority with a pin", &certificates.signedByAuthority, PinOfOwnCertificate, false,
       ServerCertificateRefusal::InvalidCertificate, "UnableToGetLocalIssuerCertificate"},
      {"trusted authority", &certificates.signedByAuthority, NoPin, true, 0, nullptr},
      {"trusted authority, a stale pin does not matter", &certificates.signedByAuthority, PinOfSelfSigned, true, 0,
       nullptr},
      // Whoever sends the client to an address, that address's certificate must name it.
      {"trusted authority, certificate of another host", &certificates.signedByAuthorityForOtherHost, NoPin, true,
       ServerCertificateRefusal::UntrustedCertificate, "HostNameMismatch"},
      {"trusted authority, certificate of another host with its pin", &certificates.signedByAuthorityForOtherHost,
       PinOfOwnCertificate, true, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before server and client, so it is in place when their sockets are made and is
    // destroyed after them. A null pointer leaves the default configuration untouched.
    std::unique_ptr<TrustedTestAuthority> trusted(c.trustAuthority ? new TrustedTestAuthority : nullptr);
    LoopbackTlsServer server(*c.identity);
    const QByteArray pin = c.pin == NoPin             ? QByteArray()
                           : c.pin == PinOfSelfSigned ? fingerprintOf(certificates.selfSigned)
                                                      : fingerprintOf(*c.identity);
    // Dials by name because the host name is part of what is verified; the mismatch cases differ
    // only in the name their certificate carries.
    Client client(server.hostPort(QStringLiteral("localhost")), pin);
    client.connection.start();
    // A password handed over while the handshake runs must never leave unless the server is trusted.
    ASSERT_TRUE(waitUntil([&] { return client.connectedCount > 0; }));
    client.connection.sendToServer(
        LoginRequest(1, "alice", "pa55word", ClientType::currentType(), QString(), true).toByteArray(false));

    if (c.expectedRefusal == 0) {
      LoopbackPeerSocket* peer = server.waitForClient();
      ASSERT_NE(peer, nullptr);
      // The request was handed over early, so its arrival shows that it was kept through the
      // handshake and then sent, not dropped.
      ASSERT_TRUE(waitUntil([&] { return peer->messages().size() == 1; }));
      EXPECT_TRUE(client.refusals.isEmpty());
      continue;
    }
    ASSERT_TRUE(client.waitForDisconnected());
    ASSERT_EQ(client.refusals.size(), 1);
    const ServerCertificateRefusal& refusal = client.refusals.first();
    EXPECT_EQ(refusal.reason(), c.expectedRefusal);
    EXPECT_EQ(refusal.hostPort(), server.hostPort(QStringLiteral("localhost")));
    EXPECT_EQ(refusal.sha256Fingerprint(), fingerprintOf(*c.identity));
    // The refusal repeats the pin it was judged by, which is empty when none was given.
    EXPECT_EQ(refusal.pinnedSha256Fingerprint(), pin);
    EXPECT_TRUE(refusal.errorNames().contains(c.expectedError)) << refusal.toString().toStdString();
    // The cause comes first, then the failed handshake and the loss.
    EXPECT_EQ(client.errorsAtRefusal, 0);
    // Both snapshots are 0: at the moment of the refusal neither an error nor the disconnect had
    // been reported, though both are there by now.
    EXPECT_EQ(client.disconnectedAtRefusal, 0);
    ASSERT_FALSE(client.errors.isEmpty());
    EXPECT_EQ(client.errors.first().errorName(), "SslHandshakeFailed");
    // The server has no client to hand out here, whereas the accepted cases get a peer and find
    // the login request in it.
    EXPECT_EQ(server.waitForClient(0), nullptr);
  }
}
