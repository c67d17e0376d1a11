#pragma once

#include "protocol/Response.h"

// Answers SetPublicRoomModeratorRequest; carries only the outcome.
class SetPublicRoomModeratorResponse : public Response {
 public:
  SetPublicRoomModeratorResponse();
  SetPublicRoomModeratorResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetPublicRoomModeratorResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
