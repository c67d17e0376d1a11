/*
 * Turns serialised messages into frames on a TLS socket and the socket's bytes back into messages,
 * and reports what happens through signals. sendToServer() puts frames into m_sendBuffer, which
 * flushOutBuffer() drains into the socket. Arriving bytes collect in m_receiveBuffer, from which
 * takeFramesFromReceiveBuffer() cuts frames for onDataFrame() to parse, charge to the backlog and
 * emit. The backlog, if set, is asked before each read and each frame; the paused flag is cleared
 * only by resumeReading(). start() must come first, since it creates the socket.
 */
#include "network/impl/TcpConnection.h"

#include <QAuthenticator>
#include <QDebug>
#include <QNetworkProxy>
#include <QSslError>
#include <QSslPreSharedKeyAuthenticator>
#include <QTimer>

#include "core/serialization/DataFrame.h"
#include "network/impl/ReceiveBacklog.h"
#include "network/impl/ServerCertificateVerifier.h"
#include "network_util/NetworkToStringHelper.h"
#include "protocol/EnvelopeSize.h"
#include "protocol/NetworkMessage.h"

namespace network_impl {

namespace {
const QLatin1String kLocalhostSuffix(".localhost");
const QLatin1String kErrorSuffix("Error");
constexpr int kFlushRetryMillis = 100;
constexpr qsizetype kTypeSize = qsizetype(sizeof(quint16));

// The type of an envelope of which only the first bytes are known; Unknown when they stop short of it.
NetworkMessageType typeOfEnvelopeStart(const QByteArray& start) {
  // A marked envelope has its type behind the two mark bytes and so needs four bytes, an unmarked
  // one two. The three bytes 00 7F 01 give Unknown, while 01 02 are enough to read a type.
  const bool isMarked = start.size() >= kTypeSize && quint8(start.at(0)) == 0x00 && quint8(start.at(1)) == 0x7F;
  if (start.size() < (isMarked ? 2 * kTypeSize : kTypeSize)) return NetworkMessageType::Unknown;
  return NetworkMessage::type(start);
}
}  // namespace

TcpConnection::TcpConnection(const HostPort& hostPort, const ProxySettings& proxySettings,
                             const QByteArray& pinnedCertificateSha256Fingerprint, const TcpConnectionLimits& limits)
    : m_hostPort(hostPort),
      m_proxySettings(proxySettings),
      m_pinnedCertificateSha256Fingerprint(pinnedCertificateSha256Fingerprint),
      m_limits(limits) {}

TcpConnection::~TcpConnection() { qDebug() << "TcpConnection destroyed"; }

void TcpConnection::setReceiveBacklog(const std::shared_ptr<ReceiveBacklog>& backlog) { m_receiveBacklog = backlog; }

qint64 TcpConnection::unsentBytes() const {
  // Counts a byte wherever it waits: here, in the socket before encryption, or encrypted but not
  // yet written to the network.
  qint64 bytes = m_sendBuffer.size();
  if (m_socket) bytes += m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite();
  return bytes;
}

void TcpConnection::start() {
  // m_socket is never set back to null, so a second start() is refused even after a disconnection.
  if (m_socket) {
    qCritical() << "Already started";
    return;
  }
  // An invalid address is left to the owner's time-out.
  if (!m_hostPort.isValid()) return;

  // Made here and not in the constructor, so that the socket is created on the thread that runs
  // start(). As a child it is deleted with this object.
  m_socket = new QSslSocket(this);
  m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  m_socket->setReadBufferSize(m_limits.socketReadBufferBytes);
  if (!m_proxySettings.isNull()) {
    m_socket->setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, m_proxySettings.host(), m_proxySettings.port(),
                                     m_proxySettings.userName(), m_proxySettings.password()));
  }

  // Subdomains of localhost are loopback by definition, but not every resolver knows it.
  QString host = m_hostPort.host();
  // "api.localhost" is connected to as "localhost", and the TLS host name check uses that name
  // too. m_hostPort keeps the original, which the logs, the errors and the certificate verifier
  // get.
  if (host.endsWith(kLocalhostSuffix)) host = QStringLiteral("localhost");
  qDebug() << "Connecting to:" << host + QLatin1Char(':') + QString::number(m_hostPort.port());
  // The default TLS configuration: verification against the host name and the trusted CAs.
  m_socket->connectToHostEncrypted(host, m_hostPort.port(), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);

  connect(m_socket, &QSslSocket::encrypted, this, &TcpConnection::onSocketEncrypted);
  connect(m_socket, &QSslSocket::encryptedBytesWritten, this, &TcpConnection::onSocketEncryptedBytesWritten);
  connect(m_socket, &QSslSocket::modeChanged, this, &TcpConnection::onSocketModeChanged);
  connect(m_socket, &QSslSocket::peerVerifyError, this, &TcpConnection::onSocketPeerVerifyError);
  connect(m_socket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
          &TcpConnection::onSocketPreSharedKeyAuthenticationRequired);
  connect(m_socket, &QSslSocket::sslErrors, this, &TcpConnection::onSocketSslErrors);
  connect(m_socket, &QSslSocket::connected, this, &TcpConnection::onSocketConnected);
  connect(m_socket, &QSslSocket::disconnected, this, &TcpConnection::onSocketDisconnected);
  connect(m_socket, &QSslSocket::errorOccurred, this, &TcpConnection::onSocketError);
  connect(m_socket, &QSslSocket::hostFound, this, &TcpConnection::onSocketHostFound);
  connect(m_socket, &QSslSocket::proxyAuthenticationRequired, this,
          &TcpConnection::onSocketProxyAuthenticationRequired);
  connect(m_socket, &QSslSocket::stateChanged, this, &TcpConnection::onSocketStateChanged);
  connect(m_socket, &QSslSocket::readyRead, this, &TcpConnection::onSocketReadyRead);
}

void TcpConnection::sendToServer(const QByteArray& data) {
  if (!m_socket) {
    qCritical().noquote() << "m_socket is nullptr; Host: " + m_hostPort.toString();
    return;
  }
  // Data offered before the TCP connection is up is dropped, not queued; the caller has to wait
  // for connectedToServer().
  if (m_socket->state() != QAbstractSocket::ConnectedState) {
    qCritical().noquote() << "m_socket is not connected; Host: " + m_hostPort.toString();
    return;
  }
  const QByteArray frame = DataFrame(data).toByteArray();
  // The limit is inclusive and counts the frame, not just its data: with a limit of 1000 and 900
  // bytes unsent, a frame of 100 is taken and one of 101 ends the connection without being queued.
  if (unsentBytes() + frame.size() > m_limits.maxUnsentBytes) {
    giveUpOverUnsentData();
    return;
  }
  m_sendBuffer.append(frame);
  flushOutBuffer();
}

void TcpConnection::giveUpOverUnsentData() {
  const QString text = QStringLiteral("More than %1 bytes wait to be sent").arg(m_limits.maxUnsentBytes);
  const TcpConnectionError error(QStringLiteral("SendBufferOverflow"), text,
                                 QStringLiteral("The server does not take the data the client sends; the "
                                                "connection was given up."),
                                 m_hostPort);
  qCritical() << error.toString();
  // Emitted before abort(), so that the owner knows the reason when the disconnection follows.
  emit tcpConnectionError(error);
  // abort() discards only what the socket holds; the frames still waiting here must be dropped
  // separately.
  m_sendBuffer.clear();
  // abort() reports the disconnection through the socket's own signal.
  m_socket->abort();
}

// Runs directly after each frame is queued and again from the retry timer while something is left
// over.
void TcpConnection::flushOutBuffer() {
  if (!m_socket) return;
  const qint64 written = m_socket->write(m_sendBuffer);
  if (written < 0) {
    qCritical() << "m_socket write error; Host:" << m_hostPort.toString();
    m_sendBuffer.clear();
    // From here on only the owner's time-outs notice the loss.
    m_socket->disconnect();
    return;
  }
  // The socket may take less than it was offered: if it takes 700 of 1000 bytes, the other 300
  // stay in order at the front and are tried again after 100 ms.
  m_sendBuffer.remove(0, written);
  // Counts framed bytes handed to the socket before encryption, which does not mean that the
  // server has them.
  emit tcpBytesSent(written);
  if (!m_sendBuffer.isEmpty()) QTimer::singleShot(kFlushRetryMillis, Qt::PreciseTimer, this, &TcpConnection::flushOutBuffer);
  m_socket->flush();
}

// Without a backlog there is no limit, and reading never pauses.
bool TcpConnection::isReceiveBacklogOverLimit() const { return m_receiveBacklog && m_receiveBacklog->isOverLimit(); }

void TcpConnection::onSocketReadyRead() {
  if (!m_socket) {
    qCritical() << "m_socket is nullptr";
    return;
  }
  if (isReceiveBacklogOverLimit()) {
    // The bytes stay in the socket; once its buffer is full it reads no more from the network.
    setReadingPaused(true);
    return;
  }
  const QByteArray bytes = m_socket->readAll();
  m_receiveBuffer.append(bytes);
  // Counts decrypted bytes including the framing, whether or not they complete a frame.
  emit tcpBytesReceived(bytes.size());
  takeFramesFromReceiveBuffer();
}

void TcpConnection::takeFramesFromReceiveBuffer() {
  while (true) {
    // Asked again for every frame, because one read can bring many and each message handed on may
    // exceed the limit. The frames not yet taken stay in m_receiveBuffer.
    if (isReceiveBacklogOverLimit()) {
      setReadingPaused(true);
      return;
    }
    QList<DataFrame::Oversized> oversized;
    const DataFrame frame = DataFrame::readFrom(&m_receiveBuffer, MaxFrameDataLength, &oversized);
    // Refusals are announced before the frame from the same call is handed on, and also when that
    // call found no frame.
    for (const DataFrame::Oversized& refused : std::as_const(oversized))
      emit oversizedMessageRefused(typeOfEnvelopeStart(refused.dataStart), refused.dataLength);
    // A null frame means that no whole frame is left; the remaining bytes wait for the next read.
    if (frame.isNull()) return;
    onDataFrame(frame);
  }
}

void TcpConnection::resumeReading() {
  // The backlog may have filled again between its release and this call; reading then stays paused
  // until the next release.
  if (!m_socket || isReceiveBacklogOverLimit()) return;
  // Cleared before frames are taken, since taking them may pause reading again and the last step
  // here depends on the flag.
  setReadingPaused(false);
  // Frames already in m_receiveBuffer are older than the bytes in the socket, so they go first to
  // keep the messages in order.
  takeFramesFromReceiveBuffer();
  // The socket announces no bytes again that it announced before the pause.
  if (!m_isReadingPaused && m_socket->bytesAvailable() > 0) onSocketReadyRead();
}

void TcpConnection::onDataFrame(const DataFrame& frame) {
  std::shared_ptr<const NetworkMessage> message(NetworkMessage::createFromByteArray(frame.data()));
  // Charged at what it declares inflated, not at what crossed the network: the limit has to hold
  // against frames that inflate a thousandfold.
  const qint64 backlogBytes = uncompressedEnvelopeSize(frame.data());
  if (!message) {
    qCritical() << "Cannot create NetworkMessage from QByteArray";
    // Only a marked envelope declares more than it carries; the mark and the type stay uninflated.
    const qint64 declaredArgsSize = backlogBytes - 2 * kTypeSize;
    if (declaredArgsSize > NetworkMessage::MaxUncompressedArgsSize)
      emit oversizedMessageRefused(NetworkMessage::type(frame.data()), declaredArgsSize);
    // A message that cannot be parsed is dropped without being charged, and the loop goes on with
    // the next frame.
    return;
  }
  // Charged before the signal, because a receiver may release the bytes as soon as it has the
  // message.
  if (m_receiveBacklog) m_receiveBacklog->add(backlogBytes);
  emit incomingNetworkMessageCreated(message, backlogBytes);
}

void TcpConnection::setReadingPaused(bool paused) {
  m_isReadingPaused = paused;
  // The backlog gets a copy of the flag, through which TcpConnectionThread::isReadingPaused()
  // answers without touching this object.
  if (m_receiveBacklog) m_receiveBacklog->setReaderPaused(paused);
}

void TcpConnection::onSocketSslErrors(const QList<QSslError>& errors) {
  // The verifier gets all errors at once along with the pinned fingerprint; a null refusal means
  // that the certificate is accepted despite them.
  const ServerCertificateRefusal refusal = ServerCertificateVerifier::check(
      m_hostPort, m_socket->peerCertificate(), errors, m_pinnedCertificateSha256Fingerprint);
  if (refusal.isNull()) {
    // Qt heeds this call only while the sslErrors signal is being delivered, so the decision must
    // be made here, without a queued connection or a wait.
    m_socket->ignoreSslErrors(errors);
    return;
  }
  // The errors stay in force: the socket ends the handshake before anything is sent.
  qCritical() << "Server certificate refused:" << refusal.toString();
  emit serverCertificateRefused(refusal);
}

void TcpConnection::onSocketError(QAbstractSocket::SocketError socketError) {
  QString name = NetworkToStringHelper::shortName(socketError);
  // Makes the name shorter for the owner: "SslHandshakeFailedError" becomes "SslHandshakeFailed".
  if (name.endsWith(kErrorSuffix)) name.chop(kErrorSuffix.size());
  const TcpConnectionError error(name, m_socket ? m_socket->errorString() : QString(),
                                 NetworkToStringHelper::description(socketError), m_hostPort);
  qCritical() << error.toString();
  emit tcpConnectionError(error);
}

void TcpConnection::onSocketConnected() {
  qDebug() << "Socket Connected to:" << m_hostPort.toString();
  // Set again now that the socket exists: a TLS socket forgets options set before it connects.
  m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  emit connectedToServer();
}

// Also runs after giveUpOverUnsentData() aborts a connected socket, so the owner learns of that
// ending by the same signal.
void TcpConnection::onSocketDisconnected() {
  qDebug() << "Socket disconnected from:" << m_hostPort.toString();
  emit disconnectedFromServer();
}

void TcpConnection::onSocketHostFound() { qDebug() << "Host found:" << m_hostPort.toString(); }

// The authenticator is left unfilled, so the attempt fails and the failure arrives in
// onSocketError().
void TcpConnection::onSocketProxyAuthenticationRequired(const QNetworkProxy&, QAuthenticator*) {
  // The credentials are those given with the proxy; nothing else can be offered here.
  qDebug() << "Proxy authentication required" << "; Host:" << m_hostPort.toString();
}

void TcpConnection::onSocketStateChanged(QAbstractSocket::SocketState state) {
  qDebug() << "Socket state changed to" << NetworkToStringHelper::name(state) << "; Host:" << m_hostPort.toString();
}

// These handlers take no action. Certificate errors are decided together in onSocketSslErrors(),
// and leaving the pre-shared key authenticator unfilled offers no such key.
void TcpConnection::onSocketEncrypted() {}
void TcpConnection::onSocketEncryptedBytesWritten(qint64) {}
void TcpConnection::onSocketModeChanged(QSslSocket::SslMode) {}
void TcpConnection::onSocketPeerVerifyError(const QSslError&) {}
void TcpConnection::onSocketPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator*) {}

}  // namespace network_impl

#include "network/impl/moc_TcpConnection.cpp"
