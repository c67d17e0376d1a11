/*
 * Reports updates and the deletion of one membership, which is identified by the pair of user id
 * and room id.
 */
#include "engine/entity_watchers/UserToRoomRelationWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

UserToRoomRelationWatcher::UserToRoomRelationWatcher(qint64 userId, qint64 roomId, Engine* engine, QObject* parent)
    : QObject(parent), m_userId(userId), m_roomId(roomId) {
  connect(engine, &Engine::engineEvent, this, &UserToRoomRelationWatcher::onEngineEvent);
}

void UserToRoomRelationWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::UserToRoomRelationUpdated: {
      const auto& event = static_cast<const UserToRoomRelationUpdatedEngineEvent&>(engineEvent);
      // Both ids must match: for user 3 in room 8, an event for user 3 in room 9 or for user 4 in
      // room 8 is passed over.
      if (event.userId() == m_userId && event.roomId() == m_roomId) {
        emit userToRoomRelationUpdated();
        emit userToRoomRelationUpdatedOrDeleted();
      }
      break;
    }
    case EngineEventType::UserToRoomRelationDeleted: {
      const auto& event = static_cast<const UserToRoomRelationDeletedEngineEvent&>(engineEvent);
      // Creation has no case here, so a membership made anew after this stays unannounced until
      // its first update.
      if (event.userId() == m_userId && event.roomId() == m_roomId) {
        emit userToRoomRelationDeleted();
        emit userToRoomRelationUpdatedOrDeleted();
      }
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_UserToRoomRelationWatcher.cpp"
