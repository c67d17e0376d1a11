#pragma once

#include "protocol/Request.h"

// Asks, before any login, whether the server allows self-registration and wants e-mail addresses
// verified.
class UserSelfRegistrationRequirementsRequest : public Request {
 public:
  UserSelfRegistrationRequirementsRequest();
  explicit UserSelfRegistrationRequirementsRequest(int requestId);

  ArgList toArgs() const override;
  static UserSelfRegistrationRequirementsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
