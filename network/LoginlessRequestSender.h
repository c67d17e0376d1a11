#pragma once
// Sends exactly one request to a server without logging in, over a TLS connection of its own, and
// reports the server's response or the failure once; then it deletes itself. For the requests
// made before an account exists (self-registration). Runs on the thread that creates it.
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "core/misc/HostPort.h"
#include "network/ProxySettings.h"

class GreenTimer;
class HandshakeResponse;
class NetworkMessage;
class Request;
class Response;
class ServerCertificatePinStore;
class ServerCertificateRefusal;
class TcpConnectionError;

namespace network_impl {
class TcpConnection;
}

class LoginlessRequestSender : public QObject {
  Q_OBJECT

 public:
  // Bounds the whole exchange, redirects included: a server that keeps redirecting ends here.
  static constexpr int RequestTimeoutMillis = 15'000;

  LoginlessRequestSender(const Request& request, const HostPort& serverHostPort, const ProxySettings& proxySettings,
                         QObject* parent = nullptr);
  ~LoginlessRequestSender() override;

  // Where the pins of trusted certificates are looked up; the application's store by default.
  // Not owned. Set before the start.
  void setServerCertificatePinStore(ServerCertificatePinStore* store) { m_pinStore = store; }

  // Arms the 15 s time-out and connects. Do not use the sender after finished().
  void startAndDeleteLater();

 signals:
  // Exactly once: the server's response (valid only during the emission) and an empty text, or
  // no response and the reason.
  void finished(const Response* response, const QString& errorText);
  // The certificate was refused before anything was sent; finished() follows with its text.
  void serverCertificateRefused(const ServerCertificateRefusal& refusal);

 private slots:
  void onRequestTimeout();
  void onTcpConnectionError(const TcpConnectionError& error);
  void onServerCertificateRefused(const ServerCertificateRefusal& refusal);
  void onConnectedToServer();
  void handleIncomingNetworkMessage(const NetworkMessage* message);

 private:
  void handle(const HandshakeResponse& response);
  void restartTcpConnection(const HostPort& hostPort, const ProxySettings& proxySettings);
  void finish(const Response* response, const QString& errorText);

  std::unique_ptr<Request> m_request;
  HostPort m_serverHostPort;
  ProxySettings m_proxySettings;
  QPointer<network_impl::TcpConnection> m_connection;
  ServerCertificatePinStore* m_pinStore = nullptr;
  bool m_isFinished = false;
};
