/*
 * Carries one whole UserSelfRegistrationOptions record under a request id, through toArgs on the
 * sending side and fromArgs on the reading side.
 */
#pragma once

#include "protocol/Request.h"

#include "model_types/UserSelfRegistrationOptions.h"

// Replaces the server's self-registration options. The debug text begins with the request id.
class SetUserSelfRegistrationOptionsRequest : public Request {
 public:
  SetUserSelfRegistrationOptionsRequest();
  SetUserSelfRegistrationOptionsRequest(int requestId, const UserSelfRegistrationOptions& userSelfRegistrationOptions);

  // Returns a reference to the member, so it is valid just as long as this request exists.
  const UserSelfRegistrationOptions& userSelfRegistrationOptions() const { return m_userSelfRegistrationOptions; }

  ArgList toArgs() const override;
  static SetUserSelfRegistrationOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSelfRegistrationOptions m_userSelfRegistrationOptions;
};
