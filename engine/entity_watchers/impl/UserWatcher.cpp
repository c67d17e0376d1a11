/*
 * Signals updates and the deletion of one user, matched by id. The watcher holds no user data, so
 * receivers look up the current record themselves.
 */
#include "engine/entity_watchers/UserWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

UserWatcher::UserWatcher(qint64 userId, Engine* engine, QObject* parent)
    : QObject(parent), m_userId(userId) {
  connect(engine, &Engine::engineEvent, this, &UserWatcher::onEngineEvent);
}

void UserWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::UserUpdated: {
      const auto& event = static_cast<const UserUpdatedEngineEvent&>(engineEvent);
      // The update event holds the user record and the deletion event below just the id, so the
      // two cases read the id differently.
      if (event.user().userId() == m_userId) {
        emit userUpdated();
        emit userUpdatedOrDeleted();
      }
      break;
    }
    case EngineEventType::UserDeleted: {
      const auto& event = static_cast<const UserDeletedEngineEvent&>(engineEvent);
      if (event.userId() == m_userId) {
        emit userDeleted();
        emit userUpdatedOrDeleted();
      }
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_UserWatcher.cpp"
