#pragma once

#include "protocol/Request.h"

// Declines the invitation of senderUserId into a room.
class DeclineInviteRequest : public Request {
 public:
  DeclineInviteRequest();
  DeclineInviteRequest(int requestId, long long roomId, long long senderUserId);

  long long roomId() const { return m_roomId; }
  long long senderUserId() const { return m_senderUserId; }

  ArgList toArgs() const override;
  static DeclineInviteRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_senderUserId = 0;
};
