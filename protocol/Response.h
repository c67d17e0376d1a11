#pragma once

#include "protocol/NetworkMessage.h"
#include "protocol/ResponseError.h"

// The answer to a Request: repeats its request id and carries the outcome. The argument list of
// every response begins with the request id (Int32); a response that reports its error writes
// ResponseError::toByteArray() as the next element (ByteArray).
class Response : public NetworkMessage {
 public:
  int requestId() const { return m_requestId; }
  const ResponseError& error() const { return m_error; }
  bool isResponse() const override { return true; }
  // "Response[m_requestId=7, m_error=ResponseError[...]]", or "Response[Null]"; a concrete
  // response passes it as the base text of its own debug text.
  QString toString() const override;

 protected:
  // A null response: id 0, no error.
  explicit Response(NetworkMessageType type) : NetworkMessage(type, true) {}
  Response(NetworkMessageType type, int requestId, const ResponseError& error)
      : NetworkMessage(type, false), m_requestId(requestId), m_error(error) {}

 private:
  int m_requestId = 0;
  ResponseError m_error;
};
