#pragma once
// A bare client for tests of the peer and for tests that need a second user: a QSslSocket with
// the frame format and the message envelopes, nothing of the client's network layer. It verifies
// the server's certificate against the authorities it is given, or accepts one pinned fingerprint.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSslError>

#include "core/misc/HostPort.h"

class LoginResponse;
class NetworkMessage;
class QSslCertificate;
class QSslSocket;

class PeerProbeClient : public QObject {
  Q_OBJECT

 public:
  static constexpr int DefaultTimeoutMillis = 5000;

  explicit PeerProbeClient(QObject* parent = nullptr);
  ~PeerProbeClient() override;

  // The authorities to verify against (the system's are not used).
  void setTrustedAuthorities(const QList<QSslCertificate>& authorities);
  // A certificate with this SHA-256 fingerprint is accepted whatever its verification says.
  void setPinnedFingerprint(const QByteArray& sha256Fingerprint);

  void connectToPeer(const HostPort& address);
  // True once TLS is up; false when the bound passed or the connection failed first.
  bool waitForEncrypted(int timeoutMillis = DefaultTimeoutMillis);
  bool waitForDisconnected(int timeoutMillis = DefaultTimeoutMillis);
  // True once at least this many bytes came in all (framed or not).
  bool waitForReceivedBytes(qint64 count, int timeoutMillis = DefaultTimeoutMillis);
  bool isEncrypted() const;
  void disconnectFromPeer();

  void send(const NetworkMessage& message);
  void sendEnvelope(const QByteArray& envelope);
  void sendRawBytes(const QByteArray& bytes);

  // Takes the oldest received envelope of the type, waiting up to the bound; empty when none came.
  QByteArray takeEnvelope(short type, int timeoutMillis = DefaultTimeoutMillis);
  // The same, read into its message class; null when none came or it does not read.
  QSharedPointer<NetworkMessage> takeMessage(short type, int timeoutMillis = DefaultTimeoutMillis);
  template <typename T>
  QSharedPointer<T> take(short type, int timeoutMillis = DefaultTimeoutMillis) {
    return qSharedPointerDynamicCast<T>(takeMessage(type, timeoutMillis));
  }
  // Envelopes received and not taken yet, oldest first.
  QList<QByteArray> pendingEnvelopes() const { return m_pending; }

  // Handshake (naming the given configured address), init connection and login on the open
  // connection; the login response, or null when an answer did not come.
  QSharedPointer<LoginResponse> logIn(const HostPort& configuredAddress, const QString& userName,
                                      const QString& password, int timeoutMillis = DefaultTimeoutMillis);

  QList<QSslError> sslErrors() const { return m_sslErrors; }
  QSslSocket* socket() const { return m_socket; }
  qint64 receivedByteCount() const { return m_receivedBytes; }

 signals:
  void envelopeReceived(short type);
  void bytesReceived(qint64 count);
  void encrypted();
  void disconnected();

 private:
  void onReadyRead();
  void onSslErrors(const QList<QSslError>& errors);

  QSslSocket* m_socket;
  QByteArray m_pinnedFingerprint;
  QByteArray m_receiveBuffer;
  QList<QByteArray> m_pending;
  QList<QSslError> m_sslErrors;
  qint64 m_receivedBytes = 0;
};
