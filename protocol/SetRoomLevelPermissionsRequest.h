#pragma once
// The message that sets a public room's own permission level; the class keeps the message's
// name from the protocol's type table, which the message registry requires.

#include "protocol/Request.h"

#include "model_types/RoomPermissions.h"

// Replaces the whole specific permission set of one public room, the level above the basic
// public-room set for everybody in that room. All Inherited removes every override. The new set
// reaches the clients inside the room record with the next synchronisation.
class SetSpecificRoomPermissionsRequest : public Request {
 public:
  SetSpecificRoomPermissionsRequest();
  SetSpecificRoomPermissionsRequest(int requestId, long long roomId, const RoomPermissions& specificRoomPermissions);

  long long roomId() const { return m_roomId; }
  const RoomPermissions& specificRoomPermissions() const { return m_specificRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the request null.
  static SetSpecificRoomPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  RoomPermissions m_specificRoomPermissions;
};
