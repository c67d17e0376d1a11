/*
 * Acts as a client of the peer: opens a TLS connection, sends framed messages and collects the
 * envelopes that come back. Incoming bytes gather in a buffer, from which onReadyRead() cuts whole
 * frames into a pending list; the take methods pull from that list by type, whatever the order of
 * arrival. The waiting methods run a nested event loop, so the socket keeps working while the
 * caller waits. Authorities and the pinned fingerprint must be set before connecting to count in
 * the handshake.
 */
#include "tests/peer/PeerProbeClient.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include "core/serialization/DataFrame.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessage.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/PeerCertificates.h"

namespace {

// Spins the event loop until the condition holds or the bound passes; every signal of the probe
// wakes it to look again.
template <typename Condition>
bool waitUntil(PeerProbeClient* probe, Condition condition, int timeoutMillis) {
  // One deadline spans all wake-ups, so signals that do not fulfil the condition cannot prolong
  // the wait.
  const QDeadlineTimer deadline(timeoutMillis);
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // timeout of 0.
  while (!condition()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QEventLoop loop;
    // The remaining time may drop to 0 after the check above, hence the minimum of 1. With the
    // loop as context, a timer left over from an early wake-up dies with it.
    QTimer::singleShot(int(qMax<qint64>(1, deadline.remainingTime())), &loop, &QEventLoop::quit);
    QObject::connect(probe, &PeerProbeClient::envelopeReceived, &loop, &QEventLoop::quit);
    QObject::connect(probe, &PeerProbeClient::bytesReceived, &loop, &QEventLoop::quit);
    QObject::connect(probe, &PeerProbeClient::encrypted, &loop, &QEventLoop::quit);
    QObject::connect(probe, &PeerProbeClient::disconnected, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

}  // namespace

PeerProbeClient::PeerProbeClient(QObject* parent) : QObject(parent), m_socket(new QSslSocket(this)) {
  // No authority is trusted at first, so a server certificate fails verification until
  // setTrustedAuthorities() supplies one or the pinned fingerprint matches.
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setCaCertificates({});
  m_socket->setSslConfiguration(configuration);
  connect(m_socket, &QSslSocket::encrypted, this, &PeerProbeClient::encrypted);
  connect(m_socket, &QSslSocket::disconnected, this, &PeerProbeClient::disconnected);
  // A connection attempt that fails before it is established brings no disconnected signal from
  // the socket, so the error is turned into one to wake the waits.
  connect(m_socket, &QSslSocket::errorOccurred, this, [this]() {
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
      emit disconnected();
    }
  });
  connect(m_socket, &QSslSocket::readyRead, this, &PeerProbeClient::onReadyRead);
  connect(m_socket, &QSslSocket::sslErrors, this, &PeerProbeClient::onSslErrors);
}

PeerProbeClient::~PeerProbeClient() = default;

void PeerProbeClient::setTrustedAuthorities(const QList<QSslCertificate>& authorities) {
  QSslConfiguration configuration = m_socket->sslConfiguration();
  configuration.setCaCertificates(authorities);
  m_socket->setSslConfiguration(configuration);
}

void PeerProbeClient::setPinnedFingerprint(const QByteArray& sha256Fingerprint) {
  m_pinnedFingerprint = sha256Fingerprint;
}

void PeerProbeClient::connectToPeer(const HostPort& address) {
  m_socket->connectToHostEncrypted(address.host(), address.port());
}

// An unconnected socket ends the wait too, so a failed handshake returns early instead of using up
// the timeout. For the same reason a call before connectToPeer() returns false at once.
bool PeerProbeClient::waitForEncrypted(int timeoutMillis) {
  waitUntil(
      this,
      [this]() { return m_socket->isEncrypted() || m_socket->state() == QAbstractSocket::UnconnectedState; },
      timeoutMillis);
  return m_socket->isEncrypted();
}

bool PeerProbeClient::waitForDisconnected(int timeoutMillis) {
  return waitUntil(
      this, [this]() { return m_socket->state() == QAbstractSocket::UnconnectedState; }, timeoutMillis);
}

// The count is compared with the running total, not with what arrives during this call: after 50
// bytes, waiting for 10 more means passing 60.
bool PeerProbeClient::waitForReceivedBytes(qint64 count, int timeoutMillis) {
  return waitUntil(this, [this, count]() { return m_receivedBytes >= count; }, timeoutMillis);
}

bool PeerProbeClient::isEncrypted() const { return m_socket->isEncrypted(); }

void PeerProbeClient::disconnectFromPeer() { m_socket->disconnectFromHost(); }

void PeerProbeClient::send(const NetworkMessage& message) { sendEnvelope(message.toByteArray(false)); }

void PeerProbeClient::sendEnvelope(const QByteArray& envelope) { sendRawBytes(DataFrame(envelope).toByteArray()); }

// Adds no framing, so a caller can send part of a frame or bytes that form none.
void PeerProbeClient::sendRawBytes(const QByteArray& bytes) { m_socket->write(bytes); }

// Takes the oldest pending envelope of the type and leaves the others queued: with types 5, 7, 5
// pending, two calls for 5 leave only the 7. A timeout gives an empty array.
QByteArray PeerProbeClient::takeEnvelope(short type, int timeoutMillis) {
  const auto indexOfType = [this, type]() {
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
      if (NetworkMessage::type(m_pending.at(i)).value() == type) {
        return i;
      }
    }
    return qsizetype(-1);
  };
  if (!waitUntil(this, [&]() { return indexOfType() >= 0; }, timeoutMillis)) {
    return {};
  }
  return m_pending.takeAt(indexOfType());
}

QSharedPointer<NetworkMessage> PeerProbeClient::takeMessage(short type, int timeoutMillis) {
  const QByteArray envelope = takeEnvelope(type, timeoutMillis);
  if (envelope.isEmpty()) {
    return {};
  }
  return QSharedPointer<NetworkMessage>(NetworkMessage::createFromByteArray(envelope));
}

// Each request goes out only after the previous answer allows it. The timeout applies to each of
// the three waits, so the call can last three times as long. Null means that a step failed or
// timed out; a LoginResponse is returned whatever its verdict, so the caller has to look into it.
QSharedPointer<LoginResponse> PeerProbeClient::logIn(const HostPort& configuredAddress, const QString& userName,
                                                     const QString& password, int timeoutMillis) {
  send(HandshakeRequest(Request::nextRequestId(), HandshakeRequest::CurrentClientProtocolVersion,
                        configuredAddress, NetworkMessageType::all()));
  const auto handshake = take<HandshakeResponse>(NetworkMessageType::HandshakeResponse, timeoutMillis);
  if (!handshake || handshake->error().hasError() || handshake->hasRedirect()) {
    return {};
  }
  send(InitConnectionRequest(Request::nextRequestId(), QByteArray()));
  const auto init = take<InitConnectionResponse>(NetworkMessageType::InitConnectionResponse, timeoutMillis);
  if (!init || init->status() != InitConnectionResponse::StatusLoginRequired) {
    return {};
  }
  send(LoginRequest(Request::nextRequestId(), userName, password, ClientType::currentType(), QString(), true));
  return take<LoginResponse>(NetworkMessageType::LoginResponse, timeoutMillis);
}

void PeerProbeClient::onReadyRead() {
  const QByteArray bytes = m_socket->readAll();
  m_receivedBytes += bytes.size();
  m_receiveBuffer.append(bytes);
  emit bytesReceived(bytes.size());
  // One read may bring several frames or only a piece of one: the whole ones are taken out here,
  // and the rest stays buffered until more bytes arrive.
  for (;;) {
    const DataFrame frame = DataFrame::readFrom(&m_receiveBuffer, DataFrame::DefaultMaxDataLength);
    if (frame.isNull()) {
      return;
    }
    // Queued before the signal, so that a wait woken by it finds the envelope.
    m_pending.append(frame.data());
    emit envelopeReceived(NetworkMessage::type(frame.data()).value());
  }
}

// The errors are recorded even when the pin overrides them. ignoreSslErrors() has to be called
// while this signal is being handled, or the handshake is aborted.
void PeerProbeClient::onSslErrors(const QList<QSslError>& errors) {
  m_sslErrors.append(errors);
  if (!m_pinnedFingerprint.isEmpty() &&
      PeerCertificates::sha256Fingerprint(m_socket->peerCertificate()) == m_pinnedFingerprint) {
    m_socket->ignoreSslErrors();
  }
}

#include "tests/peer/moc_PeerProbeClient.cpp"
