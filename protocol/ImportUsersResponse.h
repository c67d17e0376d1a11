#pragma once

#include "protocol/Response.h"

// Answers ImportUsersRequest; carries only the outcome; the created accounts reach the clients with the next
// synchronisation.
class ImportUsersResponse : public Response {
 public:
  ImportUsersResponse();
  ImportUsersResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static ImportUsersResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
