#pragma once

#include "protocol/Request.h"

// The heartbeat of a connection, every 15 s: the client's clock and the round-trip time it
// measured last, which the server echoes and adds its own clock to.
class PingRequest : public Request {
 public:
  PingRequest();
  PingRequest(int requestId, long long clientTimestampUtcInMillis, short previousRoundTripTimeInMillis);

  long long clientTimestampUtcInMillis() const { return m_clientTimestampUtcInMillis; }
  // 0 when the sender has measured none yet.
  short previousRoundTripTimeInMillis() const { return m_previousRoundTripTimeInMillis; }

  ArgList toArgs() const override;
  static PingRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_clientTimestampUtcInMillis = 0;
  short m_previousRoundTripTimeInMillis = 0;
};
