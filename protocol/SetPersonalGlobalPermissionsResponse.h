#pragma once

#include "protocol/Response.h"

// Answers SetPersonalGlobalPermissionsRequest with its outcome only.
class SetPersonalGlobalPermissionsResponse : public Response {
 public:
  SetPersonalGlobalPermissionsResponse();
  SetPersonalGlobalPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetPersonalGlobalPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
