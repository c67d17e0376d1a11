#pragma once

#include "protocol/Response.h"

// Answers DeleteUserSessionRequest; carries only the outcome: the session leaves the list with UserSessionDeletedEvent.
class DeleteUserSessionResponse : public Response {
 public:
  DeleteUserSessionResponse();
  DeleteUserSessionResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static DeleteUserSessionResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
