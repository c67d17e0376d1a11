#pragma once
// A TLS server on 127.0.0.1 for the connection tests: it accepts clients with a test identity,
// cuts what they send into frames and messages, and sends frames, raw bytes or nothing back on
// the test's command. The full protocol peer lives in tests/peer; this one only moves bytes.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslSocket>

#include <memory>

#include "TestCertificates.h"
#include "core/misc/HostPort.h"

class NetworkMessage;
class QSslServer;

class LoopbackPeerSocket : public QObject {
  Q_OBJECT

 public:
  explicit LoopbackPeerSocket(QSslSocket* socket, QObject* parent = nullptr);

  QSslSocket* socket() const { return m_socket; }
  const QList<std::shared_ptr<NetworkMessage>>& messages() const { return m_messages; }
  qint64 bytesReceived() const { return m_bytesReceived; }

  void send(const NetworkMessage& message);
  void sendRaw(const QByteArray& bytes);
  // Reads nothing more: the client's data piles up in the operating system's buffers.
  void stopReading();

 signals:
  void messageReceived();

 private:
  void onReadyRead();

  QPointer<QSslSocket> m_socket;
  QByteArray m_buffer;
  QList<std::shared_ptr<NetworkMessage>> m_messages;
  qint64 m_bytesReceived = 0;
  bool m_isReading = true;
};

class LoopbackTlsServer : public QObject {
  Q_OBJECT

 public:
  explicit LoopbackTlsServer(const TestIdentity& identity, QObject* parent = nullptr);
  ~LoopbackTlsServer() override;

  quint16 port() const;
  HostPort hostPort(const QString& host = QStringLiteral("127.0.0.1")) const;

  // The next client whose TLS handshake completed; null when none came within the time.
  LoopbackPeerSocket* waitForClient(int timeoutMillis = 10'000);
  int handshakesStarted() const { return m_handshakesStarted; }

 private:
  void onPendingConnectionAvailable();

  QSslServer* m_server = nullptr;
  QList<LoopbackPeerSocket*> m_unclaimed;
  int m_handshakesStarted = 0;
};
