#pragma once
// What the peer received, for the tests' assertions: counts by type, and the newest messages and
// envelopes of each type (bounded in number and size, so a long run of pings or a flood of big
// frames costs no memory to speak of).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSharedPointer>

class NetworkMessage;

namespace peer_impl {

class ReceiveLog {
 public:
  static constexpr int KeptPerType = 64;
  // Bigger frames are counted, not kept.
  static constexpr qsizetype KeptEnvelopeSize = 1024 * 1024;

  static bool isKept(const QByteArray& envelope) { return envelope.size() <= KeptEnvelopeSize; }

  void recordEnvelope(short type, const QByteArray& envelope);
  // Call only for kept envelopes.
  void recordMessage(short type, const QSharedPointer<const NetworkMessage>& message);
  void recordUnreadableFrame() { ++m_unreadableFrames; }
  void recordBytes(qint64 count) { m_bytes += count; }
  void recordVoiceMessage(short type, const QByteArray& envelope);
  void recordRejectedVoiceDatagram() { ++m_rejectedVoiceDatagrams; }
  void recordAcceptedConnection() { ++m_acceptedConnections; }
  void recordEncryptedConnection() { ++m_encryptedConnections; }
  void recordTlsFailure() { ++m_tlsFailures; }

  int count(short type) const { return m_counts.value(type); }
  QList<QSharedPointer<const NetworkMessage>> messages(short type) const { return m_messages.value(type); }
  QList<QByteArray> envelopes(short type) const { return m_envelopes.value(type); }
  int unreadableFrames() const { return m_unreadableFrames; }
  qint64 bytes() const { return m_bytes; }
  int voiceCount(short type) const { return m_voiceCounts.value(type); }
  QList<QByteArray> voiceEnvelopes(short type) const { return m_voiceEnvelopes.value(type); }
  int rejectedVoiceDatagrams() const { return m_rejectedVoiceDatagrams; }
  int acceptedConnections() const { return m_acceptedConnections; }
  int encryptedConnections() const { return m_encryptedConnections; }
  int tlsFailures() const { return m_tlsFailures; }

  void clear() { *this = ReceiveLog(); }

 private:
  QHash<short, int> m_counts;
  QHash<short, QList<QSharedPointer<const NetworkMessage>>> m_messages;
  QHash<short, QList<QByteArray>> m_envelopes;
  QHash<short, int> m_voiceCounts;
  QHash<short, QList<QByteArray>> m_voiceEnvelopes;
  int m_unreadableFrames = 0;
  qint64 m_bytes = 0;
  int m_rejectedVoiceDatagrams = 0;
  int m_acceptedConnections = 0;
  int m_encryptedConnections = 0;
  int m_tlsFailures = 0;
};

}  // namespace peer_impl
