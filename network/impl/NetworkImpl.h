#pragma once
#include <QList>
#include <QPointer>

#include "core/misc/HostPort.h"
#include "media/voice_engine/VoipStats.h"
#include "network/Network.h"
#include "network/NetworkIntercomSummary.h"
#include "network/ServerCertificateRefusal.h"
#include "network/ServerInfo.h"
#include "network/TcpConnectionError.h"

class HandshakeResponse;
class InitConnectionResponse;
class LoginResponse;
class ServerCertificateTrust;

namespace network_impl {

class DuplicateRequestDetector;
class NetworkStateMachine;
class NetworkTrafficStatistician;
class PendingRequestWatcherQueue;
class TcpConnectionThread;
class VoipHandler;

class NetworkImpl : public Network {
  Q_OBJECT

 public:
  static constexpr int MaxLastTcpConnectionErrors = 10;
  // A login that the server ends sooner than this is not followed by an immediate new attempt
  // but by the back-off pause, so that a server that drops every session cannot drive a tight
  // loop of logins.
  static constexpr qint64 MinLoginLifetimeForImmediateReconnectMillis = 5000;

  NetworkImpl(NetworkNeeds* needs, QObject* parent);
  ~NetworkImpl() override;

  const NetworkState& networkState() const override;
  const ServerInfo& serverInfo() const override { return m_serverInfo; }
  bool isLoggedIn() const override;
  void login() override;
  void logout() override;
  void onApplicationStateChanged(Qt::ApplicationState state) override;
  bool showLoginDialogIfNeeded() override;
  qint64 myUserId() const override { return m_myUserId; }
  bool isCloudModeEnabled() const override { return m_isCloudModeEnabled; }
  RequestWatcher* sendUserTriggeredRequest(const Request& request, QObject* source) override;
  RequestWatcher* sendWatchedRequest(const Request& request) override;
  void sendToServer(const NetworkMessage& message) override;
  void setNetworkIntercomSummary(const NetworkIntercomSummary& summary) override;
  const QList<TcpConnectionError>& lastTcpConnectionErrors() const override { return m_lastTcpConnectionErrors; }
  const VoipStats& voipStats() const override { return m_voipStats; }
  const NetworkTrafficStats& networkTrafficStats() const override;
  const ServerCertificateRefusal& lastServerCertificateRefusal() const override {
    return m_lastServerCertificateRefusal;
  }
  bool askToTrustChangedServerCertificate() override;

  // For tests and diagnostics.
  NetworkStateMachine* stateMachine() const { return m_stateMachine; }
  TcpConnectionThread* tcpConnectionThread() const;
  VoipHandler* voipHandler() const;
  const QByteArray& udpCryptKey() const { return m_udpCryptKey; }
  // The redirect address when there is one, else the configured address.
  HostPort serverHostPort() const;

 private slots:
  void onVoipConfigChanged();
  void onAudioSetConfigChanged();
  void onProxySettingsChanged();
  void onConnectedToServer(network_impl::TcpConnectionThread* thread);
  void onDisconnectedFromServer(network_impl::TcpConnectionThread* thread);
  void onIncomingNetworkMessage(const NetworkMessage& message, network_impl::TcpConnectionThread* thread);
  void onTcpConnectionError(const TcpConnectionError& error);
  void onNetworkStateChanged();
  void onClientServerTimeDiffReceived(qint64 diffMillis);
  void onVoipStatsChanged(const VoipStats& stats);
  void onServerCertificateRefused(const ServerCertificateRefusal& refusal);

 private:
  RequestWatcher* createRequestWatcher(const Request& request, QObject* source);
  void setState(int state);
  void disconnectFromServer();
  void letTcpConnectionThreadGo();
  void recreateTcpConnectionThread();
  void appendTcpConnectionError(const TcpConnectionError& error);
  void handle(const HandshakeResponse& response, TcpConnectionThread* thread);
  void handle(const InitConnectionResponse& response, TcpConnectionThread* thread);
  void handle(const LoginResponse& response);
  void recreateVoipHandler();
  void deleteVoipHandler();
  ServerCertificateTrust* certificateTrust();
  void announceRequestWatcher(RequestWatcher* watcher);
  void announceRequestWatchersAnsweredBy(const NetworkMessage& message);

  NetworkNeeds* m_needs;
  NetworkStateMachine* m_stateMachine;
  QList<TcpConnectionError> m_lastTcpConnectionErrors;
  HostPort m_redirectHostPort;
  ServerInfo m_serverInfo;
  QByteArray m_userSessionId;
  qint64 m_myUserId = -1;
  bool m_isCloudModeEnabled = false;
  // On the monotonic clock: how long the session lasted decides how soon its loss is retried.
  qint64 m_loggedInSinceMillis = 0;
  QByteArray m_udpCryptKey;
  NetworkIntercomSummary m_networkIntercomSummary;
  ServerCertificateRefusal m_lastServerCertificateRefusal;
  QPointer<TcpConnectionThread> m_tcpConnectionThread;
  QPointer<VoipHandler> m_voipHandler;
  VoipStats m_voipStats;
  DuplicateRequestDetector* m_duplicateRequestDetector;
  PendingRequestWatcherQueue* m_pendingRequestWatcherQueue;
  NetworkTrafficStatistician* m_networkTrafficStatistician;
  ServerCertificateTrust* m_certificateTrust = nullptr;
  // The user asked to trust a changed certificate: the refusal of the attempt under way is asked
  // about. Only for that attempt: any state but connecting and authenticating ends it.
  bool m_isChangedCertificateQuestionWanted = false;
  // Made, but requestWatcherCreated not yet emitted for them; oldest first.
  QList<QPointer<RequestWatcher>> m_unannouncedRequestWatchers;
};

}  // namespace network_impl
