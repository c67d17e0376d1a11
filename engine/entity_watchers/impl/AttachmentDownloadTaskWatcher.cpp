/*
 * Filters the engine's event stream down to the download task of one attachment. The event's type
 * value picks the concrete class to cast to, and the attachment id then decides whether a signal
 * goes out. Events of other types or other attachments are dropped.
 */
#include "engine/entity_watchers/AttachmentDownloadTaskWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

AttachmentDownloadTaskWatcher::AttachmentDownloadTaskWatcher(qint64 attachmentId, Engine* engine, QObject* parent)
    : QObject(parent), m_attachmentId(attachmentId) {
  connect(engine, &Engine::engineEvent, this, &AttachmentDownloadTaskWatcher::onEngineEvent);
}

void AttachmentDownloadTaskWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::AttachmentDownloadTaskUpdated: {
      const auto& event = static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(engineEvent);
      // A task has no id of its own here: it is matched by its attachment's id.
      if (event.attachmentDownloadTask().attachmentId() == m_attachmentId) {
        emit attachmentDownloadTaskUpdated();
        emit attachmentDownloadTaskUpdatedOrDeleted();
      }
      break;
    }
    case EngineEventType::AttachmentDownloadTaskDeleted: {
      const auto& event = static_cast<const AttachmentDownloadTaskDeletedEngineEvent&>(engineEvent);
      // The deletion event carries the whole deleted task, so the id is read from that record.
      if (event.deletedAttachmentDownloadTask().attachmentId() == m_attachmentId) {
        emit attachmentDownloadTaskDeleted();
        emit attachmentDownloadTaskUpdatedOrDeleted();
      }
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_AttachmentDownloadTaskWatcher.cpp"
