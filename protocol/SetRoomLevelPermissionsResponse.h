#pragma once
// The message that sets a public room's own permission level; the class keeps the message's
// name from the protocol's type table, which the message registry requires.

#include "protocol/Response.h"

// Answers SetSpecificRoomPermissionsRequest with its outcome only.
class SetSpecificRoomPermissionsResponse : public Response {
 public:
  SetSpecificRoomPermissionsResponse();
  SetSpecificRoomPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetSpecificRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
