/*
 * Answers LogoutRequest, matched by request id, with an outcome and no further data.
 */
#pragma once

#include "protocol/Response.h"

class LogoutResponse : public Response {
 public:
  LogoutResponse();
  LogoutResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static LogoutResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
