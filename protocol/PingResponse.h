#pragma once

#include "protocol/Response.h"

// The answer to a ping: the client's clock echoed and the server's clock. The error is not on the
// wire: a response read from it never has one.
class PingResponse : public Response {
 public:
  PingResponse();
  PingResponse(int requestId, const ResponseError& error);
  PingResponse(int requestId, long long clientTimestampUtcInMillis, long long serverTimestampUtcInMillis);

  long long clientTimestampUtcInMillis() const { return m_clientTimestampUtcInMillis; }
  // 0 when the server sent none; then no clock offset can be computed.
  long long serverTimestampUtcInMillis() const { return m_serverTimestampUtcInMillis; }

  ArgList toArgs() const override;
  static PingResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_clientTimestampUtcInMillis = 0;
  long long m_serverTimestampUtcInMillis = 0;
};
