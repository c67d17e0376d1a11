#pragma once

#include "protocol/Response.h"

// Answers AcceptInviteRequest; carries only the outcome.
class AcceptInviteResponse : public Response {
 public:
  AcceptInviteResponse();
  AcceptInviteResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static AcceptInviteResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
