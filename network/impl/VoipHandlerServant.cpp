/*
 * Carries voice both ways between the voice engine and the server over UDP. Frames from the engine
 * are serialized, joined with the session id, encrypted and sent; incoming datagrams are checked
 * and decrypted, and their audio frames go to the engine. create must run first and on the voice
 * thread, because the socket, timers and engine made there belong to the thread that makes them.
 * The other slots run on the same thread, so the key, summary and buffer are shared without a
 * lock.
 */
#include "network/impl/VoipHandlerServant.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

#include "core/serialization/ArgList.h"
#include "core/time/UtcClock.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/Voip.h"
#include "media/voice_engine/VoipStats.h"
#include "network/impl/AudioFrameSerializer.h"
#include "network/impl/AudioSet.h"
#include "network/impl/UdpConnection.h"
#include "protocol/AudioFrameEvent.h"
#include "protocol/PingRequest.h"
#include "protocol/TransmitAudioFrameCommand.h"

namespace network_impl {

VoipHandlerServant::VoipHandlerServant() = default;

VoipHandlerServant::~VoipHandlerServant() {
  // The audio set was given the engine's pointer, so it goes first.
  delete m_audioSet;
  delete m_voip;
}

void VoipHandlerServant::create(const QByteArray& userSessionId, const HostPort& serverHostPort,
                                const ProxySettings& proxySettings, const NetworkIntercomSummary& summary,
                                const VoipConfig& voipConfig, const AudioSetConfig& audioSetConfig,
                                const QByteArray& udpCryptKey) {
  m_userSessionId = userSessionId;
  m_serverHostPort = serverHostPort;
  m_proxySettings = proxySettings;
  m_userSessionIdHash = NetworkMessage::userSessionIdHash(userSessionId);
  m_summary = summary;
  m_udpCryptKey = udpCryptKey;
  m_aesCrypt.setPaddingEnabled(false);

  m_udpConnection = new UdpConnection(this);
  connect(m_udpConnection, &UdpConnection::incomingDatagram, this, &VoipHandlerServant::onIncomingDatagram);
  if (!proxySettings.isNull()) {
    m_udpConnection->setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, proxySettings.host(), proxySettings.port(),
                                            proxySettings.userName(), proxySettings.password()));
  }
  m_udpConnection->connectToHost(serverHostPort);

  recreateVoipAndAudioSet(voipConfig, audioSetConfig);

  auto* pingTimer = new QTimer(this);
  pingTimer->setInterval(PingIntervalMillis);
  connect(pingTimer, &QTimer::timeout, this, &VoipHandlerServant::sendPing);
  pingTimer->start();
  // The repeating timer fires first after 15 s; this extra ping goes out after 100 ms.
  QTimer::singleShot(FirstPingDelayMillis, this, &VoipHandlerServant::sendPing);
}

void VoipHandlerServant::recreateVoipAndAudioSet(const VoipConfig& voipConfig, const AudioSetConfig& audioSetConfig) {
  // The audio set goes before the engine, as in the destructor. The new engine starts last, once
  // its signals are connected and the audio set exists, so that its first frames and stats are not
  // missed.
  delete m_audioSet;
  m_audioSet = nullptr;
  delete m_voip;
  m_voipConfig = voipConfig;
  m_voip = Voip::createImpl(nullptr);
  connect(m_voip, &Voip::nextAudioFrameAvailable, this, &VoipHandlerServant::onNextAudioFrameReceived);
  connect(m_voip, &Voip::nearEndProcessedAudioFrameAvailable, this, &VoipHandlerServant::sendAudioFrame);
  connect(m_voip, &Voip::voipStatsChanged, this, &VoipHandlerServant::onVoipStatsChanged);
  m_audioSet = new AudioSet(audioSetConfig, m_summary, m_voip, this);
  m_voip->start(voipConfig);
}

void VoipHandlerServant::setNetworkIntercomSummary(const NetworkIntercomSummary& summary) {
  if (summary == m_summary) return;
  m_summary = summary;
  if (m_audioSet) m_audioSet->setNetworkIntercomSummary(summary);
}

void VoipHandlerServant::setVoipConfig(const VoipConfig& config) {
  if (!m_voip) return;
  m_voipConfig = config;
  // Bytes left over from the old stream must not be joined to the first chunk of the new one.
  m_recordingBuffer.clear();
  m_voip->stop();
  if (!m_voip->start(config)) qCritical() << "Can't initialize VoIP.";
}

void VoipHandlerServant::setAudioSetConfig(const AudioSetConfig& config) {
  if (m_audioSet) m_audioSet->setAudioSetConfig(config);
}

void VoipHandlerServant::setUdpCryptKey(const QByteArray& udpCryptKey) { m_udpCryptKey = udpCryptKey; }

void VoipHandlerServant::setClientServerTimeDiff(qint64 diffMillis) {
  if (m_voip) m_voip->setClientServerTimeDiff(diffMillis);
}

void VoipHandlerServant::sendAudioFrame(const AudioFrame& frame) {
  // Captured frames are dropped unless talking is enabled and somebody is there to hear them;
  // pings do not pass this test.
  if (!m_summary.isTalkingEnabled() || !m_summary.hasAtLeastOneFarEndListener()) return;
  sendNetworkMessage(TransmitAudioFrameCommand(AudioFrameSerializer::toByteArray(frame)));
}

void VoipHandlerServant::sendPing() {
  sendNetworkMessage(PingRequest(Request::nextRequestId(), UtcClock::nowMillis(), 0));
}

// Builds the datagram in two layers: the session id and the message are encrypted together, and
// the session id hash goes in front unencrypted, so it can be read without the key. Incoming
// datagrams have no such outer layer: onIncomingDatagram decrypts the whole payload.
void VoipHandlerServant::sendNetworkMessage(const NetworkMessage& message) {
  if (m_udpCryptKey.isEmpty()) {
    qCritical() << "m_udpCryptKey is empty";
    return;
  }
  if (!m_udpConnection) return;
  ArgList plainText;
  plainText.appendByteArray(m_userSessionId);
  plainText.appendByteArray(message.toByteArray(false));
  const QByteArray encryptedBlock = m_aesCrypt.encrypt(plainText.data(), m_udpCryptKey);
  if (encryptedBlock.isEmpty()) return;
  ArgList datagram;
  datagram.appendByteArray(m_userSessionIdHash);
  datagram.appendByteArray(encryptedBlock);
  m_udpConnection->write(datagram.data());
  emit udpBytesSent(datagram.data().size());
}

// True only for the address and port the socket is connected to. isEqual is tolerant by default,
// so an IPv4 address also matches its IPv6-mapped form.
bool VoipHandlerServant::isFromServer(const QNetworkDatagram& datagram) const {
  const QUdpSocket* socket = m_udpConnection ? m_udpConnection->socket() : nullptr;
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return false;
  return datagram.senderPort() == int(socket->peerPort()) && datagram.senderAddress().isEqual(socket->peerAddress());
}

void VoipHandlerServant::onIncomingDatagram(const QNetworkDatagram& datagram) {
  const QByteArray payload = datagram.data();
  // Counted before any check, so the traffic figures include datagrams that are dropped below.
  emit udpBytesReceived(payload.size());
  // Anybody can send to our port: only the server's datagrams are read at all.
  if (!isFromServer(datagram)) return;
  if (m_udpCryptKey.isEmpty()) {
    qCritical() << "m_udpCryptKey is empty";
    return;
  }
  const QByteArray plainBytes = m_aesCrypt.decrypt(payload, m_udpCryptKey);
  ArgList plainText;
  if (plainBytes.isEmpty() || !ArgList::fromByteArray(plainBytes, &plainText)) return;
  QByteArray userSessionId;
  QByteArray envelope;
  // Decrypting with a wrong key still yields bytes, so the parsing above and this comparison with
  // our own session id are what turn such a datagram away.
  if (!plainText.getByteArray(0, &userSessionId) || userSessionId != m_userSessionId) return;
  if (!plainText.getByteArray(1, &envelope)) return;
  // Only audio frames travel to us this way; nothing else is even parsed.
  if (NetworkMessage::type(envelope) != NetworkMessageType::AudioFrameEvent) return;
  std::unique_ptr<NetworkMessage> message(NetworkMessage::createFromByteArray(envelope));
  // The type is checked again on the parsed object, because the static_cast below relies on it.
  if (!message || message->isNull() || message->type() != NetworkMessageType::AudioFrameEvent) return;
  handle(static_cast<const AudioFrameEvent&>(*message));
}

void VoipHandlerServant::handle(const AudioFrameEvent& event) {
  const AudioFrame frame = AudioFrameSerializer::fromByteArray(event.serializedAudioFrame());
  if (frame.isNull() || !m_voip) return;
  m_voip->processFarEndAudioFrame(event.senderUserId(), event.audioChannelId(), frame);
  emit farEndAudioFrameAccepted(event.senderUserId(), event.audioChannelId());
}

void VoipHandlerServant::onVoipStatsChanged() {
  if (m_voip) emit voipStatsChanged(m_voip->voipStats());
}

// Emits whole 100 ms chunks and keeps the rest for the next call. With 50000 bytes buffered, 50000
// / 19200 gives 2, so 38400 bytes are emitted and 11600 stay; below 19200 nothing is emitted.
void VoipHandlerServant::onNextAudioFrameReceived(const QByteArray& pcm) {
  m_recordingBuffer.append(pcm);
  const qsizetype wholeChunksSize = m_recordingBuffer.size() / RecordingChunkBytes * RecordingChunkBytes;
  if (wholeChunksSize == 0) return;
  emit nextAudioFrameReceived(m_recordingBuffer.left(wholeChunksSize));
  m_recordingBuffer.remove(0, wholeChunksSize);
}

}  // namespace network_impl

#include "network/impl/moc_VoipHandlerServant.cpp"
