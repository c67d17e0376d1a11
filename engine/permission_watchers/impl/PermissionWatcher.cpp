#include "engine/permission_watchers/PermissionWatcher.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvent.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"

PermissionWatcher::PermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent)
    : QObject(parent), m_requesterUserId(requesterUserId), m_engine(engine) {
  connect(m_engine, &Engine::engineEvent, this, &PermissionWatcher::onEngineEvent);
}

PermissionWatcher::~PermissionWatcher() = default;

void PermissionWatcher::setRequesterUserId(qint64 requesterUserId) {
  m_requesterUserId = requesterUserId;
  refresh();
}

void PermissionWatcher::refresh() {
  const Permission permission = determinePermission();
  if (permission == m_permission)
    return;
  m_permission = permission;
  emit changed();
}

bool PermissionWatcher::isActiveAdmin() const {
  return isActiveAdmin(m_engine->userEngine()->findUserByUserId(m_requesterUserId));
}

bool PermissionWatcher::isActiveAdmin(const User& user) const {
  return !user.isNull() && user.isAdmin() && user.status() == UserStatus::Active;
}

bool PermissionWatcher::isRoomModerator(qint64 roomId) const {
  const UserToRoomRelation relation =
      m_engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(m_requesterUserId, roomId);
  if (relation.isNull()) {
    qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(m_requesterUserId, roomId);
    return false;
  }
  return relation.properties().isModerator();
}

Permission PermissionWatcher::determinePermission() const {
  qCritical() << "Implement me in subclass";
  return Permission::denied();
}

namespace {

bool isAboutAttachmentsAlone(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::AttachmentCreated:
    case EngineEventType::AttachmentUpdated:
    case EngineEventType::AttachmentDeleted:
    case EngineEventType::AttachmentUploadTaskCreated:
    case EngineEventType::AttachmentUploadTaskUpdated:
    case EngineEventType::AttachmentUploadTaskDeleted:
    case EngineEventType::AttachmentDownloadTaskCreated:
    case EngineEventType::AttachmentDownloadTaskUpdated:
    case EngineEventType::AttachmentDownloadTaskDeleted:
      return true;
    default:
      return false;
  }
}

}  // namespace

void PermissionWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  if (isAboutAttachmentsAlone(engineEvent) && !readsAttachments())
    return;
  refresh();
}

#include "engine/permission_watchers/moc_PermissionWatcher.cpp"
