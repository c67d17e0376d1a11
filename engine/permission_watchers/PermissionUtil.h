#pragma once
// Folds the layers of rights the server keeps (the basic sets for everybody, a user's personal
// global set, a room's specific set and a member's personal set) into the final rights of one
// user, every key Granted or Denied.
#include <QtGlobal>

class Engine;
class GlobalPermissions;
class RoomPermissions;

class PermissionUtil {
 public:
  PermissionUtil() = delete;

  // All denied for an unknown user. The administrator flag plays no part: watchers test it.
  static GlobalPermissions finalPersonalGlobalPermissions(qint64 userId, Engine* engine);
  // All denied without the membership, the user or the room; all granted for an active
  // administrator who is a member.
  static RoomPermissions finalPersonalRoomPermissions(qint64 userId, qint64 roomId, Engine* engine);

  // Inherited becomes Denied, and rights that make no sense without another one follow it.
  static GlobalPermissions consistentForPermissionWatchers(const GlobalPermissions& permissions);
  static RoomPermissions consistentForPermissionWatchers(const RoomPermissions& permissions);
};
