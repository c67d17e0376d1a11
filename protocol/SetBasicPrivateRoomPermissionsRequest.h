#pragma once

#include "protocol/Request.h"

#include "model_types/RoomPermissions.h"

// Replaces the whole basic set of permissions of every private room (an administrator's edit);
// every client learns the new set from BasicPrivateRoomPermissionsChangedEvent.
class SetBasicPrivateRoomPermissionsRequest : public Request {
 public:
  SetBasicPrivateRoomPermissionsRequest();
  SetBasicPrivateRoomPermissionsRequest(int requestId, const RoomPermissions& basicPrivateRoomPermissions);

  const RoomPermissions& basicPrivateRoomPermissions() const { return m_basicPrivateRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the request null.
  static SetBasicPrivateRoomPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomPermissions m_basicPrivateRoomPermissions;
};
