#pragma once

#include "protocol/Response.h"

// Answers SetUserPictureRequest; carries only the outcome: the new picture arrives with UserPictureChangedEvent.
class SetUserPictureResponse : public Response {
 public:
  SetUserPictureResponse();
  SetUserPictureResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserPictureResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
