#pragma once

#include "protocol/Response.h"

// Answers SetUserProfileFieldsRequest; carries only the outcome; the changed profile reaches the clients with the next
// synchronisation.
class SetUserProfileFieldsResponse : public Response {
 public:
  SetUserProfileFieldsResponse();
  SetUserProfileFieldsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserProfileFieldsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
