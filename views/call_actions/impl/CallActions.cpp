/*
 * Keeps the actions for calling and nudging a user in step with that user's presence, and the call
 * action also with the running call. Signals from the model and the call service lead to
 * refresh(), which works everything out anew from their current state. A triggered call is handed
 * to a routine that deletes itself, while a nudge is sent directly as a request.
 */
#include "views/call_actions/CallAction.h"
#include "views/call_actions/SendNudgeAction.h"

#include "engine/Engine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/permission_watchers/CanCallPermissionWatcher.h"
#include "engine/permission_watchers/CanSendNudgePermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "network/Network.h"
#include "protocol/SendNudgeRequest.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/CallService.h"
#include "views/call_actions/impl/CallActionsMsg.h"
#include "views/call_actions/impl/CallRoutines.h"
#include "views/native_call_kit/Call.h"

namespace {

bool isUserOffline(ViewContext* viewContext, qint64 userId) {
  return viewContext->model()->userPool()->getOrCreateCUser(userId)->presenceStatus() == PresenceStatus::Offline;
}

// The type is tested first because static_cast checks nothing: any other event would be read as
// the wrong class.
bool isPresenceChangeOf(const ModelEvent& event, qint64 userId) {
  return event.type() == ModelEventType::PresenceStatusChanged &&
         static_cast<const PresenceStatusChangedModelEvent&>(event).concerns(userId);
}

}  // namespace

CallAction::CallAction(qint64 calleeUserId, qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::phoneCallStart(), call_actions_impl::Msg::call(), viewContext, parent),
      m_calleeUserId(calleeUserId),
      m_roomId(roomId),
      m_viewContext(viewContext) {
  CallService* service = CallService::instance(viewContext);
  connect(service, &CallService::callStarted, this, &CallAction::refresh);
  connect(service, &CallService::callEnded, this, &CallAction::refresh);
  connect(viewContext->model(), &Model::modelEvent, this, &CallAction::onModelEvent);
  // The permission watched is that of the local user in this room, not that of the callee. It is
  // set before the first refresh(), which may ask for it.
  setPermissionWatcher(new CanCallPermissionWatcher(roomId, viewContext->model()->myUserId(),
                                                    viewContext->model()->engine(), this));
  refresh();
}

void CallAction::onModelEvent(const ModelEvent& event) {
  if (isPresenceChangeOf(event, m_calleeUserId)) refresh();
}

void CallAction::refresh() {
  // Runs first, so that the enabled state set further down is the one that stands.
  InteractiveAction::refresh();
  CallService* service = CallService::instance(m_viewContext);
  const bool inCall = service->isInCall();
  // isInCall() is true only while there is a current call, so currentCall() is not null behind the
  // &&.
  const bool callInThisRoom = inCall && service->currentCall()->roomId() == m_roomId;
  if (callInThisRoom) {
    if (!isPermissionGranted()) {
      // Losing the right to call in a room ends the call running there.
      service->endCurrentCall();
      // Ending the call leads to callEnded, which is connected to refresh(); that pass sets icon,
      // text and enabled state, so this one stops here.
      return;
    }
    setSvgIcon(Glyphs::phoneCallEnd());
    setText(call_actions_impl::Msg::endCall());
  } else {
    setSvgIcon(Glyphs::phoneCallStart());
    setText(call_actions_impl::Msg::call());
  }
  if (isUserOffline(m_viewContext, m_calleeUserId)) {
    setEnabled(false);
  } else {
    // With a call running in room 5, the action for room 5 stays enabled and the one for room 7 is
    // disabled, provided the callee is online.
    setEnabled(!inCall || callInThisRoom);
  }
}

void CallAction::onTriggered() {
  (new call_actions_impl::StartOutgoingCallRoutine(m_calleeUserId, m_roomId, m_viewContext))->startAndDeleteLater();
}

SendNudgeAction::SendNudgeAction(qint64 userId, qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::nudge(), call_actions_impl::Msg::sendNudge(), viewContext, parent),
      m_userId(userId),
      m_roomId(roomId) {
  // Passing this as the context drops the connection with the action, so the lambda cannot run on
  // a destroyed object.
  connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
    if (isPresenceChangeOf(event, m_userId)) refresh();
  });
  setPermissionWatcher(new CanSendNudgePermissionWatcher(roomId, viewContext->model()->myUserId(),
                                                         viewContext->model()->engine(), this));
  refresh();
}

void SendNudgeAction::refresh() {
  InteractiveAction::refresh();
  setEnabled(!isUserOffline(viewContext(), m_userId));
}

void SendNudgeAction::onTriggered() {
  // Membership is checked at the click, as the user may have left the room since the action was
  // made. In that case nothing is sent and no message appears.
  const FlatSet<qint64> members = viewContext()->model()->engine()->userToRoomRelationEngine()->userIdsByRoomId(m_roomId);
  if (!members.contains(m_userId)) return;
  viewContext()->network()->sendUserTriggeredRequest(
      SendNudgeRequest(Request::nextRequestId(), m_roomId, FlatSet<long long>{m_userId}), this);
}

#include "views/call_actions/moc_CallAction.cpp"
