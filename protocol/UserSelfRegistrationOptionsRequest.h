#pragma once

#include "protocol/Request.h"

// Asks for the server's self-registration options.
class UserSelfRegistrationOptionsRequest : public Request {
 public:
  UserSelfRegistrationOptionsRequest();
  explicit UserSelfRegistrationOptionsRequest(int requestId);

  ArgList toArgs() const override;
  static UserSelfRegistrationOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
