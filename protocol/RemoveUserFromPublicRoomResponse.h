#pragma once

#include "protocol/Response.h"

// Answers RemoveUserFromPublicRoomRequest; carries only the outcome.
class RemoveUserFromPublicRoomResponse : public Response {
 public:
  RemoveUserFromPublicRoomResponse();
  RemoveUserFromPublicRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static RemoveUserFromPublicRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
