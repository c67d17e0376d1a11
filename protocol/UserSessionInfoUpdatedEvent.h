#pragma once

#include "model_types/UserSessionInfo.h"
#include "protocol/NetworkMessage.h"

// The record of a session of the own user has changed; the client handles it like a created session (replace or add by
// hash).
class UserSessionInfoUpdatedEvent : public NetworkMessage {
 public:
  UserSessionInfoUpdatedEvent();
  explicit UserSessionInfoUpdatedEvent(const UserSessionInfo& userSessionInfo);

  const UserSessionInfo& userSessionInfo() const { return m_userSessionInfo; }

  ArgList toArgs() const override;
  // An empty record element is the null session, carried by an event that is not null.
  static UserSessionInfoUpdatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSessionInfo m_userSessionInfo;
};
