/*
 * Keeps the local attachment records in step with the server's created, updated and deleted
 * events. Network messages are dispatched by type to handlers that write to the attachment engine;
 * in the other direction, an engine event about an updated attachment can lead to a thumbnail
 * request. The response to that request is not handled here.
 */
#include "controller/impl/AttachmentMiscInteractionRoutine.h"

#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "network/Network.h"
#include "protocol/AttachmentCreatedEvent.h"
#include "protocol/AttachmentDeletedEvent.h"
#include "protocol/AttachmentThumbnailRequest.h"
#include "protocol/AttachmentUpdatedEvent.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"

namespace controller_impl {

AttachmentMiscInteractionRoutine::AttachmentMiscInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {}

void AttachmentMiscInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  // The type must select the cast, since static_cast makes no check of its own at run time. Other
  // message types are ignored.
  switch (message.type().value()) {
    case NetworkMessageType::AttachmentCreatedEvent:
      handle(static_cast<const AttachmentCreatedEvent&>(message));
      break;
    case NetworkMessageType::AttachmentUpdatedEvent:
      handle(static_cast<const AttachmentUpdatedEvent&>(message));
      break;
    case NetworkMessageType::AttachmentDeletedEvent:
      handle(static_cast<const AttachmentDeletedEvent&>(message));
      break;
    default:
      break;
  }
}

void AttachmentMiscInteractionRoutine::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::AttachmentUpdated)
    handle(static_cast<const AttachmentUpdatedEngineEvent&>(event));
}

void AttachmentMiscInteractionRoutine::handle(const AttachmentCreatedEvent& event) {
  AttachmentEngine* attachmentEngine = engine()->attachmentEngine();
  // The uploading client may have stored it already from its creation response.
  if (attachmentEngine->findAttachmentByAttachmentId(event.attachment().attachmentId()).isNull())
    attachmentEngine->createAttachment(event.attachment());
}

void AttachmentMiscInteractionRoutine::handle(const AttachmentUpdatedEvent& event) {
  engine()->attachmentEngine()->updateAttachment(event.attachment());
}

void AttachmentMiscInteractionRoutine::handle(const AttachmentDeletedEvent& event) {
  engine()->attachmentEngine()->deleteAttachmentByAttachmentId(event.attachmentId());
}

void AttachmentMiscInteractionRoutine::handle(const AttachmentUpdatedEngineEvent& event) {
  // Only the change from no thumbnail to having one asks: false to true sends one request, while a
  // later update with true on both sides sends none, so further updates do not fetch the thumbnail
  // again.
  if (event.attachment().properties().hasThumbnail() && !event.oldAttachment().properties().hasThumbnail()) {
    network()->sendToServer(AttachmentThumbnailRequest(Request::nextRequestId(), event.attachment().attachmentId()));
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentMiscInteractionRoutine.cpp"
