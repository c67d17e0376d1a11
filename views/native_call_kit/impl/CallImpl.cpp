/*
 * Carries out the state rules of a call and the desktop way of accepting and ending it. Every
 * change passes through applyTransition, which checks the step against the call's direction,
 * stores it and emits the signal. setState adds the deferred deletion; the two direction-bound
 * setters skip it.
 */
#include "views/native_call_kit/impl/CallImpl.h"

#include "core/prime/ToStringHelper.h"
#include "views/native_call_kit/impl/DesktopCall.h"

CallParticipantInfo::CallParticipantInfo(qint64 userId, const QString& displayName, const QImage& picture)
    : m_isNull(false), m_userId(userId), m_userDisplayName(displayName), m_userPicture(picture) {}

QString CallParticipantInfo::toString() const {
  ToStringHelper helper(QStringLiteral("CallParticipantInfo"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userDisplayName"), m_userDisplayName);
  helper.append(QStringLiteral("m_userPicture.size()"), m_userPicture.size());
  return helper.toString();
}

const CallParticipantInfo& Call::localUser() const { return type() == Incoming ? callee() : caller(); }

const CallParticipantInfo& Call::remoteUser() const { return type() == Incoming ? caller() : callee(); }

namespace native_call_kit_impl {

CallImpl::CallImpl(Call::Type type, Call::State state, const QUuid& callId, qint64 roomId,
                   const CallParticipantInfo& caller, const CallParticipantInfo& callee, QObject* parent)
    : Call(parent),
      m_type(type),
      m_state(state),
      m_callId(callId),
      m_roomId(roomId),
      m_caller(caller),
      m_callee(callee) {}

// An outgoing call may go Created, Dialing, Active; Ringing is refused for it, as Dialing is for
// an incoming one. Ended is reachable from every other state, and a refused step changes and emits
// nothing.
bool CallImpl::applyTransition(Call::State newState) {
  const State previous = m_state;
  bool allowed = false;
  if (newState == Ended) {
    allowed = previous != Ended;
  } else if (newState == Active) {
    allowed = previous == (m_type == Outgoing ? Dialing : Ringing);
  } else if (newState == (m_type == Outgoing ? Dialing : Ringing)) {
    allowed = previous == Created;
  }
  if (!allowed) return false;
  // Stored before the signal, so slots read the new state from state() and the old one from the
  // argument.
  m_state = newState;
  emit stateChanged(previous);
  return true;
}

void CallImpl::setState(Call::State newState) {
  applyTransition(newState);
  // Deferred, because slots and callers up the stack may still be using the call.
  if (m_state == Ended) deleteLater();
}

void CallImpl::setIncomingCallState(Call::State newState) {
  if (m_type == Incoming) applyTransition(newState);
}

void CallImpl::setOutgoingCallState(Call::State newState) {
  if (m_type == Outgoing) applyTransition(newState);
}

void DesktopCall::acceptCall() { setState(Active); }

void DesktopCall::endCall(Call::EndReason reason) {
  if (state() == Ended) return;
  // The reason goes in first, so slots reacting to Ended can already read endReason().
  setEndReason(reason);
  setState(Ended);
}

}  // namespace native_call_kit_impl

#include "views/native_call_kit/moc_Call.cpp"
#include "views/native_call_kit/impl/moc_CallImpl.cpp"
#include "views/native_call_kit/impl/moc_DesktopCall.cpp"
