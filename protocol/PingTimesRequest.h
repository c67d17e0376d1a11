#pragma once

#include "protocol/Request.h"

// Asks the server for the round-trip times it recorded recently, per user.
class PingTimesRequest : public Request {
 public:
  PingTimesRequest();
  PingTimesRequest(int requestId, int maxPingTimesCount);

  int maxPingTimesCount() const { return m_maxPingTimesCount; }

  ArgList toArgs() const override;
  static PingTimesRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  int m_maxPingTimesCount = 0;
};
