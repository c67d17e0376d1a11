#pragma once

#include "protocol/Request.h"

// Asks for the basic global permissions (rights outside any room), the server-wide level under every
// more specific one. The client sends it after each login as a null request (id 0): the answer
// is taken by its type, like the change event.
class BasicGlobalPermissionsRequest : public Request {
 public:
  BasicGlobalPermissionsRequest();
  explicit BasicGlobalPermissionsRequest(int requestId);

  ArgList toArgs() const override;
  static BasicGlobalPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
