#pragma once

#include "protocol/Request.h"

// Asks for the basic permissions of every private room, the server-wide level under every
// more specific one. The client sends it after each login as a null request (id 0): the answer
// is taken by its type, like the change event.
class BasicPrivateRoomPermissionsRequest : public Request {
 public:
  BasicPrivateRoomPermissionsRequest();
  explicit BasicPrivateRoomPermissionsRequest(int requestId);

  ArgList toArgs() const override;
  static BasicPrivateRoomPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
