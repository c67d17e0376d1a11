#pragma once

#include "protocol/Response.h"

// Answers SetRoomNotificationsMutedRequest; carries only the outcome.
class SetRoomNotificationsMutedResponse : public Response {
 public:
  SetRoomNotificationsMutedResponse();
  SetRoomNotificationsMutedResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetRoomNotificationsMutedResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
