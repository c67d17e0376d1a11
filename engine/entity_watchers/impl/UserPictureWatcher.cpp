#include "engine/entity_watchers/UserPictureWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserPictureEngine.h"
#include "model_types/UserPicture.h"

UserPictureWatcher::UserPictureWatcher(qint64 userId, Engine* engine, QObject* parent)
    : QObject(parent), m_userId(userId), m_engine(engine) {
  connect(engine, &Engine::engineEvent, this, &UserPictureWatcher::onEngineEvent);
}

void UserPictureWatcher::checkUpdate(qint64 userId) {
  if (userId == m_userId)
    emit changed();
}

QByteArray UserPictureWatcher::userPictureData() const {
  const UserPicture picture = m_engine->userPictureEngine()->findUserPictureByUserId(m_userId);
  return picture.isNull() ? QByteArray() : picture.imageData();
}

void UserPictureWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  // The picture-created type has no event class and is never announced (a new picture comes as a
  // change), so there is no user id to read from it.
  switch (engineEvent.type().value()) {
    case EngineEventType::UserPictureChanged:
      checkUpdate(static_cast<const UserPictureChangedEngineEvent&>(engineEvent).userId());
      break;
    case EngineEventType::UserPictureDeleted:
      checkUpdate(static_cast<const UserPictureDeletedEngineEvent&>(engineEvent).userId());
      break;
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_UserPictureWatcher.cpp"
