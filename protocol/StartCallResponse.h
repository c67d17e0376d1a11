/*
 * Has no call id field, so a caller must match the outcome to its call through the request id.
 */
#pragma once

#include "protocol/Response.h"

// Answers StartCallRequest; carries only the outcome.
class StartCallResponse : public Response {
 public:
  StartCallResponse();
  StartCallResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static StartCallResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
