#pragma once

#include "protocol/Request.h"

// Ends the session of the connection.
class LogoutRequest : public Request {
 public:
  LogoutRequest();
  explicit LogoutRequest(int requestId);

  ArgList toArgs() const override;
  static LogoutRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
