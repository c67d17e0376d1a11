/*
 * Carries a file from a list of paths to an upload task. A workflow method sends a creation
 * request per usable file and remembers the file under the request id; the creation response finds
 * it there, stores the attachment and creates the task. Progress messages from the server and
 * changes of an attachment's state feed one byte count per attachment into the model's progress
 * pool. No file content is sent by this code itself.
 */
#include "controller/impl/AttachmentUploadInteractionRoutine.h"

#include <QDebug>

#include "controller/impl/AttachmentUploaderPool.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model/AttachmentUploadProgressPool.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageType.h"
#include "network/Network.h"
#include "protocol/AttachmentChecksumCalculationProgressBroadcast.h"
#include "protocol/AttachmentUploadProgressEvent.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateAttachmentResponse.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"

namespace controller_impl {

namespace {
// The text message id of an attachment that goes with the message just created in the room.
constexpr qint64 kNoTextMessageNamed = -1;
}  // namespace

// The uploader pool is built from engine() and network(), which can be called here because the
// base class is initialized first; as a child of this routine, the pool is destroyed with it.
AttachmentUploadInteractionRoutine::AttachmentUploadInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent), m_attachmentUploaderPool(new AttachmentUploaderPool(engine(), network(), this)) {}

// Drops the folders, so /tmp/a/photo.png becomes photo.png and the name sent to the server carries
// no local path.
QString AttachmentUploadInteractionRoutine::displayFileName(const QString& filePath) {
  return QFileInfo(filePath).fileName();
}

void AttachmentUploadInteractionRoutine::startAttachFilesWorkflow(qint64 textMessageId, const QStringList& filePaths) {
  // The message supplies the room id for the requests, so nothing is sent when it is not found.
  const TextMessage textMessage = engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qCritical() << "TextMessage not found by textMessageId=" << textMessageId;
    return;
  }
  for (const QString& filePath : filePaths) {
    if (!QFileInfo(filePath).isReadable()) {
      qCritical() << "File is not readable:" << filePath;
      continue;
    }
    sendCreateAttachmentRequest(filePath, textMessage.roomId(), textMessage.textMessageId());
  }
}

void AttachmentUploadInteractionRoutine::startSendFilesWorkflow(qint64 roomId, const QStringList& filePaths) {
  // The message request goes out before the attachment requests, which name no message and rely on
  // the one just created in the room; the order must stay.
  network()->sendUserTriggeredRequest(CreateTextMessageRequest(Request::nextRequestId(), roomId, 0,
                                                               TextMessageType::Regular, TextMarkupType::TextPlain,
                                                               QString(), QByteArray()),
                                      this);
  for (const QString& filePath : filePaths) {
    if (!QFileInfo(filePath).isReadable()) {
      qCritical() << "File is not readable:" << filePath;
      continue;
    }
    sendCreateAttachmentRequest(filePath, roomId, kNoTextMessageNamed);
  }
}

void AttachmentUploadInteractionRoutine::sendCreateAttachmentRequest(const QString& filePath, qint64 roomId,
                                                                     qint64 textMessageId) {
  const QFileInfo fileInfo(filePath);
  // A readable directory passes the callers' check and is stopped here.
  if (!fileInfo.isFile()) {
    qCritical() << "Is not a file:" << fileInfo.absoluteFilePath();
    return;
  }
  // Kept in a variable because it is needed twice: in the request, and as the key by which the
  // response finds the file.
  const int requestId = Request::nextRequestId();
  network()->sendUserTriggeredRequest(
      CreateAttachmentRequest(requestId, roomId, textMessageId, displayFileName(filePath), fileInfo.size()), this);
  m_pendingCreations.insert(requestId, fileInfo);
}

void AttachmentUploadInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    case NetworkMessageType::CreateAttachmentResponse:
      handle(static_cast<const CreateAttachmentResponse&>(message));
      break;
    case NetworkMessageType::AttachmentUploadProgressEvent:
      handle(static_cast<const AttachmentUploadProgressEvent&>(message));
      break;
    case NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast:
      handle(static_cast<const AttachmentChecksumCalculationProgressBroadcast&>(message));
      break;
    default:
      break;
  }
}

void AttachmentUploadInteractionRoutine::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::AttachmentUpdated)
    handle(static_cast<const AttachmentUpdatedEngineEvent&>(event));
}

// There are three outcomes. A refusal drops the remembered file; a known request id stores the
// attachment if needed and creates the upload task; an unknown id still stores the attachment, but
// with no file to upload it creates no task.
void AttachmentUploadInteractionRoutine::handle(const CreateAttachmentResponse& response) {
  const Attachment& attachment = response.attachment();
  if (attachment.isNull()) {
    // A refused creation: nothing to store and nothing to upload.
    const QFileInfo fileInfo = m_pendingCreations.take(response.requestId());
    qCritical() << "Attachment not created; requestId=" << response.requestId() << fileInfo.absoluteFilePath()
                << response.error().toString();
    return;
  }
  AttachmentEngine* attachmentEngine = engine()->attachmentEngine();
  // The server's created event may come before or after this response; whichever comes second
  // finds the attachment stored.
  if (attachmentEngine->findAttachmentByAttachmentId(attachment.attachmentId()).isNull())
    attachmentEngine->createAttachment(attachment);
  const auto pending = m_pendingCreations.constFind(response.requestId());
  if (pending == m_pendingCreations.constEnd()) {
    qCritical() << "QFileInfo not found by requestId=" << response.requestId();
    return;
  }
  // Copied before erase(), which invalidates the iterator.
  const QFileInfo fileInfo = *pending;
  m_pendingCreations.erase(pending);
  // The attachment is stored before its task is created, so that code reacting to the new task can
  // already look the attachment up by its id.
  engine()->attachmentUploadTaskEngine()->createAttachmentUploadTask(
      AttachmentUploadTask(attachment.attachmentId(), fileInfo.absoluteFilePath(), AttachmentUploadTaskState::Active));
}

void AttachmentUploadInteractionRoutine::handle(const AttachmentUploadProgressEvent& event) {
  updateAttachmentProgress(event.attachmentId(), event.numberOfBytesDone());
}

// Checksum progress goes into the same count as upload progress, and the reset on a change of
// state keeps the stages apart. For a file of 1000 bytes the count can reach 1000, drop to 0, then
// climb again.
void AttachmentUploadInteractionRoutine::handle(const AttachmentChecksumCalculationProgressBroadcast& broadcast) {
  updateAttachmentProgress(broadcast.attachmentId(), broadcast.numberOfBytesDone());
}

// Updates that leave the state alone, such as a gained thumbnail, do not touch the count.
void AttachmentUploadInteractionRoutine::handle(const AttachmentUpdatedEngineEvent& event) {
  // Each stage's progress starts again from zero.
  if (event.attachment().attachmentState() != event.oldAttachment().attachmentState())
    updateAttachmentProgress(event.attachment().attachmentId(), 0);
}

void AttachmentUploadInteractionRoutine::updateAttachmentProgress(qint64 attachmentId, qint64 bytesDone) {
  // While the model has no progress pool, the figure is dropped and not kept for later.
  if (AttachmentUploadProgressPool* pool = model()->attachmentUploadProgressPool())
    pool->updateAttachmentProgress(attachmentId, bytesDone);
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentUploadInteractionRoutine.cpp"
