#pragma once

#include "protocol/Response.h"

// The outcome of a DeleteAttachmentRequest; the deletion itself arrives with the server's
// AttachmentDeletedEvent.
class DeleteAttachmentResponse : public Response {
 public:
  DeleteAttachmentResponse();
  DeleteAttachmentResponse(int requestId, const ResponseError& error);

  // The request id and the error bytes (empty for NoError).
  ArgList toArgs() const override;
  static DeleteAttachmentResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
