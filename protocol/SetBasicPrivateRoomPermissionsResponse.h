#pragma once

#include "protocol/Response.h"

// Answers SetBasicPrivateRoomPermissionsRequest with its outcome only.
class SetBasicPrivateRoomPermissionsResponse : public Response {
 public:
  SetBasicPrivateRoomPermissionsResponse();
  SetBasicPrivateRoomPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetBasicPrivateRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
