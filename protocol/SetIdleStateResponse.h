#pragma once

#include "protocol/Response.h"

// Answers SetIdleStateRequest; carries only the outcome, which the client does not read.
class SetIdleStateResponse : public Response {
 public:
  SetIdleStateResponse();
  SetIdleStateResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetIdleStateResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
