#pragma once

#include "protocol/Response.h"

// Answers SetCanUsersSelfAddToRoomRequest; carries only the outcome.
class SetCanUsersSelfAddToRoomResponse : public Response {
 public:
  SetCanUsersSelfAddToRoomResponse();
  SetCanUsersSelfAddToRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetCanUsersSelfAddToRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
