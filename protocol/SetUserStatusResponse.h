#pragma once

#include "protocol/Response.h"

// Answers SetUserStatusRequest; carries only the outcome; the changed state reaches the clients with the next
// synchronisation.
class SetUserStatusResponse : public Response {
 public:
  SetUserStatusResponse();
  SetUserStatusResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserStatusResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
