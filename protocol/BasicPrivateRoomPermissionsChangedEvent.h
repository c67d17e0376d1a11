#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/RoomPermissions.h"

// The server's new basic permissions of every private room, after an administrator changed them.
// Its text is the set alone, for a null event too.
class BasicPrivateRoomPermissionsChangedEvent : public NetworkMessage {
 public:
  BasicPrivateRoomPermissionsChangedEvent();
  explicit BasicPrivateRoomPermissionsChangedEvent(const RoomPermissions& basicPrivateRoomPermissions);

  const RoomPermissions& basicPrivateRoomPermissions() const { return m_basicPrivateRoomPermissions; }

  ArgList toArgs() const override;
  // A set that its reader refuses makes the event null.
  static BasicPrivateRoomPermissionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomPermissions m_basicPrivateRoomPermissions;
};
