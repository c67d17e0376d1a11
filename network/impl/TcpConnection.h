#pragma once
#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslSocket>

#include <memory>

#include "core/misc/HostPort.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificateRefusal.h"
#include "network/TcpConnectionError.h"
#include "protocol/NetworkMessageType.h"

class DataFrame;
class NetworkMessage;
class QAuthenticator;
class QNetworkProxy;
class QSslError;
class QSslPreSharedKeyAuthenticator;

namespace network_impl {

class ReceiveBacklog;

// How much one connection may hold in memory.
struct TcpConnectionLimits {
  // Framed bytes not yet taken by the network (own send buffer and the socket's write buffers).
  // Past this the connection is given up: a server that stops reading must not grow the client.
  qint64 maxUnsentBytes = 32 * 1024 * 1024;
  // What the socket may buffer ahead of the reader; beyond it the operating system's window
  // holds the server back.
  qint64 socketReadBufferBytes = 1024 * 1024;
};

// One TLS connection attempt to one server address: frames out, frames in, parsed into protocol
// messages. Works on the thread that owns it and is used once: a new attempt takes a new object.
// The server's certificate must verify, or fail only for being self-signed or naming another host
// and match the fingerprint pinned for this server (given by value at construction).
class TcpConnection : public QObject {
  Q_OBJECT

 public:
  // A frame carries at most this much message data.
  static constexpr int MaxFrameDataLength = 8 * 1024 * 1024;

  TcpConnection(const HostPort& hostPort, const ProxySettings& proxySettings,
                const QByteArray& pinnedCertificateSha256Fingerprint = QByteArray(),
                const TcpConnectionLimits& limits = TcpConnectionLimits());
  ~TcpConnection() override;

  // With a backlog, every message handed on counts against it until the owner releases it, and
  // reading pauses while it is over its limit; resumeReading() continues. Set before start().
  void setReceiveBacklog(const std::shared_ptr<ReceiveBacklog>& backlog);

  const HostPort& hostPort() const { return m_hostPort; }
  // What this connection holds right now, for diagnostics and tests.
  qint64 receiveBufferSize() const { return m_receiveBuffer.size(); }
  qint64 unsentBytes() const;
  bool isReadingPaused() const { return m_isReadingPaused; }

 public slots:
  void start();
  // The bytes of one serialised message (NetworkMessage::toByteArray).
  void sendToServer(const QByteArray& data);
  // Reads on after a pause for the backlog; does nothing while the backlog is still over its limit.
  void resumeReading();

 signals:
  // The TCP connection is up; the TLS handshake may still run, and writes wait for it.
  void connectedToServer();
  void disconnectedFromServer();
  // backlogBytes (the message's inflated size) counts against the receive backlog, if any, until
  // the receiver releases it. The message is shared so that it is freed with the last copy of the
  // signal's arguments, also when a queued emission is dropped because its receiver went away.
  void incomingNetworkMessageCreated(std::shared_ptr<const NetworkMessage> message, qint64 backlogBytes);
  void tcpConnectionError(const TcpConnectionError& error);
  // A message that came too large to be taken: a frame over MaxFrameDataLength (of the type its
  // first bytes name, Unknown when they had not come with its header), or a compressed envelope
  // that declares more than NetworkMessage::MaxUncompressedArgsSize; size is what it declared.
  // Nothing of it is handed on, and the connection reads on.
  void oversizedMessageRefused(NetworkMessageType type, qint64 size);
  void tcpBytesSent(qint64 bytes);
  void tcpBytesReceived(qint64 bytes);
  // Emitted before the socket reports the failed handshake (tcpConnectionError "SslHandshakeFailed"
  // and the disconnection), so the owner knows the cause when the loss arrives.
  void serverCertificateRefused(const ServerCertificateRefusal& refusal);

 protected:
  virtual void onDataFrame(const DataFrame& frame);

 private slots:
  void onSocketEncrypted();
  void onSocketEncryptedBytesWritten(qint64 written);
  void onSocketModeChanged(QSslSocket::SslMode mode);
  void onSocketPeerVerifyError(const QSslError& error);
  void onSocketPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator* authenticator);
  void onSocketSslErrors(const QList<QSslError>& errors);
  void onSocketConnected();
  void onSocketDisconnected();
  void onSocketError(QAbstractSocket::SocketError error);
  void onSocketHostFound();
  void onSocketProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
  void onSocketStateChanged(QAbstractSocket::SocketState state);
  void onSocketReadyRead();
  void flushOutBuffer();

 private:
  void takeFramesFromReceiveBuffer();
  bool isReceiveBacklogOverLimit() const;
  void setReadingPaused(bool paused);
  void giveUpOverUnsentData();

  HostPort m_hostPort;
  ProxySettings m_proxySettings;
  QByteArray m_pinnedCertificateSha256Fingerprint;
  TcpConnectionLimits m_limits;
  QSslSocket* m_socket = nullptr;
  QByteArray m_receiveBuffer;
  QByteArray m_sendBuffer;
  std::shared_ptr<ReceiveBacklog> m_receiveBacklog;
  bool m_isReadingPaused = false;
};

}  // namespace network_impl
