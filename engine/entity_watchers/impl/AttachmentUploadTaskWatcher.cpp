/*
 * Turns engine events about the upload task of one attachment into signals. A matching event emits
 * its specific signal first and the combined one second, so a receiver of the combined signal runs
 * after directly connected receivers of the specific one.
 */
#include "engine/entity_watchers/AttachmentUploadTaskWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

AttachmentUploadTaskWatcher::AttachmentUploadTaskWatcher(qint64 attachmentId, Engine* engine, QObject* parent)
    : QObject(parent), m_attachmentId(attachmentId) {
  connect(engine, &Engine::engineEvent, this, &AttachmentUploadTaskWatcher::onEngineEvent);
}

void AttachmentUploadTaskWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::AttachmentUploadTaskUpdated: {
      // The cast is unchecked: it relies on the type value and the event class belonging together,
      // so a new case needs the class of its own type.
      const auto& event = static_cast<const AttachmentUploadTaskUpdatedEngineEvent&>(engineEvent);
      if (event.attachmentUploadTask().attachmentId() == m_attachmentId) {
        emit attachmentUploadTaskUpdated();
        emit attachmentUploadTaskUpdatedOrDeleted();
      }
      break;
    }
    case EngineEventType::AttachmentUploadTaskDeleted: {
      const auto& event = static_cast<const AttachmentUploadTaskDeletedEngineEvent&>(engineEvent);
      if (event.deletedAttachmentUploadTask().attachmentId() == m_attachmentId) {
        emit attachmentUploadTaskDeleted();
        emit attachmentUploadTaskUpdatedOrDeleted();
      }
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_AttachmentUploadTaskWatcher.cpp"
