#pragma once

#include "protocol/Response.h"

// The outcome of a RenameAttachmentRequest; the new name itself arrives with the server's
// AttachmentUpdatedEvent.
class RenameAttachmentResponse : public Response {
 public:
  RenameAttachmentResponse();
  RenameAttachmentResponse(int requestId, const ResponseError& error);

  // The request id and the error bytes (empty for NoError).
  ArgList toArgs() const override;
  static RenameAttachmentResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
