#pragma once

#include "protocol/Response.h"

// Answers SetServerSslOptionsRequest with its outcome only.
class SetServerSslOptionsResponse : public Response {
 public:
  SetServerSslOptionsResponse();
  SetServerSslOptionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetServerSslOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
