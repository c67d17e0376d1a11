#include "tests/peer/impl/VoiceRelay.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include "core/serialization/ArgList.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerMediaWire.h"
#include "tests/peer/PeerVoiceDatagram.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/peer/impl/ReceiveLog.h"
#include "tests/peer/impl/SessionTable.h"

namespace peer_impl {

VoiceRelay::VoiceRelay(SessionTable* sessions, ReceiveLog* log, QObject* parent)
    : QObject(parent), m_sessions(sessions), m_log(log), m_socket(new QUdpSocket(this)),
      m_relay(PeerVoiceRelay::ToOthers) {
  connect(m_socket, &QUdpSocket::readyRead, this, &VoiceRelay::onReadyRead);
}

VoiceRelay::~VoiceRelay() = default;

bool VoiceRelay::bind(const QHostAddress& address, quint16 port) {
  m_socket->close();
  return m_socket->bind(address, port);
}

void VoiceRelay::close() { m_socket->close(); }

bool VoiceRelay::sendEnvelope(const PeerSession& session, const QByteArray& envelope) {
  const QByteArray datagram = PeerVoiceDatagram::serverDatagram(session.userSessionId, session.udpCryptKey, envelope);
  return !datagram.isEmpty() && sendRawDatagram(session, datagram);
}

bool VoiceRelay::sendRawDatagram(const PeerSession& session, const QByteArray& datagram) {
  if (!session.hasVoiceEndpoint()) {
    return false;
  }
  return m_socket->writeDatagram(datagram, session.voiceAddress, session.voicePort) == datagram.size();
}

void VoiceRelay::onReadyRead() {
  while (m_socket->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = m_socket->receiveDatagram();
    handleDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
  }
}

void VoiceRelay::handleDatagram(const QByteArray& datagram, const QHostAddress& sender, quint16 senderPort) {
  QByteArray hash;
  QByteArray block;
  if (!PeerVoiceDatagram::splitClientDatagram(datagram, &hash, &block)) {
    reject(QStringLiteral("not a voice datagram"));
    return;
  }
  PeerSession* session = m_sessions->findByHash(hash);
  if (session == nullptr) {
    reject(QStringLiteral("unknown session"));
    return;
  }
  QByteArray innerSessionId;
  QByteArray envelope;
  if (!PeerVoiceDatagram::openEncryptedBlock(block, session->udpCryptKey, &innerSessionId, &envelope)) {
    reject(QStringLiteral("does not decipher with the session's key"));
    return;
  }
  if (innerSessionId != session->userSessionId) {
    reject(QStringLiteral("another session id inside"));
    return;
  }
  short type = 0;
  ArgList args;
  if (!PeerMediaWire::readEnvelope(envelope, &type, &args)) {
    reject(QStringLiteral("no message inside"));
    return;
  }
  session->voiceAddress = sender;
  session->voicePort = senderPort;
  m_log->recordVoiceMessage(type, envelope);
  const PeerSession senderSession = *session;
  if (type == PeerMediaWire::TransmitAudioFrameCommandType) {
    relayAudioFrame(senderSession, envelope);
  }
  emit voiceMessageReceived(senderSession.userId, type);
}

void VoiceRelay::relayAudioFrame(const PeerSession& sender, const QByteArray& envelope) {
  QByteArray frame;
  if (!PeerMediaWire::readTransmitAudioFrameCommand(envelope, &frame)) {
    return;
  }
  if (m_relay == PeerVoiceRelay::ByIntercom) {
    const QByteArray event = PeerMediaWire::audioFrameEvent(sender.userId, audioChannelIdOf(sender.userId), frame);
    for (const PeerSession& session : m_sessions->all()) {
      if (session.userId != sender.userId && m_audioRoute && m_audioRoute(sender.userId, session.userId)) {
        sendEnvelope(session, event);
      }
    }
    return;
  }
  const QByteArray event = PeerMediaWire::audioFrameEvent(sender.userId, m_audioChannelId, frame);
  const bool toSender = m_relay == PeerVoiceRelay::Echo || m_relay == PeerVoiceRelay::EchoAndOthers;
  const bool toOthers = m_relay == PeerVoiceRelay::ToOthers || m_relay == PeerVoiceRelay::EchoAndOthers;
  for (const PeerSession& session : m_sessions->all()) {
    const bool isSender = session.userSessionId == sender.userSessionId;
    if ((isSender && toSender) || (!isSender && toOthers)) {
      sendEnvelope(session, event);
    }
  }
}

int VoiceRelay::audioChannelIdOf(qint64 senderUserId) {
  // The receiving voice engine keeps one far-end channel per id, so each sender needs its own.
  const auto it = m_channelOfSender.constFind(senderUserId);
  if (it != m_channelOfSender.constEnd()) {
    return *it;
  }
  const int channelId = int(m_channelOfSender.size()) + 1;
  m_channelOfSender.insert(senderUserId, channelId);
  return channelId;
}

void VoiceRelay::reject(const QString& reason) {
  m_log->recordRejectedVoiceDatagram();
  qCDebug(peerLog) << "Peer voice datagram dropped:" << reason;
  emit datagramRejected(reason);
}

}  // namespace peer_impl

#include "tests/peer/impl/moc_VoiceRelay.cpp"
