#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/UserSelfRegistrationOptions.h"

// The server's self-registration options after an administrator changed them.
class UserSelfRegistrationOptionsChangedEvent : public NetworkMessage {
 public:
  UserSelfRegistrationOptionsChangedEvent();
  explicit UserSelfRegistrationOptionsChangedEvent(const UserSelfRegistrationOptions& userSelfRegistrationOptions);

  const UserSelfRegistrationOptions& userSelfRegistrationOptions() const { return m_userSelfRegistrationOptions; }

  ArgList toArgs() const override;
  static UserSelfRegistrationOptionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSelfRegistrationOptions m_userSelfRegistrationOptions;
};
