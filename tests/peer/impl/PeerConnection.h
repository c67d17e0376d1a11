#pragma once
// One accepted client connection: the TLS socket, the frames in both directions and the faults
// that shape what the peer writes and reads.
#include <QByteArray>
#include <QObject>

#include "tests/peer/PeerFault.h"
#include "tests/peer/PeerLink.h"

class QSslSocket;
struct PeerCredential;

namespace peer_impl {

struct PeerSending;

class PeerConnection : public QObject, public PeerLink {
  Q_OBJECT

 public:
  // Bytes a stopped connection still lets its socket buffer; the rest stays in the kernel and
  // then in the client.
  static constexpr qint64 StoppedReadBufferSize = 16 * 1024;
  static constexpr int GarbageSize = 64 * 1024;
  // Bombs are written while the socket holds less than this unsent: as fast as the client reads.
  static constexpr qint64 BombBacklogBytes = 512 * 1024;

  // The socket is already connected (accepted); faultRule is the peer's rule in force, sending how
  // it puts messages into envelopes.
  PeerConnection(quint64 connectionId, QSslSocket* socket, const PeerFaultRule* faultRule, const PeerSending* sending,
                 QObject* parent);
  ~PeerConnection() override;

  void startTls(const PeerCredential& credential);
  // A graceful close before anything was said (AcceptAndClose).
  void closeAtOnce();
  void abort();

  quint64 connectionId() const override { return m_connectionId; }
  qint64 userId() const override { return m_userId; }
  QByteArray userSessionId() const override { return m_userSessionId; }
  void send(const NetworkMessage& message) override;
  void sendEnvelope(const QByteArray& envelope) override;
  void close() override;

  void setSession(qint64 userId, const QByteArray& userSessionId);
  void clearSession();
  bool isHandshakeDone() const { return m_isHandshakeDone; }
  void setHandshakeDone() { m_isHandshakeDone = true; }
  bool isEncrypted() const { return m_isEncrypted; }
  bool isClosing() const { return m_isClosing; }

  // Bytes past every fault.
  void sendRawBytes(const QByteArray& bytes);

  // What is sent between these calls answers a message of that type, and the rule's trigger is
  // matched against it.
  void beginAnswer(short messageType);
  void endAnswer();

  qint64 heldByteCount() const { return m_heldBytes.size(); }
  qint64 bombsSent() const { return m_bombsSent; }
  // The frame of one compression bomb (made once per process).
  static const QByteArray& compressionBombFrame();
  void releaseHeldBytes(qint64 maxBytes);
  // Reads again after StopReading.
  void resumeReading();

 signals:
  void encrypted(peer_impl::PeerConnection* connection);
  void tlsFailed(peer_impl::PeerConnection* connection, const QString& reason);
  // One complete frame's data; the receiver may close or abort the connection from here.
  void envelopeReceived(peer_impl::PeerConnection* connection, const QByteArray& envelope);
  void bytesReceived(qint64 count);
  // Once, when the socket is gone.
  void closed(peer_impl::PeerConnection* connection);

 private:
  void onReadyRead();
  void onDisconnected();
  void onSocketError();
  void readFrames();
  void writeFrame(const QByteArray& frame);
  void writeToSocket(const QByteArray& bytes);
  void stopReading();
  void startBombing();
  void sendBombs();
  PeerFault faultForWrite() const;

  const quint64 m_connectionId;
  QSslSocket* m_socket;
  const PeerFaultRule* m_faultRule;
  const PeerSending* m_sending;
  QByteArray m_receiveBuffer;
  QByteArray m_heldBytes;
  qint64 m_userId = -1;
  QByteArray m_userSessionId;
  bool m_isHandshakeDone = false;
  bool m_isTlsStarted = false;
  bool m_isEncrypted = false;
  bool m_isClosing = false;
  bool m_isReadingStopped = false;
  bool m_isClosedReported = false;
  bool m_isAnswering = false;
  bool m_isBombing = false;
  short m_answerType = 0;
  qint64 m_bombsSent = 0;
};

}  // namespace peer_impl
