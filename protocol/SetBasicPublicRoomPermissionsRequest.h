#pragma once

#include "protocol/Request.h"

#include "model_types/RoomPermissions.h"

// Replaces the whole basic set of permissions of every public room (an administrator's edit);
// every client learns the new set from BasicPublicRoomPermissionsChangedEvent.
class SetBasicPublicRoomPermissionsRequest : public Request {
 public:
  SetBasicPublicRoomPermissionsRequest();
  SetBasicPublicRoomPermissionsRequest(int requestId, const RoomPermissions& basicPublicRoomPermissions);

  const RoomPermissions& basicPublicRoomPermissions() const { return m_basicPublicRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the request null.
  static SetBasicPublicRoomPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomPermissions m_basicPublicRoomPermissions;
};
