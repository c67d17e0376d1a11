#pragma once

#include "protocol/Response.h"

#include "model_types/ServerSslOptions.h"

// The certificate options of the server's TLS listener. The private key and its password travel
// inside the record and print as their lengths only.
class ServerSslOptionsResponse : public Response {
 public:
  ServerSslOptionsResponse();
  ServerSslOptionsResponse(int requestId, const ResponseError& error, const ServerSslOptions& serverSslOptions);

  const ServerSslOptions& serverSslOptions() const { return m_serverSslOptions; }

  ArgList toArgs() const override;
  static ServerSslOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  ServerSslOptions m_serverSslOptions;
};
