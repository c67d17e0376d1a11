/*
 * Carries an invitation as a room id and the inviter's id, written by toArgs() and read back by
 * fromArgs().
 */
#pragma once

#include "protocol/NetworkMessage.h"

// Tells its receiver that senderUserId invites them into a room.
class InviteReceivedEvent : public NetworkMessage {
 public:
  InviteReceivedEvent();
  InviteReceivedEvent(long long roomId, long long senderUserId);

  long long roomId() const { return m_roomId; }
  long long senderUserId() const { return m_senderUserId; }

  // The order of the fields written here must match what fromArgs() reads.
  ArgList toArgs() const override;
  static InviteReceivedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_senderUserId = 0;
};
