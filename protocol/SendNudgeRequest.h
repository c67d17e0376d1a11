#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Nudges users of a room.
class SendNudgeRequest : public Request {
 public:
  SendNudgeRequest();
  SendNudgeRequest(int requestId, long long roomId, const FlatSet<long long>& userIds);

  long long roomId() const { return m_roomId; }
  const FlatSet<long long>& userIds() const { return m_userIds; }

  ArgList toArgs() const override;
  static SendNudgeRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  FlatSet<long long> m_userIds;
};
