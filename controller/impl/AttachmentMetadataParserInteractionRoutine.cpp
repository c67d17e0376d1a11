/*
 * Reacts to a new upload task by checking that its file exists and starting a separate parser
 * object for it, so several parsers can be alive at once and no state is kept here.
 */
#include "controller/impl/AttachmentMetadataParserInteractionRoutine.h"

#include <QDebug>
#include <QFileInfo>

#include "controller/impl/AttachmentFileMetadataParser.h"
#include "engine/EngineEvents.h"

namespace controller_impl {

AttachmentMetadataParserInteractionRoutine::AttachmentMetadataParserInteractionRoutine(ControllerNeeds* needs,
                                                                                       QObject* parent)
    : InteractionRoutine(needs, parent) {}

void AttachmentMetadataParserInteractionRoutine::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::AttachmentUploadTaskCreated)
    handle(static_cast<const AttachmentUploadTaskCreatedEngineEvent&>(event));
}

void AttachmentMetadataParserInteractionRoutine::handle(const AttachmentUploadTaskCreatedEngineEvent& event) {
  const QString& filePath = event.attachmentUploadTask().filePathName();
  const qint64 attachmentId = event.attachment().attachmentId();
  if (!QFileInfo::exists(filePath)) {
    qCritical() << "Attachment file not found:" << filePath << "attachmentId =" << attachmentId;
    return;
  }
  // No pointer is kept: the parser deletes itself once it finishes, and as a child of this routine
  // it goes with it if the routine is destroyed first.
  auto* parser = new AttachmentFileMetadataParser(filePath, attachmentId, network(), engine(), this);
  parser->start();
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentMetadataParserInteractionRoutine.cpp"
