#pragma once

#include "protocol/Request.h"

// Accepts the invitation of senderUserId into a room.
class AcceptInviteRequest : public Request {
 public:
  AcceptInviteRequest();
  AcceptInviteRequest(int requestId, long long roomId, long long senderUserId);

  long long roomId() const { return m_roomId; }
  long long senderUserId() const { return m_senderUserId; }

  ArgList toArgs() const override;
  static AcceptInviteRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_senderUserId = 0;
};
