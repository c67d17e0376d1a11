#pragma once

#include "protocol/Response.h"

// Answers RenamePublicRoomRequest; carries only the outcome.
class RenamePublicRoomResponse : public Response {
 public:
  RenamePublicRoomResponse();
  RenamePublicRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static RenamePublicRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
