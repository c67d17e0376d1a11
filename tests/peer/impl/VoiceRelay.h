#pragma once
// The server end of the voice datagrams: finds the session by the hash in front, deciphers the
// block with that session's key, checks the session id inside, and relays audio frames.
#include <QHostAddress>
#include <QHash>
#include <QObject>

#include <functional>

class QUdpSocket;
struct PeerSession;
enum class PeerVoiceRelay;

namespace peer_impl {

class ReceiveLog;
class SessionTable;

class VoiceRelay : public QObject {
  Q_OBJECT

 public:
  // Whether the receiver hears the sender, for the intercom relay.
  using AudioRoute = std::function<bool(qint64 senderUserId, qint64 receiverUserId)>;

  VoiceRelay(SessionTable* sessions, ReceiveLog* log, QObject* parent);
  ~VoiceRelay() override;

  bool bind(const QHostAddress& address, quint16 port);
  void close();

  void setRelay(PeerVoiceRelay relay) { m_relay = relay; }
  void setAudioChannelId(int audioChannelId) { m_audioChannelId = audioChannelId; }
  void setAudioRoute(AudioRoute route) { m_audioRoute = std::move(route); }

  // False when the session has no voice endpoint yet.
  bool sendEnvelope(const PeerSession& session, const QByteArray& envelope);
  bool sendRawDatagram(const PeerSession& session, const QByteArray& datagram);

 signals:
  void voiceMessageReceived(qint64 userId, short type);
  void datagramRejected(const QString& reason);

 private:
  void onReadyRead();
  void handleDatagram(const QByteArray& datagram, const QHostAddress& sender, quint16 senderPort);
  void relayAudioFrame(const PeerSession& sender, const QByteArray& envelope);
  void reject(const QString& reason);
  int audioChannelIdOf(qint64 senderUserId);

  SessionTable* m_sessions;
  ReceiveLog* m_log;
  QUdpSocket* m_socket;
  PeerVoiceRelay m_relay;
  int m_audioChannelId = 0;
  AudioRoute m_audioRoute;
  QHash<qint64, int> m_channelOfSender;
};

}  // namespace peer_impl
