#include "tests/peer/impl/ReceiveLog.h"

#include "protocol/NetworkMessage.h"

namespace peer_impl {

namespace {

template <typename T>
void appendBounded(QList<T>* list, const T& value) {
  if (list->size() >= ReceiveLog::KeptPerType) {
    list->removeFirst();
  }
  list->append(value);
}

}  // namespace

void ReceiveLog::recordEnvelope(short type, const QByteArray& envelope) {
  ++m_counts[type];
  if (isKept(envelope)) {
    appendBounded(&m_envelopes[type], envelope);
  }
}

void ReceiveLog::recordMessage(short type, const QSharedPointer<const NetworkMessage>& message) {
  appendBounded(&m_messages[type], message);
}

void ReceiveLog::recordVoiceMessage(short type, const QByteArray& envelope) {
  ++m_voiceCounts[type];
  if (isKept(envelope)) {
    appendBounded(&m_voiceEnvelopes[type], envelope);
  }
}

}  // namespace peer_impl
