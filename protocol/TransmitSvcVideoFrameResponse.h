#pragma once

#include "protocol/Response.h"

// Answers TransmitSvcVideoFrameRequest with the server's UTC clock (milliseconds since the epoch)
// when it handled the frame. No error on the wire: a response read back never has one.
class TransmitSvcVideoFrameResponse : public Response {
 public:
  TransmitSvcVideoFrameResponse();
  TransmitSvcVideoFrameResponse(int requestId, long long serverUtcTimestampInMillis);

  long long serverUtcTimestampInMillis() const { return m_serverUtcTimestampInMillis; }

  ArgList toArgs() const override;
  static TransmitSvcVideoFrameResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_serverUtcTimestampInMillis = 0;
};
