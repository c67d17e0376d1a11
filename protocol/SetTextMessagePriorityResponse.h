/*
 * Converts an outcome to an ArgList with toArgs and back with the static fromArgs; the class
 * itself declares no field to keep in step.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetTextMessagePriorityRequest; carries only the outcome.
class SetTextMessagePriorityResponse : public Response {
 public:
  SetTextMessagePriorityResponse();
  SetTextMessagePriorityResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetTextMessagePriorityResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
