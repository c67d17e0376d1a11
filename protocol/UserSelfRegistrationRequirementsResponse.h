#pragma once

#include "protocol/Response.h"

// The server's two self-registration switches. The error is not on the wire.
class UserSelfRegistrationRequirementsResponse : public Response {
 public:
  UserSelfRegistrationRequirementsResponse();
  UserSelfRegistrationRequirementsResponse(int requestId, bool isUserSelfRegistrationEnabled,
                                           bool isEmailVerificationRequired);

  bool isUserSelfRegistrationEnabled() const { return m_isUserSelfRegistrationEnabled; }
  bool isEmailVerificationRequired() const { return m_isEmailVerificationRequired; }

  ArgList toArgs() const override;
  static UserSelfRegistrationRequirementsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  bool m_isUserSelfRegistrationEnabled = false;
  bool m_isEmailVerificationRequired = false;
};
