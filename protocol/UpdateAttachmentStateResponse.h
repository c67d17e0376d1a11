#pragma once

#include "protocol/Response.h"

// The outcome of an UpdateAttachmentStateRequest. Nothing waits for it: the client follows the
// attachment's state as the server announces it.
class UpdateAttachmentStateResponse : public Response {
 public:
  UpdateAttachmentStateResponse();
  UpdateAttachmentStateResponse(int requestId, const ResponseError& error);

  // The request id and the error bytes (empty for NoError).
  ArgList toArgs() const override;
  static UpdateAttachmentStateResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
