#pragma once

#include "protocol/Response.h"

// The outcome of a SetAttachmentThumbnailRequest; the client neither waits for it nor sends the
// thumbnail again.
class SetAttachmentThumbnailResponse : public Response {
 public:
  SetAttachmentThumbnailResponse();
  SetAttachmentThumbnailResponse(int requestId, const ResponseError& error);

  // The request id and the error bytes (empty for NoError).
  ArgList toArgs() const override;
  static SetAttachmentThumbnailResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
