#pragma once

#include "protocol/Request.h"

// Asks for a snapshot of the server's load and resources (the administration's health window
// polls it).
class ServerHealthRequest : public Request {
 public:
  ServerHealthRequest();
  explicit ServerHealthRequest(int requestId);

  ArgList toArgs() const override;
  static ServerHealthRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
