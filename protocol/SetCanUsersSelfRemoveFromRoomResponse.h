#pragma once

#include "protocol/Response.h"

// Answers SetCanUsersSelfRemoveFromRoomRequest; carries only the outcome.
class SetCanUsersSelfRemoveFromRoomResponse : public Response {
 public:
  SetCanUsersSelfRemoveFromRoomResponse();
  SetCanUsersSelfRemoveFromRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetCanUsersSelfRemoveFromRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
