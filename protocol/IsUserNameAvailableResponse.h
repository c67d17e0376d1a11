#pragma once

#include "protocol/Response.h"

// Whether the user name asked about is free. The error is not on the wire: a response read from it
// never has one.
class IsUserNameAvailableResponse : public Response {
 public:
  IsUserNameAvailableResponse();
  IsUserNameAvailableResponse(int requestId, bool isUserNameAvailable);

  // True when no account holds the name yet.
  bool isUserNameAvailable() const { return m_isUserNameAvailable; }

  ArgList toArgs() const override;
  static IsUserNameAvailableResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  bool m_isUserNameAvailable = false;
};
