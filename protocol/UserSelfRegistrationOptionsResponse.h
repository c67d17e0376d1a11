#pragma once

#include "protocol/Response.h"

#include "model_types/UserSelfRegistrationOptions.h"

// The server's self-registration options.
class UserSelfRegistrationOptionsResponse : public Response {
 public:
  UserSelfRegistrationOptionsResponse();
  UserSelfRegistrationOptionsResponse(int requestId, const ResponseError& error,
                                      const UserSelfRegistrationOptions& userSelfRegistrationOptions);

  const UserSelfRegistrationOptions& userSelfRegistrationOptions() const { return m_userSelfRegistrationOptions; }

  ArgList toArgs() const override;
  static UserSelfRegistrationOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSelfRegistrationOptions m_userSelfRegistrationOptions;
};
