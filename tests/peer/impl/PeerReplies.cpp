/*
 * Sends the peer's answers, holding each envelope against the frame limit first and the close rule
 * afterwards. Corruptions and refusals are only looked up and used up here; the callers carry them
 * out.
 */
#include "tests/peer/impl/PeerReplies.h"

#include <QDebug>

#include "protocol/NetworkMessage.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/peer/impl/PeerSending.h"

namespace peer_impl {

bool PeerReplies::reply(PeerLink& link, const NetworkMessage& message) {
  const QByteArray envelope = m_sending->envelopeOf(message);
  // Measured on the finished envelope, so a large message that compresses well can still pass.
  if (envelope.size() > ProtocolPeer::MaxFrameDataLength) {
    if (!m_sending->sendsOverTheFrameLimit) {
      qCCritical(peerLog) << "Peer does not send" << message.type().name() << "of" << envelope.size()
                          << "bytes: over the frame limit";
      return false;
    }
    qCWarning(peerLog) << "Peer sends" << message.type().name() << "of" << envelope.size()
                       << "bytes: over the frame limit";
  }
  link.sendEnvelope(envelope);
  // Only answers of the chosen type raise the counter, and they add up across connections: with a
  // count of 3, the third one closes the link it went to.
  if (m_faults->closeAfterType != 0 && m_faults->closeAfterType == message.type().value() &&
      ++m_faults->sentOfType >= m_faults->closeAfterCount) {
    // Logged before the reset below, which zeroes the counter but keeps a pending corruption.
    qCDebug(peerLog) << "Peer closes connection" << link.connectionId() << "after" << m_faults->sentOfType
                     << "answers of type" << message.type().name();
    *m_faults = ReplyFaults{0, 0, 0, m_faults->corruptType};
    link.close();
  }
  return true;
}

bool PeerReplies::takeCorruption(short responseType) {
  if (m_faults->corruptType == 0 || m_faults->corruptType != responseType) {
    return false;
  }
  m_faults->corruptType = 0;
  return true;
}

bool PeerReplies::takeRefusal(short requestType, ResponseError* error) {
  if (!m_refusals.contains(requestType)) {
    return false;
  }
  *error = clientError(m_refusals.take(requestType));
  return true;
}

}  // namespace peer_impl
