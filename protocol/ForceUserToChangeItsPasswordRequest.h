#pragma once

#include "protocol/Request.h"

// Resets an account's password to a temporary one that the user must replace after the next login.
class ForceUserToChangeItsPasswordRequest : public Request {
 public:
  ForceUserToChangeItsPasswordRequest();
  ForceUserToChangeItsPasswordRequest(int requestId, long long userId);

  long long userId() const { return m_userId; }

  ArgList toArgs() const override;
  static ForceUserToChangeItsPasswordRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
};
