#pragma once

#include "model_types/UserSessionInfo.h"
#include "protocol/NetworkMessage.h"

// A session of the own user has begun. The event names no user: the client relies on receiving it only about its own
// user's sessions.
class UserSessionCreatedEvent : public NetworkMessage {
 public:
  UserSessionCreatedEvent();
  explicit UserSessionCreatedEvent(const UserSessionInfo& userSessionInfo);

  const UserSessionInfo& userSessionInfo() const { return m_userSessionInfo; }

  ArgList toArgs() const override;
  // An empty record element is the null session, carried by an event that is not null.
  static UserSessionCreatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSessionInfo m_userSessionInfo;
};
