#pragma once

#include "protocol/Response.h"

// Answers SendScreenVideoFrameRequest; carries only the outcome.
class SendScreenVideoFrameResponse : public Response {
 public:
  SendScreenVideoFrameResponse();
  SendScreenVideoFrameResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SendScreenVideoFrameResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
