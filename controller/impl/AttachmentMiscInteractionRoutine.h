#pragma once
// Applies the server's attachment events to the attachment engine (these updates are what drive
// an upload forward) and asks for an attachment's thumbnail when it gains one.
#include "controller/impl/InteractionRoutine.h"

class AttachmentCreatedEvent;
class AttachmentDeletedEvent;
class AttachmentUpdatedEngineEvent;
class AttachmentUpdatedEvent;

namespace controller_impl {

class AttachmentMiscInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  AttachmentMiscInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;
  void onEngineEvent(const EngineEvent& event) override;

 private:
  void handle(const AttachmentCreatedEvent& event);
  void handle(const AttachmentUpdatedEvent& event);
  void handle(const AttachmentDeletedEvent& event);
  void handle(const AttachmentUpdatedEngineEvent& event);
};

}  // namespace controller_impl
