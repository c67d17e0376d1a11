#pragma once

#include "protocol/Response.h"

// Answers DeleteRoomRequest; carries only the outcome.
class DeleteRoomResponse : public Response {
 public:
  DeleteRoomResponse();
  DeleteRoomResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static DeleteRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
