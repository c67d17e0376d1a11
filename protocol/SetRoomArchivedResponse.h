#pragma once

#include "protocol/Response.h"

// Answers SetRoomArchivedRequest; carries only the outcome.
class SetRoomArchivedResponse : public Response {
 public:
  SetRoomArchivedResponse();
  SetRoomArchivedResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetRoomArchivedResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
