#pragma once
// The server side of the connection exchanges: handshake (with its error and redirect answers),
// init connection, login with every status, logout, and ping with the server's clock.
#include <QObject>

class HandshakeRequest;
class InitConnectionRequest;
class LoginRequest;
class LogoutRequest;
class PingRequest;

namespace peer_impl {

class PeerConnection;
class PeerDirectory;
class SessionTable;
struct PeerSettings;

class ConnectionExchanges : public QObject {
  Q_OBJECT

 public:
  ConnectionExchanges(const PeerSettings* settings, const PeerDirectory* directory, SessionTable* sessions,
                      QObject* parent);

  void handshake(PeerConnection& connection, const HandshakeRequest& request);
  void initConnection(PeerConnection& connection, const InitConnectionRequest& request);
  void login(PeerConnection& connection, const LoginRequest& request);
  void logout(PeerConnection& connection, const LogoutRequest& request);
  void ping(PeerConnection& connection, const PingRequest& request);

 signals:
  void userLoggedIn(quint64 connectionId, qint64 userId);
  void userLoggedOut(quint64 connectionId, qint64 userId);
  // A login made the session; a resume gave it this connection; a logout ended it.
  void sessionStarted(const QByteArray& userSessionId);
  void sessionResumed(const QByteArray& userSessionId);
  void sessionLoggedOut(qint64 userId, const QByteArray& userSessionId, quint64 connectionId);

 private:
  void pushUdpCryptKey(PeerConnection& connection, const QByteArray& udpCryptKey);

  const PeerSettings* m_settings;
  const PeerDirectory* m_directory;
  SessionTable* m_sessions;
};

}  // namespace peer_impl
