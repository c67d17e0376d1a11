/*
 * Ties the native call service, the server and the call windows together. User actions and server
 * events only change the Call; its stateChanged signal comes back to onCallStateChanged(), which
 * sends the matching request, switches the intercom and opens the next window. The call id links
 * the sides: a QUuid here, its 16 RFC 4122 bytes in the messages. Accept and end events, and
 * refusals, take effect only if their id is that of the current call.
 */
#include "views/call_actions/impl/CallServiceImpl.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/ServerPropertyEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/AcceptCallRequest.h"
#include "protocol/CallAcceptedEvent.h"
#include "protocol/CallEndedEvent.h"
#include "protocol/EndCallRequest.h"
#include "protocol/IncomingCallEvent.h"
#include "protocol/Response.h"
#include "protocol/StartCallRequest.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/impl/CallDialogs.h"
#include "views/call_actions/impl/CallRoutines.h"
#include "views/call_actions/impl/NativeCallServiceNeedsImpl.h"
#include "views/call_actions/impl/Util.h"
#include "views/call_actions/impl/VoIpDeviceTokenHandler.h"
#include "views/native_call_kit/CallParticipantInfo.h"
#include "views/native_call_kit/NativeCallService.h"

CallService* CallService::instance(ViewContext* viewContext) {
  // The name is made once and shared by all contexts; it is the context it is looked up in that
  // keeps the instances apart.
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<CallService>(
      objectName, [](ViewContext* context) { return new call_actions_impl::CallServiceImpl(context); });
}

namespace call_actions_impl {

// The context becomes the QObject parent, so the service goes with it at the latest and can hold
// it as a plain pointer.
CallServiceImpl::CallServiceImpl(ViewContext* viewContext) : CallService(viewContext), m_viewContext(viewContext) {
  Model* model = viewContext->model();
  m_nativeCallService = NativeCallService::createImpl(
      model->myUserId(), model->engine()->serverPropertyEngine()->queldaServerId(),
      new NativeCallServiceNeedsImpl(viewContext, this), this);
  Network* network = viewContext->network();
  m_voIpDeviceTokenHandler = new VoIpDeviceTokenHandler(network, this);
  // Connected after the native service is made, because the handlers use it without a null check.
  connect(network, &Network::networkMessage, this, &CallServiceImpl::onNetworkMessage);
  connect(network, &Network::loginStatusChanged, this, &CallServiceImpl::onLoginStatusChanged);
  connect(m_nativeCallService, &NativeCallService::voipDeviceTokenReceived, m_voIpDeviceTokenHandler,
          &VoIpDeviceTokenHandler::onVoIpDeviceTokenReceived);
  connect(m_nativeCallService, &NativeCallService::newCallCreated, this, &CallServiceImpl::onNewCallCreated);
}

bool CallServiceImpl::isInCall() const {
  const Call* call = m_nativeCallService->currentCall();
  // An ended call can remain the current one for a while, so a pointer alone does not mean that a
  // call is running.
  return call && call->state() != Call::Ended;
}

void CallServiceImpl::startOutgoingCall(qint64 roomId, qint64 calleeUserId) {
  // The id is drawn here and reaches the server with the start request; later events for this call
  // are recognised by it.
  m_nativeCallService->startOutgoingCall(QUuid::createUuid(), roomId, m_viewContext->model()->myUserId(),
                                         calleeUserId);
}

void CallServiceImpl::endCurrentCall() {
  if (Call* call = m_nativeCallService->currentCall()) call->endCall(Call::LocalEnded);
}

Call* CallServiceImpl::currentCall() { return m_nativeCallService->currentCall(); }

void CallServiceImpl::onNetworkMessage(const NetworkMessage& message) {
  Call* call = m_nativeCallService->currentCall();
  if (message.type() == NetworkMessageType::IncomingCallEvent) {
    const auto& event = static_cast<const IncomingCallEvent&>(message);
    qDebug().noquote() << event.toString();
    m_nativeCallService->startIncomingCall(QUuid::fromRfc4122(event.callId()), event.roomId(), event.callerUserId(),
                                           m_viewContext->model()->myUserId());
  } else if (message.type() == NetworkMessageType::CallAcceptedEvent) {
    const auto& event = static_cast<const CallAcceptedEvent&>(message);
    qDebug().noquote() << event.toString();
    // A late event for an earlier call carries another id and is ignored. Bytes of the wrong
    // length become a null QUuid, which cannot equal the random id of an outgoing call.
    if (call && call->callId() == QUuid::fromRfc4122(event.callId())) call->acceptCall();
  } else if (message.type() == NetworkMessageType::CallEndedEvent) {
    const auto& event = static_cast<const CallEndedEvent&>(message);
    qDebug().noquote() << event.toString();
    if (call && call->callId() == QUuid::fromRfc4122(event.callId()))
      call->endCall(Util::toCallEndReason(event.reason()));
  }
}

void CallServiceImpl::onLoginStatusChanged() {
  // The signal comes on login as well; only the loss of the login ends a call.
  if (m_viewContext->network()->isLoggedIn()) return;
  if (Call* call = m_nativeCallService->currentCall()) call->endCall(Call::Failed);
}

void CallServiceImpl::onNewCallCreated(Call* call) {
  // A call with another local user is left alone: no window, no requests and no callStarted.
  if (call->localUser().userId() != m_viewContext->model()->myUserId()) return;
  // Holding the plain pointer works because the call is itself the sender: it exists whenever the
  // lambda runs.
  connect(call, &Call::stateChanged, this, [this, call](Call::State prevState) { onCallStateChanged(call, prevState); });
  // An incoming call gets no window yet. That follows in the Ringing state, through a routine that
  // can wait for the room.
  if (call->type() == Call::Outgoing) DialingDialog::popup(m_viewContext, call);
  emit callStarted();
}

void CallServiceImpl::onCallStateChanged(Call* call, Call::State prevState) {
  const QByteArray callId = call->callId().toRfc4122();
  switch (call->state()) {
    case Call::Dialing:
      sendRequest(StartCallRequest(Request::nextRequestId(), callId, call->roomId(), call->callee().userId()),
                  call->callId());
      break;
    case Call::Active:
      // An outgoing call becomes active through the server's accept event, so only an incoming one
      // has to be reported as accepted.
      if (call->type() == Call::Incoming)
        sendRequest(AcceptCallRequest(Request::nextRequestId(), callId), call->callId());
      ActiveCallDialog::popup(m_viewContext, call);
      setIntercomSwitches(true);
      break;
    case Call::Ended: {
      const Call::EndReason reason = call->endReason();
      // These are the endings the server has to be told about. Cancelling an outgoing call while
      // it is dialling gives LocalEnded with Dialing as the previous state, so the request is
      // sent; a failure straight from Created sends none.
      const bool endedHere = reason == Call::Failed || reason == Call::LocalEnded || reason == Call::Declined;
      // An outgoing call that never left Created is unknown to the server.
      if (endedHere && (call->type() == Call::Incoming || prevState != Call::Created))
        sendRequest(EndCallRequest(Request::nextRequestId(), callId), call->callId());
      // Relies on the ended call still being the current one, as the room is taken from
      // currentCall(). Without a current call nothing is switched.
      setIntercomSwitches(false);
      emit callEnded();
      break;
    }
    case Call::Ringing:
      if (call->type() == Call::Incoming) (new StartIncomingCallRoutine(call, m_viewContext))->startAndDeleteLater();
      break;
    case Call::Created:
      break;
  }
}

void CallServiceImpl::setIntercomSwitches(bool enabled) {
  const Call* call = m_nativeCallService->currentCall();
  if (!call) return;
  // A room this client does not hold has no intercom to switch.
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(call->roomId());
  if (!room) return;
  IntercomState* intercom = room->intercomState();
  intercom->setListenEnabled(enabled);
  intercom->setTalkEnabled(enabled);
}

void CallServiceImpl::sendRequest(const Request& request, const QUuid& callId) {
  qDebug().noquote() << request.toString();
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  // Without a watcher there is no answer to wait for, and the call's state stays as it is.
  if (!watcher) return;
  // The id is captured by value: the answer comes after this method has returned, when the
  // reference and even the call may be gone.
  connect(watcher, &RequestWatcher::response, this, [this, callId](const Response& response) {
    onResponse(response, callId);
  });
}

void CallServiceImpl::onResponse(const Response& response, const QUuid& callId) {
  qDebug().noquote() << response.toString();
  // A successful answer changes nothing here. An outgoing call turns active only with the accept
  // event, not with the answer to its start request.
  if (!response.error().hasError()) return;
  // A refusal that comes late, e.g. to the end request of a call that already failed, belongs to
  // that call: it must not end the call the user has started since.
  Call* call = m_nativeCallService->currentCall();
  if (call && call->callId() == callId) call->endCall(Call::Failed);
}

}  // namespace call_actions_impl

#include "views/call_actions/moc_CallService.cpp"
#include "views/call_actions/impl/moc_CallServiceImpl.cpp"
