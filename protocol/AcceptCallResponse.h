#pragma once

#include "protocol/Response.h"

// Answers AcceptCallRequest; carries only the outcome.
class AcceptCallResponse : public Response {
 public:
  AcceptCallResponse();
  AcceptCallResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static AcceptCallResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
