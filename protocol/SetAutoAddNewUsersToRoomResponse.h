#pragma once

#include "protocol/Response.h"

// Answers SetAutoAddNewUsersToRoomRequest; carries only the outcome.
class SetAutoAddNewUsersToRoomResponse : public Response {
 public:
  SetAutoAddNewUsersToRoomResponse();
  SetAutoAddNewUsersToRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetAutoAddNewUsersToRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
