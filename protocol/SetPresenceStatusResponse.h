#pragma once

#include "protocol/Response.h"

// Answers SetPresenceStatusRequest; carries only the outcome: the own status changes in the client only when a status
// map holding the own user arrives.
class SetPresenceStatusResponse : public Response {
 public:
  SetPresenceStatusResponse();
  SetPresenceStatusResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetPresenceStatusResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
