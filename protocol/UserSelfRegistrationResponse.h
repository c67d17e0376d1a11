#pragma once

#include "protocol/Response.h"
#include "protocol/UserSelfRegistrationError.h"

// The outcome of a self-registration. The error is not on the wire: a failure is told by the
// outcome alone.
class UserSelfRegistrationResponse : public Response {
 public:
  UserSelfRegistrationResponse();
  UserSelfRegistrationResponse(int requestId, const UserSelfRegistrationError& userSelfRegistrationError);

  const UserSelfRegistrationError& userSelfRegistrationError() const { return m_userSelfRegistrationError; }

  ArgList toArgs() const override;
  // An outcome number outside the table reads as UnspecifiedError.
  static UserSelfRegistrationResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSelfRegistrationError m_userSelfRegistrationError = UserSelfRegistrationError::NoError;
};
