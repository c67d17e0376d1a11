#pragma once

#include "protocol/Response.h"

// Answers SetUserAdminRoleRequest; carries only the outcome; the changed role reaches the clients with the next
// synchronisation.
class SetUserAdminRoleResponse : public Response {
 public:
  SetUserAdminRoleResponse();
  SetUserAdminRoleResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserAdminRoleResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
