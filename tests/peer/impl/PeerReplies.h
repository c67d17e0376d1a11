#pragma once
// How the peer's data exchanges send what they answer: compressed as the peer sends everything,
// a frame over the limit only when the peer is told to send one, and with the faults a test asked
// for (a connection dropped after so many answers of a type, one answer of a type corrupted once).
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <typeinfo>

#include "protocol/ResponseError.h"
#include "protocol/ResponseErrorCode.h"

class NetworkMessage;
class PeerLink;

namespace peer_impl {

struct PeerSending;

struct ReplyFaults {
  // After this many answers of the type have gone out, the connection that got the last one is
  // closed; then the rule is spent. Type 0: no such rule.
  short closeAfterType = 0;
  int closeAfterCount = 0;
  int sentOfType = 0;
  // The next answer of this type is corrupted, once. Type 0: none.
  short corruptType = 0;
};

class PeerReplies {
 public:
  PeerReplies(ReplyFaults* faults, const PeerSending* sending) : m_faults(faults), m_sending(sending) {}

  // Sends the message unless its frame would exceed the frame limit and the peer does not send
  // such frames (logged, false); then applies the close rule.
  bool reply(PeerLink& link, const NetworkMessage& message);
  // True once for the type the test chose to corrupt; the caller spoils that one answer.
  bool takeCorruption(short responseType);
  // A refusal that the test asked for, of a request whose answer carries its own error: the
  // handler answers with this error and changes nothing. True once per refusal.
  void refuseNext(short requestType, const QString& errorText) { m_refusals.insert(requestType, errorText); }
  bool takeRefusal(short requestType, ResponseError* error);

 private:
  ReplyFaults* m_faults;
  const PeerSending* m_sending;
  QHash<short, QString> m_refusals;
};

// Calls the function with the message as its class; messages of another class are ignored.
template <typename Message, typename Function>
void withMessage(const NetworkMessage& message, Function function) {
  if (const auto* typed = dynamic_cast<const Message*>(&message)) {
    function(*typed);
  }
}

inline ResponseError clientError(const QString& text) { return ResponseError(ResponseErrorCode::ClientError, text); }

}  // namespace peer_impl
