/*
 * Carries a call over the waits at its start: an incoming one until its room is known, an outgoing
 * one until the private room is found. startAndDeleteLater() sets the time limit and calls run(),
 * which goes ahead at once or waits for a signal. The routines delete themselves, so they have to
 * be made with new and not be kept by the caller.
 */
#include "views/call_actions/impl/CallRoutines.h"

#include <QDebug>

#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/CallService.h"
#include "views/call_actions/impl/CallDialogs.h"
#include "views/native_call_kit/Call.h"
#include "views/private_chat_actions/GoToPrivateChatRoutine.h"

namespace call_actions_impl {

OneShotRoutine::OneShotRoutine() : QObject(nullptr) {}

void OneShotRoutine::startAndDeleteLater() {
  // A second start is refused and also removes the routine, even if the first start is still
  // waiting.
  if (m_isStarted) {
    qCritical() << "Only one-time call is expected";
    deleteLater();
    return;
  }
  m_isStarted = true;
  // Set before run(), so a wait for a signal that never comes ends as well.
  GreenTimer::singleShot(kLifetimeMillis, this, [this] { deleteLater(); });
  run();
}

StartIncomingCallRoutine::StartIncomingCallRoutine(Call* call, ViewContext* viewContext)
    : m_call(call), m_viewContext(viewContext) {}

void StartIncomingCallRoutine::run() {
  if (!m_call) {
    deleteLater();
    return;
  }
  Engine* engine = m_viewContext->model()->engine();
  // A room that already exists brings no RoomCreated event, so it is looked up first and the
  // signal serves only the missing one.
  if (!engine->roomEngine()->findRoomByRoomId(m_call->roomId()).isNull()) {
    showRingingDialog();
    return;
  }
  connect(engine, &Engine::engineEvent, this, &StartIncomingCallRoutine::onEngineEvent);
}

void StartIncomingCallRoutine::onEngineEvent(const EngineEvent& event) {
  if (!m_call) {
    deleteLater();
    return;
  }
  if (event.type() != EngineEventType::RoomCreated) return;
  if (static_cast<const RoomCreatedEngineEvent&>(event).roomId() != m_call->roomId()) return;
  // deleteLater() takes effect only back in the event loop; until then further engine events would
  // still arrive here.
  disconnect(m_viewContext->model()->engine(), nullptr, this, nullptr);
  showRingingDialog();
}

void StartIncomingCallRoutine::showRingingDialog() {
  RingingDialog::popup(m_viewContext, m_call);
  deleteLater();
}

StartOutgoingCallRoutine::StartOutgoingCallRoutine(qint64 calleeUserId, qint64 roomId, ViewContext* viewContext)
    : m_calleeUserId(calleeUserId), m_roomId(roomId), m_viewContext(viewContext) {
  qDebug().noquote() << "m_calleeUserId=" << calleeUserId;
  qDebug().noquote() << "m_roomId=" << roomId;
}

void StartOutgoingCallRoutine::run() {
  if (!m_viewContext) {
    deleteLater();
    return;
  }
  CallService* service = CallService::instance(m_viewContext);
  if (service->isInCall()) service->endCurrentCall();
  if (m_roomId == -1) {
    // The private room with the callee is found, or made at the server and awaited.
    auto* privateChat = new GoToPrivateChatRoutine(m_calleeUserId, m_viewContext);
    // Connected before the start, so that an immediate done is not missed. If this routine reaches
    // its time limit first, the connection goes with it and no call is started.
    connect(privateChat, &GoToPrivateChatRoutine::done, this, [this](qint64 roomId) { onPrivateRoomDone(roomId); });
    privateChat->startAndDeleteLater();
    return;
  }
  if (m_viewContext->model()->engine()->roomEngine()->findRoomByRoomId(m_roomId).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(m_roomId);
    deleteLater();
    return;
  }
  m_viewContext->showRoom(m_roomId);
  service->startOutgoingCall(m_roomId, m_calleeUserId);
}

void StartOutgoingCallRoutine::onPrivateRoomDone(qint64 roomId) {
  // Placed first to cover each way out. The object lives on until the event loop runs again, so
  // its members can still be used below.
  deleteLater();
  if (roomId == -1) {
    qCritical() << "roomId == -1";
    return;
  }
  // The view context may have been destroyed during the wait, hence the guarded pointer and the
  // second test.
  if (m_viewContext) CallService::instance(m_viewContext)->startOutgoingCall(roomId, m_calleeUserId);
}

}  // namespace call_actions_impl
