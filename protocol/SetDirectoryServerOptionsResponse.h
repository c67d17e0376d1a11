#pragma once

#include "protocol/Response.h"

// Answers SetDirectoryServerOptionsRequest with its outcome only.
class SetDirectoryServerOptionsResponse : public Response {
 public:
  SetDirectoryServerOptionsResponse();
  SetDirectoryServerOptionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetDirectoryServerOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
