#pragma once
// The room-wide settings of a room, stored and sent as one property blob.
#include <QByteArray>
#include <QString>

#include "model_types/RoomPermissions.h"

class RoomProperties {
 public:
  // Every permission Inherited; members may remove themselves, nothing else is allowed.
  RoomProperties() = default;
  RoomProperties(const RoomPermissions& specificRoomPermissions, bool autoAddNewUsersToThisRoom,
                 bool canUserSelfAddToThisRoom, bool canUserSelfRemoveFromThisRoom);

  // The room's own layer of room rights; for a public room it lies over the server-wide basic
  // rights of public rooms.
  const RoomPermissions& specificRoomPermissions() const { return m_specificRoomPermissions; }
  bool autoAddNewUsersToThisRoom() const { return m_autoAddNewUsersToThisRoom; }
  bool canUserSelfAddToThisRoom() const { return m_canUserSelfAddToThisRoom; }
  bool canUserSelfRemoveFromThisRoom() const { return m_canUserSelfRemoveFromThisRoom; }

  void setSpecificRoomPermissions(const RoomPermissions& value) { m_specificRoomPermissions = value; }
  void setAutoAddNewUsersToThisRoom(bool value) { m_autoAddNewUsersToThisRoom = value; }
  void setCanUserSelfAddToThisRoom(bool value) { m_canUserSelfAddToThisRoom = value; }
  void setCanUserSelfRemoveFromThisRoom(bool value) { m_canUserSelfRemoveFromThisRoom = value; }

  // Every key, default values included.
  QByteArray toByteArray() const;
  // Unreadable bytes give the defaults; a missing or mistyped key gives that field's default.
  static RoomProperties fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const RoomProperties& other) const;
  bool operator!=(const RoomProperties& other) const { return !(*this == other); }

 private:
  RoomPermissions m_specificRoomPermissions;
  bool m_autoAddNewUsersToThisRoom = false;
  bool m_canUserSelfAddToThisRoom = false;
  bool m_canUserSelfRemoveFromThisRoom = true;
};
