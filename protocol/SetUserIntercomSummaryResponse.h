/*
 * Brings back a request id and a ResponseError but none of the four room sets, so the sender has
 * to keep those itself.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetUserIntercomSummaryRequest; carries only the outcome.
class SetUserIntercomSummaryResponse : public Response {
 public:
  SetUserIntercomSummaryResponse();
  SetUserIntercomSummaryResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserIntercomSummaryResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
