#pragma once

#include "protocol/Response.h"

// Answers SetPersonalRoomPermissionsRequest with its outcome only.
class SetPersonalRoomPermissionsResponse : public Response {
 public:
  SetPersonalRoomPermissionsResponse();
  SetPersonalRoomPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetPersonalRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
