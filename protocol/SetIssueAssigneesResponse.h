#pragma once

#include "protocol/Response.h"

// Answers SetIssueAssigneesRequest; carries only the outcome.
class SetIssueAssigneesResponse : public Response {
 public:
  SetIssueAssigneesResponse();
  SetIssueAssigneesResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetIssueAssigneesResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
