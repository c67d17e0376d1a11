#pragma once

#include "model_types/UserStatus.h"
#include "protocol/Request.h"

// Suspends, resumes or deletes an account, or cancels its deletion (by suspending it).
class SetUserStatusRequest : public Request {
 public:
  SetUserStatusRequest();
  SetUserStatusRequest(int requestId, long long userId, const UserStatus& userStatus);

  long long userId() const { return m_userId; }
  const UserStatus& userStatus() const { return m_userStatus; }

  ArgList toArgs() const override;
  // A state number outside the table reads as Suspended, after the enumeration's log line.
  static SetUserStatusRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  UserStatus m_userStatus = UserStatus::Active;
};
