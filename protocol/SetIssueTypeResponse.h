#pragma once

#include "protocol/Response.h"

// Answers SetIssueTypeRequest; carries only the outcome.
class SetIssueTypeResponse : public Response {
 public:
  SetIssueTypeResponse();
  SetIssueTypeResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetIssueTypeResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
