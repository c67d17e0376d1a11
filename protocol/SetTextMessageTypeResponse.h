/*
 * Wraps a request id and a ResponseError for the trip through an ArgList, with no field beyond
 * what Response keeps.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetTextMessageTypeRequest; carries only the outcome.
class SetTextMessageTypeResponse : public Response {
 public:
  SetTextMessageTypeResponse();
  SetTextMessageTypeResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetTextMessageTypeResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
