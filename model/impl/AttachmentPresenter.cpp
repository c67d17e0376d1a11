/*
 * Turns the engine's stream of events into a plain changed() signal for one attachment. Each event
 * is first reduced to the attachment id it concerns, if any, and that id is compared with the
 * presenter's own. The signal carries no data, so a receiver has to read the new state itself.
 */
#include "model/AttachmentPresenter.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"

#include <optional>

namespace {

// The attachment an event of an attachment or of one of its transfer tasks is about; none for
// every other event, the creation of the attachment included.
std::optional<qint64> attachmentIdOf(const EngineEvent& event) {
  // static_cast checks nothing at run time, so each case must name the event class that belongs to
  // its type.
  switch (event.type().value()) {
    case EngineEventType::AttachmentUpdated:
      return static_cast<const AttachmentUpdatedEngineEvent&>(event).attachment().attachmentId();
    case EngineEventType::AttachmentDeleted:
      return static_cast<const AttachmentDeletedEngineEvent&>(event).attachmentId();
    case EngineEventType::AttachmentUploadTaskCreated:
      return static_cast<const AttachmentUploadTaskCreatedEngineEvent&>(event).attachmentUploadTask().attachmentId();
    case EngineEventType::AttachmentUploadTaskUpdated:
      return static_cast<const AttachmentUploadTaskUpdatedEngineEvent&>(event).attachmentUploadTask().attachmentId();
    case EngineEventType::AttachmentUploadTaskDeleted:
      return static_cast<const AttachmentUploadTaskDeletedEngineEvent&>(event)
          .deletedAttachmentUploadTask()
          .attachmentId();
    case EngineEventType::AttachmentDownloadTaskCreated:
      return static_cast<const AttachmentDownloadTaskCreatedEngineEvent&>(event).attachmentDownloadTask().attachmentId();
    case EngineEventType::AttachmentDownloadTaskUpdated:
      return static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event).attachmentDownloadTask().attachmentId();
    case EngineEventType::AttachmentDownloadTaskDeleted:
      return static_cast<const AttachmentDownloadTaskDeletedEngineEvent&>(event)
          .deletedAttachmentDownloadTask()
          .attachmentId();
    default:
      return std::nullopt;
  }
}

}  // namespace

AttachmentPresenter::AttachmentPresenter(qint64 attachmentId, Engine* engine, QObject* parent)
    : QObject(parent), m_attachmentId(attachmentId) {
  // The direct connection runs the handler inside the engine's emit, while the event passed by
  // reference is still alive.
  connect(engine, &Engine::engineEvent, this, &AttachmentPresenter::onEngineEvent, Qt::DirectConnection);
}

void AttachmentPresenter::onEngineEvent(const EngineEvent& event) {
  // An empty optional never equals a number, so events without an attachment drop out here without
  // a check of their own: for attachment 7, nullopt == 7 is false.
  if (attachmentIdOf(event) == m_attachmentId)
    emit changed();
}

#include "model/moc_AttachmentPresenter.cpp"
