/*
 * Passes on updates and the deletion of one attachment. The connection made in the constructor
 * feeds the event handler, which compares ids and emits a specific signal followed by the combined
 * one.
 */
#include "engine/entity_watchers/AttachmentWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

AttachmentWatcher::AttachmentWatcher(qint64 attachmentId, Engine* engine, QObject* parent)
    : QObject(parent), m_attachmentId(attachmentId) {
  connect(engine, &Engine::engineEvent, this, &AttachmentWatcher::onEngineEvent);
}

void AttachmentWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::AttachmentUpdated: {
      const auto& event = static_cast<const AttachmentUpdatedEngineEvent&>(engineEvent);
      // An update carries the new attachment record, while the deletion below carries the bare id,
      // hence the two ways of reading it.
      if (event.attachment().attachmentId() == m_attachmentId) {
        emit attachmentUpdated();
        emit attachmentUpdatedOrDeleted();
      }
      break;
    }
    case EngineEventType::AttachmentDeleted: {
      const auto& event = static_cast<const AttachmentDeletedEngineEvent&>(engineEvent);
      if (event.attachmentId() == m_attachmentId) {
        emit attachmentDeleted();
        emit attachmentUpdatedOrDeleted();
      }
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_AttachmentWatcher.cpp"
