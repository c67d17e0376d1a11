#pragma once

#include "protocol/Response.h"

#include "model_types/PingTimes.h"

// The round-trip times that the server recorded recently, per user. The error is not on the
// wire: a response read from it never has one.
class PingTimesResponse : public Response {
 public:
  PingTimesResponse();
  PingTimesResponse(int requestId, const PingTimes& pingTimes);

  const PingTimes& pingTimes() const { return m_pingTimes; }

  ArgList toArgs() const override;
  // Fails only without a request id: a mistyped id or list reads as id 0 or an empty list.
  static PingTimesResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  PingTimes m_pingTimes;
};
