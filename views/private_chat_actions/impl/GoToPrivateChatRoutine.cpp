#include "views/private_chat_actions/GoToPrivateChatRoutine.h"

#include <QDebug>
#include <QTimer>

#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/RoomEngine.h"
#include "engine/permission_watchers/CreatePrivateRoomPermissionWatcher.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "network/Network.h"
#include "protocol/CreatePrivateRoomRequest.h"
#include "view_util/ViewContext.h"

namespace {

constexpr int kPrivateRoomArrivalTimeoutMs = 15'000;

}  // namespace

GoToPrivateChatRoutine::GoToPrivateChatRoutine(qint64 userId, ViewContext* viewContext)
    : QObject(nullptr), m_peerUserId(userId), m_viewContext(viewContext) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &GoToPrivateChatRoutine::onEngineEvent);
  // A profile closed while waiting takes the routine with it.
  connect(viewContext, &QObject::destroyed, this, &QObject::deleteLater);
}

void GoToPrivateChatRoutine::startAndDeleteLater() {
  if (m_isStarted) {
    qCritical().noquote() << "Only one-time call is expected";
    emit done(-1);
    deleteLater();
    return;
  }
  m_isStarted = true;
  // The routine's own timer: it never fires after the routine has gone.
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, &GoToPrivateChatRoutine::onTimeout);
  timer->start(kPrivateRoomArrivalTimeoutMs);

  const qint64 roomId = findPrivateRoomId();
  if (roomId >= 0) {
    finish(roomId);
    return;
  }
  Model* model = m_viewContext->model();
  const CreatePrivateRoomPermissionWatcher watcher(m_peerUserId, model->myUserId(), model->engine(), nullptr);
  if (!watcher.permission().isGranted()) {
    finish(-1);
    return;
  }
  // The answer is not read: the room itself, arriving through the room events, is what counts.
  m_viewContext->network()->sendUserTriggeredRequest(CreatePrivateRoomRequest(Request::nextRequestId(), m_peerUserId),
                                                     this);
}

void GoToPrivateChatRoutine::onEngineEvent(const EngineEvent& event) {
  if (m_isFinished || event.type() != EngineEventType::RoomCreated) return;
  const qint64 roomId = findPrivateRoomId();
  if (roomId >= 0) finish(roomId);
}

void GoToPrivateChatRoutine::onTimeout() { finish(-1); }

qint64 GoToPrivateChatRoutine::findPrivateRoomId() const {
  Model* model = m_viewContext->model();
  const Room room = model->engine()->roomEngine()->findPrivateRoomByUserIds(model->myUserId(), m_peerUserId);
  return room.isNull() ? -1 : room.roomId();
}

void GoToPrivateChatRoutine::finish(qint64 roomId) {
  if (m_isFinished) return;
  m_isFinished = true;
  if (roomId >= 0) m_viewContext->showRoom(roomId);
  emit done(roomId);
  deleteLater();
}

#include "views/private_chat_actions/moc_GoToPrivateChatRoutine.cpp"
