#pragma once

#include "protocol/Response.h"

// Answers SetBasicGlobalPermissionsRequest with its outcome only.
class SetBasicGlobalPermissionsResponse : public Response {
 public:
  SetBasicGlobalPermissionsResponse();
  SetBasicGlobalPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetBasicGlobalPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
