#pragma once
// How the peer puts what it sends into envelopes, as a server may: compressed where the type is
// worth it (on by default), and whether a message too large for one frame goes out all the same
// (off by default: it is withheld, with a log line).
#include <QByteArray>

#include "protocol/NetworkMessage.h"

namespace peer_impl {

struct PeerSending {
  bool compresses = true;
  bool sendsOverTheFrameLimit = false;

  QByteArray envelopeOf(const NetworkMessage& message) const { return message.toByteArray(compresses); }
};

}  // namespace peer_impl
