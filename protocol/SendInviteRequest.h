#pragma once

#include "protocol/Request.h"

// Asks the server to invite recipientUserId into a room.
class SendInviteRequest : public Request {
 public:
  SendInviteRequest();
  SendInviteRequest(int requestId, long long roomId, long long recipientUserId);

  long long roomId() const { return m_roomId; }
  long long recipientUserId() const { return m_recipientUserId; }

  ArgList toArgs() const override;
  static SendInviteRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_recipientUserId = 0;
};
