#pragma once

#include "protocol/Response.h"

// The outcome of a MoveAttachmentToAnotherTextMessageRequest; the moved attachment arrives with the
// server's AttachmentUpdatedEvent.
class MoveAttachmentToAnotherTextMessageResponse : public Response {
 public:
  MoveAttachmentToAnotherTextMessageResponse();
  MoveAttachmentToAnotherTextMessageResponse(int requestId, const ResponseError& error);

  // The request id and the error bytes (empty for NoError).
  ArgList toArgs() const override;
  static MoveAttachmentToAnotherTextMessageResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
