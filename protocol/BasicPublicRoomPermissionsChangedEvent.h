#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/RoomPermissions.h"

// The server's new basic permissions of every public room, after an administrator changed them.
// Its text is the set alone, for a null event too.
class BasicPublicRoomPermissionsChangedEvent : public NetworkMessage {
 public:
  BasicPublicRoomPermissionsChangedEvent();
  explicit BasicPublicRoomPermissionsChangedEvent(const RoomPermissions& basicPublicRoomPermissions);

  const RoomPermissions& basicPublicRoomPermissions() const { return m_basicPublicRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the event null.
  static BasicPublicRoomPermissionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomPermissions m_basicPublicRoomPermissions;
};
