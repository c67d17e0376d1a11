#pragma once
// What the benchmarks over the protocol peer share: an event loop that runs until a condition
// holds, and the raw limit they compare with, a bare TLS socket pair on loopback with the peer's
// own certificate and Nagle's algorithm off, so both ends do the same TLS work as a client and the
// peer do, and nothing else.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"

namespace bench {

// Runs the loop until the condition holds; false after timeoutMillis. Unlike the test helper it
// does not sleep between turns: it waits for the next event, so the time measured is the work's.
inline bool runEventLoopUntil(const std::function<bool()>& condition, int timeoutMillis) {
  const QDeadlineTimer deadline(timeoutMillis);
  while (!condition()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

// The TLS server end of the bare pair.
class BareTlsServer : public QTcpServer {
 public:
  QSslSocket* socket = nullptr;

 protected:
  void incomingConnection(qintptr descriptor) override {
    const PeerCredential& credential = PeerCertificates::forTestRun().credential(PeerCertificateKind::AuthoritySigned);
    socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificateChain(credential.chain.isEmpty() ? QList<QSslCertificate>{credential.certificate}
                                                                : credential.chain);
    socket->setPrivateKey(credential.privateKey);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->startServerEncryption();
  }
};

// Seconds to move this many bytes from a TLS server socket to a TLS client socket on loopback,
// handshake excluded; negative on failure or after timeoutMillis.
inline double bareTlsSeconds(qint64 byteCount, int timeoutMillis) {
  BareTlsServer server;
  if (!server.listen(QHostAddress::LocalHost))
    return -1;
  QSslSocket client;
  client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  QSslConfiguration configuration = client.sslConfiguration();
  configuration.setCaCertificates({PeerCertificates::forTestRun().authorityCertificate()});
  client.setSslConfiguration(configuration);
  client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.serverPort());
  if (!runEventLoopUntil([&] { return client.isEncrypted() && server.socket && server.socket->isEncrypted(); }, 10'000))
    return -1;
  qint64 received = 0;
  QObject::connect(&client, &QSslSocket::readyRead, &client, [&] { received += client.readAll().size(); });
  const QByteArray chunk(256 * 1024, 'm');
  qint64 written = 0;
  // Keeps a few chunks queued, as a server streaming answers would, rather than one huge buffer.
  const auto feed = [&] {
    while (written < byteCount && server.socket->bytesToWrite() < 4 * chunk.size()) {
      const qint64 n = std::min<qint64>(chunk.size(), byteCount - written);
      server.socket->write(chunk.constData(), n);
      written += n;
    }
  };
  QObject::connect(server.socket, &QSslSocket::encryptedBytesWritten, server.socket, feed);
  QElapsedTimer timer;
  timer.start();
  feed();
  if (!runEventLoopUntil([&] { return received >= byteCount; }, timeoutMillis))
    return -1;
  return timer.nsecsElapsed() / 1e9;
}

// The main of a benchmark over the peer: debug lines off unless the environment variable
// logEnvironmentVariable is set (a line per message sent and received is the debug build's cost,
// not the work's), the client trusting the peer's test authority as the tests do, and the intro
// printed before the runs.
inline int runPeerBenchmarks(int argc, char** argv, const char* logEnvironmentVariable, const char* intro) {
  QCoreApplication application(argc, argv);
  if (!qEnvironmentVariableIsSet(logEnvironmentVariable))
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  PeerAuthorityTrust trust(PeerCertificates::forTestRun().authorityCertificate());
  std::printf("%s\n", intro);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
