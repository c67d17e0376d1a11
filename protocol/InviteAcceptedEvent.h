/*
 * Pairs a room with the user who joined the invitation, as a value that toArgs() writes and
 * fromArgs() rebuilds.
 */
#pragma once

#include "protocol/NetworkMessage.h"

// Tells the inviting user that recipientUserId accepted the invitation.
class InviteAcceptedEvent : public NetworkMessage {
 public:
  InviteAcceptedEvent();
  InviteAcceptedEvent(long long roomId, long long recipientUserId);

  long long roomId() const { return m_roomId; }
  long long recipientUserId() const { return m_recipientUserId; }

  ArgList toArgs() const override;
  static InviteAcceptedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  // Both ids start at 0, so test isNull() to recognise a null event.
  long long m_roomId = 0;
  long long m_recipientUserId = 0;
};
