#pragma once

#include "protocol/Response.h"

// The outcome of a SetAttachmentFileChecksumRequest. The uploader does not wait for it: it follows
// the attachment's state as the server announces it.
class SetAttachmentFileChecksumResponse : public Response {
 public:
  SetAttachmentFileChecksumResponse();
  SetAttachmentFileChecksumResponse(int requestId, const ResponseError& error);

  // The request id and the error bytes (empty for NoError).
  ArgList toArgs() const override;
  static SetAttachmentFileChecksumResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
