#pragma once

#include "protocol/Response.h"

// Answers AddUserToPublicRoomRequest; carries only the outcome.
class AddUserToPublicRoomResponse : public Response {
 public:
  AddUserToPublicRoomResponse();
  AddUserToPublicRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static AddUserToPublicRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
