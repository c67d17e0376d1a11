#pragma once
#include <QByteArray>
#include <QMap>
#include <QThread>

#include <memory>

#include "core/misc/HostPort.h"
#include "model_types/PingStats.h"
#include "network/ProxySettings.h"
#include "network/ServerCertificateRefusal.h"
#include "network/TcpConnectionError.h"
#include "protocol/NetworkMessageType.h"

class GreenTimer;
class NetworkMessage;
class PingResponse;

namespace network_impl {

class ReceiveBacklog;
class ReceivedMessageQueue;
class TcpConnection;

// The thread of one connection attempt. The connection (socket, TLS, framing, parsing) runs on
// the new thread; this object stays on the creating (GUI) thread, relays the connection's events,
// pings every 15 s, declares the connection lost after 30 s without any message, and derives the
// round-trip time and the difference between the client's and the server's clocks. Both timers
// are coalesced timers of the creating thread, so tests move them with a manual clock.
//
// Use: construct, connect to the signals, start(QThread::InheritPriority), sendToServer() at will;
// to end, disconnect from the signals and call exitAndDeleteLaterWhenFinished(). Never restarted.
class TcpConnectionThread : public QThread {
  Q_OBJECT

 public:
  static constexpr int PingIntervalMillis = 15'000;
  static constexpr int SilenceTimeoutMillis = 30'000;
  static constexpr qsizetype MaxPingsInFlight = 8;
  // Received messages not yet handled on this object's thread, counted at their inflated size,
  // beyond which the connection stops reading from the socket until they are. One message may
  // still take the backlog past it, so what waits stays below this plus the largest message
  // (NetworkMessage::MaxUncompressedArgsSize, 64 MiB).
  static constexpr qint64 MaxUnhandledReceivedBytes = 16 * 1024 * 1024;
  // Received messages handled in one turn of this object's event loop; what waits beyond them is
  // handled in the next turns, after whatever else has come meanwhile (the user's clicks, a
  // paint), so that a burst of events cannot hold the event loop for as long as it lasts.
  static constexpr int MaxMessagesHandledInATurn = 256;

  // The pinned fingerprint is the one of the server address, or empty; see TcpConnection.
  TcpConnectionThread(const HostPort& hostPort, const ProxySettings& proxySettings,
                      const QByteArray& pinnedCertificateSha256Fingerprint, QObject* parent);
  ~TcpConnectionThread() override;

  // Serialises the message here, uncompressed, and hands the bytes to the connection's thread.
  void sendToServer(const NetworkMessage& message);
  void exitAndDeleteLaterWhenFinished();

  const HostPort& hostPort() const { return m_hostPort; }
  const PingStats& pingStats() const { return m_pingStats; }
  // What received messages not yet handled here take once inflated, and whether the connection
  // waits for them before it reads on; for diagnostics and tests, from any thread.
  qint64 unhandledReceivedBytes() const;
  bool isReadingPaused() const;
  // Received messages (and the connection's announcements after them) not yet handled here.
  qsizetype waitingReceivedCount() const;

 signals:
  // Any message but a ping response; valid only during the emission.
  void incomingNetworkMessage(const NetworkMessage& message, network_impl::TcpConnectionThread* thread);
  void connectedToServer(network_impl::TcpConnectionThread* thread);
  // The socket disconnected, or nothing came from the server for 30 s.
  void disconnectedFromServer(network_impl::TcpConnectionThread* thread);
  void tcpConnectionError(const TcpConnectionError& error);
  // In its place among the messages: see TcpConnection::oversizedMessageRefused.
  void oversizedMessageRefused(NetworkMessageType type, qint64 size);
  // Comes before the failed handshake's error and disconnection.
  void serverCertificateRefused(const ServerCertificateRefusal& refusal);
  // Client clock minus server clock, in milliseconds.
  void clientServerTimeDiffReceived(qint64 diffMillis);
  // Internal: serialised messages on their way to the connection's thread.
  void sendToServer(const QByteArray& data);
  void tcpBytesSent(qint64 bytes);
  void tcpBytesReceived(qint64 bytes);
  // Internal: the unhandled messages fell back within their limit.
  void receiveBacklogReleased();

 protected:
  void run() override;

 private slots:
  void onConnectedToServer();
  void onDisconnectedFromServer();
  void handleReceivedMessages();
  void handleIncomingNetworkMessage(const std::shared_ptr<const NetworkMessage>& message, qint64 backlogBytes);
  void sendPingRequestToServer();
  void onPingTimeout();

 private:
  void handle(const PingResponse& response);
  // The round trip of the ping answered: on the monotonic clock for a ping that left from here,
  // since the wall clock may be set while one is on its way.
  qint64 roundTripTimeOf(const PingResponse& response);

  HostPort m_hostPort;
  TcpConnection* m_connection = nullptr;
  GreenTimer* m_silenceTimer = nullptr;
  PingStats m_pingStats;
  // The pings not yet answered, by request id: the wall clock reading they carry and the
  // monotonic reading as they left. Answers come in order; an older ping left unanswered goes
  // with the next answer.
  struct PingInFlight {
    qint64 clientTimestampUtcInMillis = 0;
    qint64 sentMonotonicMillis = 0;
  };
  QMap<int, PingInFlight> m_pingsInFlight;
  std::shared_ptr<ReceiveBacklog> m_receiveBacklog;
  std::shared_ptr<ReceivedMessageQueue> m_received;
};

}  // namespace network_impl
