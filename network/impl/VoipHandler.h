#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>

class ActiveObjectThread;

class AudioSetConfig;
class HostPort;
class NetworkIntercomSummary;
class ProxySettings;
class VoipConfig;
class VoipStats;

namespace network_impl {

class VoipHandlerServant;

// The voice link as the network sees it, on the GUI thread: starts the voice thread with its
// worker, posts every change there as a copy, and re-emits the worker's signals here. Deleting it
// ends the voice thread.
class VoipHandler : public QObject {
  Q_OBJECT

 public:
  VoipHandler(const QByteArray& userSessionId, const HostPort& serverHostPort, const ProxySettings& proxySettings,
              const VoipConfig& voipConfig, const AudioSetConfig& audioSetConfig,
              const NetworkIntercomSummary& summary, const QByteArray& udpCryptKey, QObject* parent);
  ~VoipHandler() override;

  void setUdpCryptKey(const QByteArray& udpCryptKey);
  void setVoipConfig(const VoipConfig& config);
  void setAudioSetConfig(const AudioSetConfig& config);
  void setNetworkIntercomSummary(const NetworkIntercomSummary& summary);
  void setClientServerTimeDiff(qint64 diffMillis);

  // For tests: the worker lives on the voice thread; call it only through queued calls.
  VoipHandlerServant* servant() const { return m_servant; }

 signals:
  void voipStatsChanged(const VoipStats& stats);
  void nextAudioFrameReceived(const QByteArray& pcm);
  void udpBytesSent(qint64 bytes);
  void udpBytesReceived(qint64 bytes);

 private:
  VoipHandlerServant* m_servant;
  QPointer<ActiveObjectThread> m_thread;
};

}  // namespace network_impl
