#include "tests/peer/impl/PeerReplies.h"

#include <QDebug>

#include "protocol/NetworkMessage.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/ProtocolPeer.h"

namespace peer_impl {

bool PeerReplies::reply(PeerLink& link, const NetworkMessage& message) {
  const QByteArray envelope = message.toByteArray(false);
  if (envelope.size() > ProtocolPeer::MaxFrameDataLength) {
    // The client refuses such a frame and drops the connection; the peer keeps it open instead.
    qCCritical(peerLog) << "Peer does not send" << message.type().name() << "of" << envelope.size()
                        << "bytes: over the frame limit";
    return false;
  }
  link.sendEnvelope(envelope);
  if (m_faults->closeAfterType != 0 && m_faults->closeAfterType == message.type().value() &&
      ++m_faults->sentOfType >= m_faults->closeAfterCount) {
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
