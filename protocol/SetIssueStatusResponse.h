#pragma once

#include "protocol/Response.h"

// Answers SetIssueStatusRequest; carries only the outcome.
class SetIssueStatusResponse : public Response {
 public:
  SetIssueStatusResponse();
  SetIssueStatusResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetIssueStatusResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
