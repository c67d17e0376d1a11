#pragma once
// Makes a thumbnail for every new upload task: starts a parser of the file's metadata, which
// sends the thumbnail of the file's picture to the server.
#include "controller/impl/InteractionRoutine.h"

class AttachmentUploadTaskCreatedEngineEvent;

namespace controller_impl {

class AttachmentMetadataParserInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  AttachmentMetadataParserInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onEngineEvent(const EngineEvent& event) override;

 private:
  void handle(const AttachmentUploadTaskCreatedEngineEvent& event);
};

}  // namespace controller_impl
