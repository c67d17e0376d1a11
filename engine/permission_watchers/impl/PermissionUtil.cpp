/*
 * Works out the rights a user really has, globally or in one room, from the server's basic sets,
 * the room's restrictions and the personal settings. Whatever the source, a computed set then
 * passes through consistentForPermissionWatchers(), which leaves no right Inherited and no
 * dependent right standing without the one it needs. The exceptions are the two fixed answers: all
 * denied when a record is missing, all granted for an active administrator in a room he belongs
 * to.
 */
#include "engine/permission_watchers/PermissionUtil.h"

#include <QList>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/GlobalPermissionsChain.h"
#include "model_types/Room.h"
#include "model_types/RoomPermissions.h"
#include "model_types/RoomPermissionsChain.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"

namespace {

// A right and the rights that depend on it: when it is denied, so are they.
struct RoomDependency {
  RoomPermissionKey::Value key;
  QList<RoomPermissionKey::Value> dependents;
};

// Applied in this order: the second and fourth rows take up what the first and third denied.
const QList<RoomDependency>& roomDependencies() {
  using K = RoomPermissionKey;
  static const QList<RoomDependency> dependencies{
      {K::CanSendTextMessagesInMainThread,
       {K::CanEditOrDeleteOwnTextMessagesInMainThread, K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread,
        K::CanSendFilesIntoRoomInMainThread, K::CanCreateIssues, K::CanCreateMeetings}},
      {K::CanEditOrDeleteOwnTextMessagesInMainThread, {K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread}},
      {K::CanSendTextMessagesInDiscussion,
       {K::CanEditOrDeleteOwnTextMessagesInDiscussion, K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion,
        K::CanSendFilesIntoRoomInDiscussion}},
      {K::CanEditOrDeleteOwnTextMessagesInDiscussion, {K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion}},
      {K::CanUseIntercom,
       {K::CanIntercomListen, K::CanIntercomTalk, K::CanIntercomWatchVideo, K::CanIntercomStreamVideo,
        K::CanRecordMeetings}},
  };
  return dependencies;
}

}  // namespace

// There is no shortcut for administrators and no look at the user's status here; rules that care
// about either test it themselves.
GlobalPermissions PermissionUtil::finalPersonalGlobalPermissions(qint64 userId, Engine* engine) {
  const User user = engine->userEngine()->findUserByUserId(userId);
  if (user.isNull())
    return GlobalPermissions::allDenied();
  GlobalPermissionsChain chain;
  chain.append(engine->serverPropertyEngine()->basicGlobalPermissions());
  chain.append(user.properties().personalGlobalPermissions());
  return consistentForPermissionWatchers(chain.derivative());
}

RoomPermissions PermissionUtil::finalPersonalRoomPermissions(qint64 userId, qint64 roomId, Engine* engine) {
  // The three lookups come before the administrator's shortcut, so even he has no rights in a room
  // he is not a member of.
  const UserToRoomRelation relation =
      engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId);
  if (relation.isNull())
    return RoomPermissions::allDenied();
  const User user = engine->userEngine()->findUserByUserId(userId);
  if (user.isNull())
    return RoomPermissions::allDenied();
  const Room room = engine->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull())
    return RoomPermissions::allDenied();
  if (user.isAdmin() && user.status() == UserStatus::Active)
    return RoomPermissions::allGranted();
  if (room.roomType() == RoomType::Public) {
    RoomPermissionsChain chain;
    chain.append(engine->serverPropertyEngine()->basicPublicRoomPermissions(), false);
    // A moderator stands above the room's own restrictions and the member's personal ones.
    if (!relation.properties().isModerator()) {
      chain.append(room.properties().specificRoomPermissions(), true);
      chain.append(relation.properties().personalRoomPermissions(), false);
    }
    return consistentForPermissionWatchers(chain.derivative());
  }
  // In a private room neither the room's own set nor the member's personal one is read; both
  // members go by the server's basic private set.
  return consistentForPermissionWatchers(engine->serverPropertyEngine()->basicPrivateRoomPermissions());
}

GlobalPermissions PermissionUtil::consistentForPermissionWatchers(const GlobalPermissions& permissions) {
  GlobalPermissions result = permissions;
  for (const GlobalPermissionKey& key : GlobalPermissions::keys()) {
    if (result.state(key) == PermissionState::Inherited)
      result.setState(key, PermissionState::Denied);
  }
  // A token renewal is a change of credentials too.
  if (result.canChangePassword() == PermissionState::Denied)
    result.setState(GlobalPermissionKey::CanRenewWebApiAccessToken, PermissionState::Denied);
  return result;
}

RoomPermissions PermissionUtil::consistentForPermissionWatchers(const RoomPermissions& permissions) {
  RoomPermissions result = permissions;
  // Must run before the dependencies: they look for Denied, and a main right still Inherited would
  // leave its dependents granted.
  for (const RoomPermissionKey& key : RoomPermissions::keys()) {
    if (result.state(key) == PermissionState::Inherited)
      result.setState(key, PermissionState::Denied);
  }
  // For example, with CanSendTextMessagesInMainThread denied, the first row also denies creating
  // issues and meetings, even where these were granted. The table only takes rights away, never
  // grants them.
  for (const RoomDependency& dependency : roomDependencies()) {
    if (result.state(dependency.key) != PermissionState::Denied)
      continue;
    for (RoomPermissionKey::Value dependent : dependency.dependents)
      result.setState(dependent, PermissionState::Denied);
  }
  return result;
}
