#pragma once

#include "protocol/Response.h"

// Answers DeclineInviteRequest; carries only the outcome.
class DeclineInviteResponse : public Response {
 public:
  DeclineInviteResponse();
  DeclineInviteResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static DeclineInviteResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
