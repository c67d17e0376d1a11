#pragma once

#include "protocol/Response.h"

// Answers SendNudgeRequest; carries only the outcome.
class SendNudgeResponse : public Response {
 public:
  SendNudgeResponse();
  SendNudgeResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SendNudgeResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
