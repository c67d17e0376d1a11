#pragma once

#include "protocol/Request.h"

// Asks for the sessions of a user; the client asks only for its own user's.
class UserSessionInfosRequest : public Request {
 public:
  UserSessionInfosRequest();
  UserSessionInfosRequest(int requestId, long long userId);

  long long userId() const { return m_userId; }

  ArgList toArgs() const override;
  static UserSessionInfosRequest fromArgs(const ArgList& args);
  // Starts with an "isNull()" pair, so a null request prints every pair too.
  QString toString() const override;

 private:
  long long m_userId = 0;
};
