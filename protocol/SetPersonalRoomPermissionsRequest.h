#pragma once

#include "protocol/Request.h"

#include "model_types/RoomPermissions.h"

// Replaces the whole personal permission set of one user in one public room, the level above the
// room's specific set. The new set reaches the clients inside the membership's properties with the
// next synchronisation.
class SetPersonalRoomPermissionsRequest : public Request {
 public:
  SetPersonalRoomPermissionsRequest();
  SetPersonalRoomPermissionsRequest(int requestId, long long userId, long long roomId,
                                    const RoomPermissions& personalRoomPermissions);

  long long userId() const { return m_userId; }
  long long roomId() const { return m_roomId; }
  const RoomPermissions& personalRoomPermissions() const { return m_personalRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the request null.
  static SetPersonalRoomPermissionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  long long m_roomId = 0;
  RoomPermissions m_personalRoomPermissions;
};
