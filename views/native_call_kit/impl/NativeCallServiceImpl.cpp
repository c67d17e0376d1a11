/*
 * Builds the desktop call service and runs the start of a call. Both public start methods meet in
 * startCall, which looks up the two participants, creates the call, registers it as the current
 * one and then moves it out of Created. The base class keeps the current pointer and clears it
 * when the call object is destroyed.
 */
#include "views/native_call_kit/impl/NativeCallServiceImpl.h"

#include "views/native_call_kit/NativeCallServiceNeeds.h"
#include "views/native_call_kit/impl/DesktopCall.h"

NativeCallService* NativeCallService::createImpl(qint64 localUserId, const QByteArray& serverId,
                                                 NativeCallServiceNeeds* needs, QObject* parent) {
  Q_UNUSED(serverId)
  return new native_call_kit_impl::DesktopCallService(localUserId, needs, parent);
}

namespace native_call_kit_impl {

NativeCallServiceImpl::NativeCallServiceImpl(qint64 localUserId, QObject* parent)
    : NativeCallService(parent), m_localUserId(localUserId) {}

void NativeCallServiceImpl::setCurrentCall(Call* call) {
  if (call == m_currentCall) return;
  m_currentCall = call;
  if (!call) return;
  // The captured pointer is only compared, never dereferenced, as the object is already being
  // destroyed. The comparison keeps a late signal from clearing a newer call.
  connect(call, &QObject::destroyed, this, [this, call] {
    if (m_currentCall == call) m_currentCall = nullptr;
  });
  emit newCallCreated(call);
}

DesktopCallService::DesktopCallService(qint64 localUserId, NativeCallServiceNeeds* needs, QObject* parent)
    : NativeCallServiceImpl(localUserId, parent), m_needs(needs) {}

void DesktopCallService::startOutgoingCall(const QUuid& callId, qint64 roomId, qint64 callerUserId,
                                           qint64 calleeUserId) {
  startCall(Call::Outgoing, callId, roomId, callerUserId, calleeUserId);
}

void DesktopCallService::startIncomingCall(const QUuid& callId, qint64 roomId, qint64 callerUserId,
                                           qint64 calleeUserId) {
  startCall(Call::Incoming, callId, roomId, callerUserId, calleeUserId);
}

void DesktopCallService::startCall(Call::Type type, const QUuid& callId, qint64 roomId, qint64 callerUserId,
                                   qint64 calleeUserId) {
  if (currentCall()) return;
  const CallParticipantInfo caller = m_needs->callParticipantInfo(callerUserId);
  const CallParticipantInfo callee = m_needs->callParticipantInfo(calleeUserId);
  // The service is the call's parent, so a call still existing when the service goes is deleted
  // with it.
  auto* call = new DesktopCall(type, Call::Created, callId, roomId, caller, callee, this);
  // Registered before the first transition, so listeners of newCallCreated can connect in time to
  // receive stateChanged(Created). If one of them ends the call at once, the setState below is
  // refused and the call stays Ended.
  setCurrentCall(call);
  call->setState(type == Call::Outgoing ? Call::Dialing : Call::Ringing);
}

}  // namespace native_call_kit_impl

#include "views/native_call_kit/moc_NativeCallService.cpp"
#include "views/native_call_kit/moc_NativeCallServiceNeeds.cpp"
#include "views/native_call_kit/impl/moc_NativeCallServiceImpl.cpp"
