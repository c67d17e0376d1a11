#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>

#include <memory>

#include "core/misc/HostPort.h"
#include "media/voice_engine/VoipConfig.h"
#include "network/AudioSetConfig.h"
#include "network/NetworkIntercomSummary.h"
#include "network/ProxySettings.h"
#include "network_util/AesCrypt.h"

class AudioFrame;
class AudioFrameEvent;
class NetworkMessage;
class QTimer;
class Voip;
class VoipStats;

namespace network_impl {

class AudioSet;
class UdpConnection;

// The voice link's worker on the voice thread: the UDP socket, the datagram cipher, the voice
// engine and the audio set. Every datagram holds one protocol message encrypted with the key the
// server handed out over the TLS connection.
class VoipHandlerServant : public QObject {
  Q_OBJECT

 public:
  static constexpr int PingIntervalMillis = 15'000;
  static constexpr int FirstPingDelayMillis = 100;
  // 100 ms of the engine's recording stream: 48 kHz, 16-bit, two channels.
  static constexpr int RecordingChunkBytes = 19'200;

  VoipHandlerServant();
  ~VoipHandlerServant() override;

  // For tests, on the voice thread.
  Voip* voip() const { return m_voip; }
  UdpConnection* udpConnection() const { return m_udpConnection; }

 signals:
  void voipStatsChanged(const VoipStats& stats);
  void nextAudioFrameReceived(const QByteArray& pcm);
  void udpBytesSent(qint64 bytes);
  void udpBytesReceived(qint64 bytes);
  // A frame of another user passed every check and went to the voice engine (diagnostics, tests).
  void farEndAudioFrameAccepted(qint64 senderUserId, int audioChannelId);

 public slots:
  void create(const QByteArray& userSessionId, const HostPort& serverHostPort, const ProxySettings& proxySettings,
              const NetworkIntercomSummary& summary, const VoipConfig& voipConfig,
              const AudioSetConfig& audioSetConfig, const QByteArray& udpCryptKey);
  void setNetworkIntercomSummary(const NetworkIntercomSummary& summary);
  void setVoipConfig(const VoipConfig& config);
  void setAudioSetConfig(const AudioSetConfig& config);
  void sendAudioFrame(const AudioFrame& frame);
  void setUdpCryptKey(const QByteArray& udpCryptKey);
  void setClientServerTimeDiff(qint64 diffMillis);
  void onIncomingDatagram(const QNetworkDatagram& datagram);
  void sendPing();
  void onVoipStatsChanged();
  void onNextAudioFrameReceived(const QByteArray& pcm);

 private:
  void recreateVoipAndAudioSet(const VoipConfig& voipConfig, const AudioSetConfig& audioSetConfig);
  void sendNetworkMessage(const NetworkMessage& message);
  void handle(const AudioFrameEvent& event);
  bool isFromServer(const QNetworkDatagram& datagram) const;

  QByteArray m_userSessionId;
  QByteArray m_userSessionIdHash;
  HostPort m_serverHostPort;
  ProxySettings m_proxySettings;
  AesCrypt m_aesCrypt;
  UdpConnection* m_udpConnection = nullptr;
  QByteArray m_udpCryptKey;
  NetworkIntercomSummary m_summary;
  VoipConfig m_voipConfig;
  Voip* m_voip = nullptr;
  AudioSet* m_audioSet = nullptr;
  QByteArray m_recordingBuffer;
  // Whom the engine lets through: the senders the server relays to us.
};

}  // namespace network_impl
