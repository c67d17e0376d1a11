/*
 * Carries frames between one TLS socket and the rest of the peer, bending what goes out to the
 * fault rule. Incoming bytes gather in m_receiveBuffer, from which readFrames cuts complete frames
 * and emits their data. Outgoing messages and envelopes go through writeFrame, which picks the
 * fault, while raw bytes, bombs and released held bytes go straight to writeToSocket. The sending
 * of an answer must stand between beginAnswer and endAnswer, or the rule's trigger type is not
 * matched against it. m_isClosing ends reading and writing, and onDisconnected reports the end
 * once, however it came about.
 */
#include "tests/peer/impl/PeerConnection.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QSslSocket>

#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayWriter.h"
#include "core/serialization/DataFrame.h"
#include "protocol/AudioFrameEvent.h"
#include "protocol/NetworkMessage.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/impl/PeerSending.h"

namespace peer_impl {

namespace {

// Random bytes that cannot hold a frame signature: no byte is the signature's first one.
QByteArray garbage(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator* random = QRandomGenerator::global();
  for (char& byte : bytes) {
    byte = char(random->bounded(256));
    if (byte == DataFrameSignature.at(0)) {
      // The step by one always gives a different byte, as 255 wraps to 0.
      byte = char(byte + 1);
    }
  }
  return bytes;
}

// Pads the answer's data with zeros to one byte over the limit and frames it anew. With a limit of
// 1000 and 300 bytes of data, 701 zeros are added; data already over the limit gets none.
QByteArray oversizedFrame(const QByteArray& answerFrame, int maxDataLength) {
  QByteArray data = answerFrame.mid(DataFrame::HeaderSize);
  data.append(QByteArray(qMax(qsizetype(0), maxDataLength + 1 - data.size()), '\0'));
  return DataFrame(data).toByteArray();
}

// The cut lies inside the data when there is any, so the client has begun a frame it never gets.
qsizetype cutInsideFrame(const QByteArray& frame) {
  const qsizetype dataSize = frame.size() - DataFrame::HeaderSize;
  // 100 bytes of data are cut after 50. With 0 or 1 byte, half the data would be nothing, so the
  // cut falls inside the header instead.
  return dataSize >= 2 ? DataFrame::HeaderSize + dataSize / 2 : DataFrame::HeaderSize / 2;
}

}  // namespace

// Takes the socket over as a child, but only points at faultRule and sending, which must outlive
// the connection. Because the rule is read anew at each use, a change made in place takes effect
// on an open connection.
PeerConnection::PeerConnection(quint64 connectionId, QSslSocket* socket, const PeerFaultRule* faultRule,
                               const PeerSending* sending, QObject* parent)
    : QObject(parent), m_connectionId(connectionId), m_socket(socket), m_faultRule(faultRule), m_sending(sending) {
  m_socket->setParent(this);
  connect(m_socket, &QSslSocket::disconnected, this, &PeerConnection::onDisconnected);
  connect(m_socket, &QSslSocket::errorOccurred, this, &PeerConnection::onSocketError);
}

PeerConnection::~PeerConnection() {
  // The socket dies with this object as its child; its last signals must not reach a half-gone one.
  disconnect(m_socket, nullptr, this, nullptr);
}

void PeerConnection::startTls(const PeerCredential& credential) {
  // Together with m_isEncrypted still being false, this is how onDisconnected recognises a failed
  // handshake.
  m_isTlsStarted = true;
  m_socket->setLocalCertificateChain(credential.chain);
  m_socket->setPrivateKey(credential.privateKey);
  // The server does not ask for client certificates.
  m_socket->setPeerVerifyMode(QSslSocket::VerifyNone);
  connect(m_socket, &QSslSocket::encrypted, this, [this]() {
    m_isEncrypted = true;
    emit encrypted(this);
  });
  connect(m_socket, &QSslSocket::readyRead, this, &PeerConnection::onReadyRead);
  // The credential and both connections must be in place before the handshake starts.
  m_socket->startServerEncryption();
}

void PeerConnection::closeAtOnce() {
  m_isClosing = true;
  m_socket->disconnectFromHost();
}

void PeerConnection::abort() {
  m_isClosing = true;
  m_socket->abort();
  // Called directly so that the end is reported even if the socket emits no disconnected signal;
  // m_isClosedReported absorbs a second call if it does.
  onDisconnected();
}

void PeerConnection::close() {
  if (m_isClosing) {
    return;
  }
  m_isClosing = true;
  // Bytes already queued are still written before the socket closes, which DropMidFrame needs for
  // its partial frame.
  m_socket->disconnectFromHost();
}

void PeerConnection::send(const NetworkMessage& message) {
  qCDebug(peerLog) << "Peer connection" << m_connectionId << "sends" << message.toString();
  writeFrame(DataFrame(m_sending->envelopeOf(message)).toByteArray());
}

void PeerConnection::sendEnvelope(const QByteArray& envelope) {
  qCDebug(peerLog) << "Peer connection" << m_connectionId << "sends an envelope of type"
           << NetworkMessage::type(envelope).value() << "and" << envelope.size() << "bytes";
  writeFrame(DataFrame(envelope).toByteArray());
}

void PeerConnection::sendRawBytes(const QByteArray& bytes) { writeToSocket(bytes); }

void PeerConnection::setSession(qint64 userId, const QByteArray& userSessionId) {
  m_userId = userId;
  m_userSessionId = userSessionId;
}

void PeerConnection::clearSession() {
  m_userId = -1;
  m_userSessionId.clear();
}

void PeerConnection::beginAnswer(short messageType) {
  m_isAnswering = true;
  m_answerType = messageType;
}

// These two faults begin only after the answer is written, so the client gets its answer first.
// They are matched before m_answerType is reset.
void PeerConnection::endAnswer() {
  if (m_faultRule->fault == PeerFault::StopReading && m_faultRule->appliesTo(m_answerType)) {
    stopReading();
  }
  if (m_faultRule->fault == PeerFault::CompressionBombs && m_faultRule->appliesTo(m_answerType)) {
    startBombing();
  }
  m_isAnswering = false;
  m_answerType = 0;
}

// Sends from the front without regard to frame borders: 10 held bytes released 4 at a time go out
// as 4, 4 and 2. Writing past writeFrame keeps them from being held again.
void PeerConnection::releaseHeldBytes(qint64 maxBytes) {
  const QByteArray chunk = m_heldBytes.left(maxBytes);
  m_heldBytes.remove(0, chunk.size());
  writeToSocket(chunk);
}

const QByteArray& PeerConnection::compressionBombFrame() {
  static const QByteArray frame = [] {
    // The arguments fill the largest size a client accepts, and nearly all of it is zeros.
    const qsizetype payloadSize = NetworkMessage::MaxUncompressedArgsSize - 64;
    const QByteArray args = AudioFrameEvent(0, 0, QByteArray(payloadSize, '\0')).toArgs().data();
    ByteArrayWriter writer;
    writer.writeUInt16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark);
    writer.writeUInt16((unsigned short)NetworkMessageType::AudioFrameEvent);
    writer.writeByteArray(qCompress(args, 9));
    return DataFrame(writer).toByteArray();
  }();
  return frame;
}

void PeerConnection::startBombing() {
  if (m_isBombing) {
    return;
  }
  qCDebug(peerLog) << "Peer connection" << m_connectionId << "starts sending compression bombs";
  m_isBombing = true;
  connect(m_socket, &QSslSocket::encryptedBytesWritten, this, &PeerConnection::sendBombs);
  // The first bombs must be written by hand, as encryptedBytesWritten comes only after something
  // was written.
  sendBombs();
}

void PeerConnection::sendBombs() {
  if (m_faultRule->fault != PeerFault::CompressionBombs) {
    m_isBombing = false;
    // Disconnecting here lets a later startBombing connect again without a second, doubled
    // connection.
    disconnect(m_socket, &QSslSocket::encryptedBytesWritten, this, &PeerConnection::sendBombs);
    return;
  }
  // The backlog counts bytes waiting for encryption and bytes waiting for the network. The state
  // check also ends the loop: on an unconnected socket writeToSocket writes nothing and the
  // backlog would never grow.
  while (!m_isClosing && m_socket->state() == QAbstractSocket::ConnectedState &&
         m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < BombBacklogBytes) {
    writeToSocket(compressionBombFrame());
    ++m_bombsSent;
  }
}

void PeerConnection::stopReading() {
  if (m_isReadingStopped) {
    return;
  }
  qCDebug(peerLog) << "Peer connection" << m_connectionId << "stops reading";
  m_isReadingStopped = true;
  // With its buffer full the socket stops taking bytes from the system, so the client's sending
  // stalls in the end.
  m_socket->setReadBufferSize(StoppedReadBufferSize);
}

void PeerConnection::resumeReading() {
  if (!m_isReadingStopped) {
    return;
  }
  m_isReadingStopped = false;
  m_socket->setReadBufferSize(0);
  // Bytes that came in while stopped may raise no further readyRead, so the read is started by
  // hand, from the event loop and not inside the caller.
  QMetaObject::invokeMethod(this, &PeerConnection::onReadyRead, Qt::QueuedConnection);
}

void PeerConnection::onReadyRead() {
  if (m_isReadingStopped || m_isClosing) {
    return;
  }
  const QByteArray bytes = m_socket->readAll();
  if (!bytes.isEmpty()) {
    emit bytesReceived(bytes.size());
    m_receiveBuffer.append(bytes);
  }
  // Runs even without new bytes, since complete frames may be left in the buffer from before
  // reading stopped.
  readFrames();
}

void PeerConnection::readFrames() {
  // Both flags are tested again before each frame, because the receiver of the last one may have
  // closed the connection or stopped reading.
  while (!m_isReadingStopped && !m_isClosing) {
    const DataFrame frame = DataFrame::readFrom(&m_receiveBuffer, DataFrame::DefaultMaxDataLength);
    if (frame.isNull()) {
      return;
    }
    emit envelopeReceived(this, frame.data());
  }
}

PeerFault PeerConnection::faultForWrite() const {
  const PeerFaultRule& rule = *m_faultRule;
  if (rule.fault == PeerFault::None || rule.isConnectionFault()) {
    return PeerFault::None;
  }
  if (m_isAnswering) {
    return rule.appliesTo(m_answerType) ? rule.fault : PeerFault::None;
  }
  // Outside an answer only a rule without a trigger type applies, so a rule for one request leaves
  // events alone.
  return rule.triggerType == 0 ? rule.fault : PeerFault::None;
}

void PeerConnection::writeFrame(const QByteArray& frame) {
  if (m_isClosing) {
    return;
  }
  switch (faultForWrite()) {
    case PeerFault::Silent:
      return;
    case PeerFault::SlowAnswers:
      m_heldBytes.append(frame);
      return;
    case PeerFault::DropMidFrame:
      qCDebug(peerLog) << "Peer connection" << m_connectionId << "drops the connection in the middle of a frame";
      // Held frames go out whole first, so the cut frame is the last thing the client gets.
      // close() must follow the writes, as it blocks further ones.
      releaseHeldBytes(m_heldBytes.size());
      writeToSocket(frame.left(cutInsideFrame(frame)));
      close();
      return;
    case PeerFault::GarbageInsteadOfAnswer:
      writeToSocket(garbage(GarbageSize));
      return;
    case PeerFault::OversizedFrameInsteadOfAnswer:
      writeToSocket(oversizedFrame(frame, DataFrame::DefaultMaxDataLength));
      return;
    default:
      break;
  }
  // Bytes still held go first: the order of frames is never changed.
  if (!m_heldBytes.isEmpty()) {
    m_heldBytes.append(frame);
    return;
  }
  writeToSocket(frame);
}

void PeerConnection::writeToSocket(const QByteArray& bytes) {
  if (m_isClosing || bytes.isEmpty() || m_socket->state() != QAbstractSocket::ConnectedState) {
    return;
  }
  m_socket->write(bytes);
}

void PeerConnection::onDisconnected() {
  if (m_isClosedReported) {
    return;
  }
  m_isClosedReported = true;
  m_isClosing = true;
  // tlsFailed comes before closed, so a receiver learns the reason while the connection is still
  // reported as open.
  if (m_isTlsStarted && !m_isEncrypted) {
    emit tlsFailed(this, m_socket->errorString());
  }
  emit closed(this);
}

void PeerConnection::onSocketError() {
  qCDebug(peerLog) << "Peer connection" << m_connectionId << "socket error:" << m_socket->errorString();
  // An error on a socket that is still connected is only logged; without a connection it counts as
  // the end.
  if (m_socket->state() == QAbstractSocket::UnconnectedState) {
    onDisconnected();
  }
}

}  // namespace peer_impl

#include "tests/peer/impl/moc_PeerConnection.cpp"
