#pragma once

#include "protocol/Response.h"

#include "model_types/GlobalPermissions.h"

// The server's basic global permissions (rights outside any room). Carries no error element: the request
// id is followed directly by the set.
class BasicGlobalPermissionsResponse : public Response {
 public:
  BasicGlobalPermissionsResponse();
  BasicGlobalPermissionsResponse(int requestId, const GlobalPermissions& basicGlobalPermissions);

  const GlobalPermissions& basicGlobalPermissions() const { return m_basicGlobalPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the response null.
  static BasicGlobalPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  GlobalPermissions m_basicGlobalPermissions;
};
