#pragma once

#include "protocol/Response.h"

// Answers SetBasicPublicRoomPermissionsRequest with its outcome only.
class SetBasicPublicRoomPermissionsResponse : public Response {
 public:
  SetBasicPublicRoomPermissionsResponse();
  SetBasicPublicRoomPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetBasicPublicRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
