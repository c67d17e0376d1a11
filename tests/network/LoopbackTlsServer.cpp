/*
 * Accepts TLS clients on a free loopback port and turns their bytes into protocol messages. The
 * server wraps each connection in a peer socket and queues it until waitForClient hands it out in
 * order of arrival. The peer socket collects bytes in a buffer, cuts complete frames from it and
 * keeps the decoded messages for the test. All of this runs on signals, so the thread's event loop
 * has to turn for anything to arrive.
 */
#include "LoopbackTlsServer.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslServer>

#include "core/serialization/DataFrame.h"
#include "protocol/NetworkMessage.h"

LoopbackPeerSocket::LoopbackPeerSocket(QSslSocket* socket, QObject* parent) : QObject(parent), m_socket(socket) {
  // The peer socket takes over the connection from the server and deletes it with itself.
  socket->setParent(this);
  connect(socket, &QSslSocket::readyRead, this, &LoopbackPeerSocket::onReadyRead);
  // Bytes that came in before the connect above would give no further signal, so they are read
  // now.
  onReadyRead();
}

void LoopbackPeerSocket::send(const NetworkMessage& message) { sendRaw(DataFrame(message.toByteArray(false)).toByteArray()); }

void LoopbackPeerSocket::sendRaw(const QByteArray& bytes) {
  if (m_socket) m_socket->write(bytes);
}

void LoopbackPeerSocket::stopReading() {
  m_isReading = false;
  // Qt would otherwise go on reading into its own unlimited buffer, and the client would never
  // feel that nobody reads.
  if (m_socket) m_socket->setReadBufferSize(4096);
}

void LoopbackPeerSocket::onReadyRead() {
  if (!m_isReading || !m_socket) return;
  const QByteArray bytes = m_socket->readAll();
  m_bytesReceived += bytes.size();
  m_buffer.append(bytes);
  bool received = false;
  while (true) {
    const DataFrame frame = DataFrame::readFrom(&m_buffer, DataFrame::DefaultMaxDataLength);
    // An incomplete frame stays in the buffer until later bytes complete it: one and a half frames
    // give one message now.
    if (frame.isNull()) break;
    if (NetworkMessage* message = NetworkMessage::createFromByteArray(frame.data())) {
      m_messages.append(std::shared_ptr<NetworkMessage>(message));
      received = true;
    }
  }
  // Sent once per read, however many messages it brought, so a receiver has to look at the whole
  // list.
  if (received) emit messageReceived();
}

LoopbackTlsServer::LoopbackTlsServer(const TestIdentity& identity, QObject* parent)
    : QObject(parent), m_server(new QSslServer(this)) {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(identity.certificate);
  configuration.setPrivateKey(identity.key);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  m_server->setSslConfiguration(configuration);
  connect(m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_handshakesStarted; });
  connect(m_server, &QSslServer::pendingConnectionAvailable, this, &LoopbackTlsServer::onPendingConnectionAvailable);
  // Port 0 lets the system choose a free port, which port() reports afterwards.
  const bool listening = m_server->listen(QHostAddress::LocalHost, 0);
  Q_ASSERT(listening);
}

LoopbackTlsServer::~LoopbackTlsServer() = default;

quint16 LoopbackTlsServer::port() const { return m_server->serverPort(); }

HostPort LoopbackTlsServer::hostPort(const QString& host) const { return HostPort(host, port()); }

void LoopbackTlsServer::onPendingConnectionAvailable() {
  while (m_server->hasPendingConnections()) {
    auto* socket = qobject_cast<QSslSocket*>(m_server->nextPendingConnection());
    if (socket) m_unclaimed.append(new LoopbackPeerSocket(socket, this));
  }
}

LoopbackPeerSocket* LoopbackTlsServer::waitForClient(int timeoutMillis) {
  if (m_unclaimed.isEmpty()) {
    QSignalSpy spy(m_server, &QSslServer::pendingConnectionAvailable);
    // The server's own slot was connected before the spy, so the new client is already queued when
    // the wait ends. A client handed out still belongs to the server.
    if (!spy.wait(timeoutMillis) && m_unclaimed.isEmpty()) return nullptr;
  }
  return m_unclaimed.isEmpty() ? nullptr : m_unclaimed.takeFirst();
}

#include "tests/network/moc_LoopbackTlsServer.cpp"
