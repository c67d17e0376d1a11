#pragma once

#include "protocol/Request.h"

// Asks the server for the connection quality of users. The client never sends it.
class PingScoresRequest : public Request {
 public:
  PingScoresRequest();
  explicit PingScoresRequest(int requestId);

  ArgList toArgs() const override;
  static PingScoresRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
