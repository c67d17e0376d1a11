#pragma once

#include "protocol/Request.h"

// Asks for the certificate options of the server's TLS listener.
class ServerSslOptionsRequest : public Request {
 public:
  ServerSslOptionsRequest();
  explicit ServerSslOptionsRequest(int requestId);

  ArgList toArgs() const override;
  static ServerSslOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
