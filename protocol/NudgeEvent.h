#pragma once

#include "protocol/NetworkMessage.h"

// Tells its receiver that senderUserId nudged them in a room.
class NudgeEvent : public NetworkMessage {
 public:
  NudgeEvent();
  NudgeEvent(long long roomId, long long senderUserId);

  long long roomId() const { return m_roomId; }
  long long senderUserId() const { return m_senderUserId; }

  ArgList toArgs() const override;
  static NudgeEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_senderUserId = 0;
};
