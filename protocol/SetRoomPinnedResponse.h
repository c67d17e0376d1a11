#pragma once

#include "protocol/Response.h"

// Answers SetRoomPinnedRequest; carries only the outcome.
class SetRoomPinnedResponse : public Response {
 public:
  SetRoomPinnedResponse();
  SetRoomPinnedResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetRoomPinnedResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
