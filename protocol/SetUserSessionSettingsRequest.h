#pragma once

#include "model_types/UserSessionSettings.h"
#include "protocol/Request.h"

// Tells the server the echo-test switches of the sending session.
class SetUserSessionSettingsRequest : public Request {
 public:
  SetUserSessionSettingsRequest();
  SetUserSessionSettingsRequest(int requestId, const UserSessionSettings& userSessionSettings);

  const UserSessionSettings& userSessionSettings() const { return m_userSessionSettings; }

  ArgList toArgs() const override;
  // Settings bytes that cannot be read give a request with the null settings (the settings reader
  // logs why); only a missing or mistyped element gives the null request.
  static SetUserSessionSettingsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSessionSettings m_userSessionSettings;
};
