#pragma once

#include "protocol/Response.h"

// Answers SendInviteRequest; carries only the outcome.
class SendInviteResponse : public Response {
 public:
  SendInviteResponse();
  SendInviteResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SendInviteResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
