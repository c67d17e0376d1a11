/*
 * Picks the updates and the deletion of one room out of the engine's event stream, comparing the
 * room id of the event with the watched one.
 */
#include "engine/entity_watchers/RoomWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

RoomWatcher::RoomWatcher(qint64 roomId, Engine* engine, QObject* parent)
    : QObject(parent), m_roomId(roomId) {
  connect(engine, &Engine::engineEvent, this, &RoomWatcher::onEngineEvent);
}

void RoomWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::RoomUpdated: {
      const auto& event = static_cast<const RoomUpdatedEngineEvent&>(engineEvent);
      if (event.roomId() == m_roomId) {
        // Two emits run on this object, so a directly connected slot that wants to be rid of the
        // watcher must use deleteLater rather than delete.
        emit roomUpdated();
        emit roomUpdatedOrDeleted();
      }
      break;
    }
    case EngineEventType::RoomDeleted: {
      const auto& event = static_cast<const RoomDeletedEngineEvent&>(engineEvent);
      if (event.roomId() == m_roomId) {
        emit roomDeleted();
        emit roomUpdatedOrDeleted();
      }
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_RoomWatcher.cpp"
