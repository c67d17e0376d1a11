#pragma once
// A member's own settings for one room, stored and sent as one property blob.
#include <QByteArray>
#include <QString>

#include "model_types/RoomPermissions.h"

class UserToRoomRelationProperties {
 public:
  // Every flag false, every personal permission Inherited.
  UserToRoomRelationProperties() = default;
  UserToRoomRelationProperties(bool isModerator, bool isArchived, bool isPinned,
                               bool isNotificationsMuted,
                               const RoomPermissions& personalRoomPermissions);

  bool isModerator() const { return m_isModerator; }
  bool isArchived() const { return m_isArchived; }
  bool isPinned() const { return m_isPinned; }
  bool isNotificationsMuted() const { return m_isNotificationsMuted; }
  // This member's own layer of room rights; it lies over the room's specific layer, and neither
  // applies to a moderator.
  const RoomPermissions& personalRoomPermissions() const { return m_personalRoomPermissions; }

  void setModerator(bool value) { m_isModerator = value; }
  void setArchived(bool value) { m_isArchived = value; }
  void setPinned(bool value) { m_isPinned = value; }
  void setNotificationsMuted(bool value) { m_isNotificationsMuted = value; }
  void setPersonalRoomPermissions(const RoomPermissions& value) { m_personalRoomPermissions = value; }

  // Every key, default values included.
  QByteArray toByteArray() const;
  // Unreadable bytes give the defaults; a missing or mistyped key gives that field's default.
  static UserToRoomRelationProperties fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const UserToRoomRelationProperties& other) const;
  bool operator!=(const UserToRoomRelationProperties& other) const { return !(*this == other); }

 private:
  bool m_isModerator = false;
  bool m_isArchived = false;
  bool m_isPinned = false;
  bool m_isNotificationsMuted = false;
  RoomPermissions m_personalRoomPermissions;
};
