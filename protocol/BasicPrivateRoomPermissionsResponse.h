#pragma once

#include "protocol/Response.h"

#include "model_types/RoomPermissions.h"

// The server's basic permissions of every private room. Carries no error element: the request
// id is followed directly by the set.
class BasicPrivateRoomPermissionsResponse : public Response {
 public:
  BasicPrivateRoomPermissionsResponse();
  BasicPrivateRoomPermissionsResponse(int requestId, const RoomPermissions& basicPrivateRoomPermissions);

  const RoomPermissions& basicPrivateRoomPermissions() const { return m_basicPrivateRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the response null.
  static BasicPrivateRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomPermissions m_basicPrivateRoomPermissions;
};
