#pragma once

#include "protocol/NetworkMessage.h"

// A message that the server answers with a Response carrying the same request id.
class Request : public NetworkMessage {
 public:
  // The next id of the process: 1 first, then 2, and so on, unique across threads. Never 0 (the
  // id of null requests) until the counter wraps after 2^31 - 1 ids.
  static int nextRequestId();

  int requestId() const { return m_requestId; }
  bool isRequest() const override { return true; }

 protected:
  // A null request with id 0.
  explicit Request(NetworkMessageType type) : NetworkMessage(type, true) {}
  Request(NetworkMessageType type, int requestId)
      : NetworkMessage(type, false), m_requestId(requestId) {}

 private:
  int m_requestId = 0;
};
