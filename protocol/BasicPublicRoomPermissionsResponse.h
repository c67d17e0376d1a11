#pragma once

#include "protocol/Response.h"

#include "model_types/RoomPermissions.h"

// The server's basic permissions of every public room. Carries no error element: the request
// id is followed directly by the set.
class BasicPublicRoomPermissionsResponse : public Response {
 public:
  BasicPublicRoomPermissionsResponse();
  BasicPublicRoomPermissionsResponse(int requestId, const RoomPermissions& basicPublicRoomPermissions);

  const RoomPermissions& basicPublicRoomPermissions() const { return m_basicPublicRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the response null.
  static BasicPublicRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomPermissions m_basicPublicRoomPermissions;
};
