/*
 * Runs calls between two room members and passes on nudges. An entry in m_calls is a call that
 * rings while isActive is false and runs once the callee accepts; ending it removes the entry.
 * Handlers reply to the requesting link first and then send events to the users through m_sender,
 * whose last argument can spare one connection. Ids stay in m_usedCallIds after their call is
 * gone.
 */
#include "tests/peer/impl/PeerCalls.h"

#include "protocol/AcceptCallRequest.h"
#include "protocol/AcceptCallResponse.h"
#include "protocol/CallAcceptedEvent.h"
#include "protocol/CallEndedEvent.h"
#include "protocol/EndCallRequest.h"
#include "protocol/EndCallResponse.h"
#include "protocol/IncomingCallEvent.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/NudgeEvent.h"
#include "protocol/SendNudgeRequest.h"
#include "protocol/SendNudgeResponse.h"
#include "protocol/StartCallRequest.h"
#include "protocol/StartCallResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

PeerCalls::PeerCalls(PeerStore* store, PeerReplies* replies, Sender sender)
    : m_store(store), m_replies(replies), m_sender(std::move(sender)) {}

QList<std::pair<short, PeerCalls::Handler>> PeerCalls::handlers() {
  using T = NetworkMessageType;
  const auto bind = [this](void (PeerCalls::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::StartCallRequest, bind(&PeerCalls::startCall)},
      {T::AcceptCallRequest, bind(&PeerCalls::acceptCall)},
      {T::EndCallRequest, bind(&PeerCalls::endCall)},
      {T::SendNudgeRequest, bind(&PeerCalls::sendNudge)},
  };
}

// A ringing call counts for both sides, so a caller still waiting for an answer cannot be called
// either.
bool PeerCalls::isInCall(qint64 userId) const {
  for (const Call& call : m_calls) {
    if (call.callerUserId == userId || call.calleeUserId == userId) return true;
  }
  return false;
}

// Checks run in order and the first failure picks the error text, so there is one reply for
// success and failure alike. A refused request leaves no trace, and its call id can still be used.
void PeerCalls::startCall(PeerLink& link, const NetworkMessage& message) {
  withMessage<StartCallRequest>(message, [&](const StartCallRequest& request) {
    const qint64 caller = link.userId();
    const qint64 callee = request.calleeUserId();
    ResponseError error;
    if (request.callId().size() != 16 || m_usedCallIds.contains(request.callId())) {
      error = clientError(QStringLiteral("Invalid call id"));
    } else if (caller == callee || !m_store->isMember(caller, request.roomId()) ||
               !m_store->isMember(callee, request.roomId())) {
      error = clientError(QStringLiteral("Caller and callee must be members of the room"));
    } else if (isInCall(caller) || isInCall(callee)) {
      error = clientError(QStringLiteral("Already in a call"));
    }
    m_replies->reply(link, StartCallResponse(request.requestId(), error));
    if (error.hasError()) return;
    // The id is kept for good, so a late accept or end for an old call can never hit a newer one.
    m_usedCallIds.insert(request.callId());
    m_calls.insert(request.callId(), Call{request.callId(), request.roomId(), caller, callee, false});
    m_sender(callee, IncomingCallEvent(request.callId(), request.roomId(), caller), 0);
  });
}

void PeerCalls::acceptCall(PeerLink& link, const NetworkMessage& message) {
  withMessage<AcceptCallRequest>(message, [&](const AcceptCallRequest& request) {
    auto found = m_calls.find(request.callId());
    // Only the callee can accept, and only while it rings. If two connections of the callee
    // accept, the second finds isActive set and gets the same error as for an unknown id.
    if (found == m_calls.end() || found->isActive || found->calleeUserId != link.userId()) {
      m_replies->reply(link, AcceptCallResponse(request.requestId(), clientError(QStringLiteral("No such call"))));
      return;
    }
    found->isActive = true;
    m_replies->reply(link, AcceptCallResponse(request.requestId(), ResponseError()));
    m_sender(found->callerUserId, CallAcceptedEvent(request.callId()), 0);
    // The accepting connection is left out, or it would be told that its own call has ended.
    m_sender(found->calleeUserId, CallEndedEvent(request.callId(), CallEndReason::AnsweredElsewhere),
             link.connectionId());
  });
}

void PeerCalls::endCall(PeerLink& link, const NetworkMessage& message) {
  withMessage<EndCallRequest>(message, [&](const EndCallRequest& request) {
    auto found = m_calls.find(request.callId());
    const qint64 userId = link.userId();
    if (found == m_calls.end() || (found->callerUserId != userId && found->calleeUserId != userId)) {
      m_replies->reply(link, EndCallResponse(request.requestId(), clientError(QStringLiteral("No such call"))));
      return;
    }
    // Copied because erasing invalidates the iterator, while the events below still need both user
    // ids and the state.
    const Call call = *found;
    m_calls.erase(found);
    m_replies->reply(link, EndCallResponse(request.requestId(), ResponseError()));
    // The reason depends on who ends the call and whether it was accepted. A caller hanging up
    // while it rings gives the callee Canceled; either side ending a running call gives the other
    // RemoteEnded; a callee refusing a ringing call gives the caller Declined.
    if (userId == call.callerUserId) {
      m_sender(call.calleeUserId,
               CallEndedEvent(call.callId, call.isActive ? CallEndReason::RemoteEnded : CallEndReason::Canceled), 0);
    } else if (call.isActive) {
      m_sender(call.callerUserId, CallEndedEvent(call.callId, CallEndReason::RemoteEnded), 0);
    } else {
      m_sender(call.callerUserId, CallEndedEvent(call.callId, CallEndReason::Declined), 0);
      // The callee's other connections are still ringing and must stop; the one that declined
      // already has its response.
      m_sender(call.calleeUserId, CallEndedEvent(call.callId, CallEndReason::DeclinedElsewhere), link.connectionId());
    }
  });
}

// Started by the owner of this object rather than by a request, so there is no reply. The entry is
// removed before the events go out, and a second call with the same id returns false.
bool PeerCalls::endCallUnanswered(const QByteArray& callId) {
  const auto found = m_calls.constFind(callId);
  if (found == m_calls.constEnd()) return false;
  const Call call = *found;
  m_calls.remove(callId);
  m_sender(call.callerUserId, CallEndedEvent(callId, CallEndReason::Unanswered), 0);
  m_sender(call.calleeUserId, CallEndedEvent(callId, CallEndReason::Unanswered), 0);
  return true;
}

// The sender must be a member, but listed users who are not are passed over in silence and the
// reply is still a success. An id listed twice is nudged twice, and senders who list themselves
// get their own nudge.
void PeerCalls::sendNudge(PeerLink& link, const NetworkMessage& message) {
  withMessage<SendNudgeRequest>(message, [&](const SendNudgeRequest& request) {
    if (!m_store->isMember(link.userId(), request.roomId())) {
      m_replies->reply(link,
                       SendNudgeResponse(request.requestId(), clientError(QStringLiteral("Not a member of the room"))));
      return;
    }
    m_replies->reply(link, SendNudgeResponse(request.requestId(), ResponseError()));
    for (const qint64 userId : request.userIds()) {
      if (m_store->isMember(userId, request.roomId()))
        m_sender(userId, NudgeEvent(request.roomId(), link.userId()), 0);
    }
  });
}

}  // namespace peer_impl
