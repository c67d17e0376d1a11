#pragma once

#include "protocol/Response.h"

// Answers EndCallRequest; carries only the outcome.
class EndCallResponse : public Response {
 public:
  EndCallResponse();
  EndCallResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static EndCallResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
