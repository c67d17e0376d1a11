// The rules of the room and membership watchers.
#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/permission_watchers/AddUserToPublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CanUserSelfAddToRoomPermissionWatcher.h"
#include "engine/permission_watchers/CanUserSelfRemoveFromRoomPermissionWatcher.h"
#include "engine/permission_watchers/ClonePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreatePrivateRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreatePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/DeleteRoomPermissionWatcher.h"
#include "engine/permission_watchers/ModeratePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/PermissionUtil.h"
#include "engine/permission_watchers/RemoveUserFromPublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/SetPublicRoomModeratorPermissionWatcher.h"
#include "engine/permission_watchers/SetRoomPinnedOrArchivedOrMutedPermissionWatcher.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "engine/permission_watchers/impl/WatcherLookups.h"

using engine_permission_watchers_impl::findUser;

namespace {

// A missing room comes back as a null Room, so each rule tests isNull() before it relies on the
// type or the properties.
Room findRoom(Engine* engine, qint64 roomId) { return engine->roomEngine()->findRoomByRoomId(roomId); }
UserToRoomRelation findMembership(Engine* engine, qint64 userId, qint64 roomId) {
  return engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId);
}

}  // namespace

// --- AddUserToPublicRoomPermissionWatcher

AddUserToPublicRoomPermissionWatcher::AddUserToPublicRoomPermissionWatcher(qint64 userId, qint64 roomId,
                                                                           qint64 requesterUserId, Engine* engine,
                                                                           QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_userId(userId), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* AddUserToPublicRoomPermissionWatcher::clone(QObject* parent) const {
  return new AddUserToPublicRoomPermissionWatcher(m_userId, m_roomId, requesterUserId(), engine(), parent);
}

// Requester and target play different parts: the right to act is judged for the requester, while
// existence and membership are checked for m_userId. The requester's right comes first, so one who
// has none gets a plain denial and learns nothing of the target.
Permission AddUserToPublicRoomPermissionWatcher::determinePermission() const {
  // Whoever may manage the room or join it by himself is offered the action, for himself and for
  // others alike; the server decides the request.
  const bool mayModerate =
      evaluatePermissionRule<ModeratePublicRoomPermissionWatcher>(m_roomId, requesterUserId(), engine()).isGranted();
  const bool mayAddSelf =
      evaluatePermissionRule<CanUserSelfAddToRoomPermissionWatcher>(m_roomId, requesterUserId(), engine()).isGranted();
  // One of the two is enough, and the reasons the two rules gave are dropped, since neither would
  // explain the denial alone.
  if (!mayModerate && !mayAddSelf)
    return Permission::denied();
  if (findUser(engine(), m_userId).isNull())
    return Permission::denied(QStringLiteral("User is not exists"));
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(QStringLiteral("Room is not exists"));
  if (room.roomType() == RoomType::Public) {
    // The target's membership, not the requester's: a moderator is of course in the room already,
    // and that must not stop him from adding someone else.
    if (!findMembership(engine(), m_userId, m_roomId).isNull())
      return Permission::denied(QStringLiteral("User is already in Room"));
    return Permission::granted();
  }
  return Permission::denied(QStringLiteral("RoomType is not Public"));
}

// --- CanUserSelfAddToRoomPermissionWatcher

CanUserSelfAddToRoomPermissionWatcher::CanUserSelfAddToRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                             Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* CanUserSelfAddToRoomPermissionWatcher::clone(QObject* parent) const {
  return new CanUserSelfAddToRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Joining does not ask for a membership, as the requester normally has none yet. The type is
// tested before the administrator's right, so not even he can add himself to a private room.
Permission CanUserSelfAddToRoomPermissionWatcher::determinePermission() const {
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(EngineError::msgRoomNotFoundByRoomId(m_roomId));
  if (room.roomType() != RoomType::Public)
    return Permission::denied(QStringLiteral("Only RoomType::Public is allowed"));
  if (isActiveAdmin())
    return Permission::granted();
  return room.properties().canUserSelfAddToThisRoom() ? Permission::granted() : Permission::denied();
}

// --- CanUserSelfRemoveFromRoomPermissionWatcher

CanUserSelfRemoveFromRoomPermissionWatcher::CanUserSelfRemoveFromRoomPermissionWatcher(qint64 roomId,
                                                                                       qint64 requesterUserId,
                                                                                       Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* CanUserSelfRemoveFromRoomPermissionWatcher::clone(QObject* parent) const {
  return new CanUserSelfRemoveFromRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Moderators and active administrators may leave whatever the room's setting says; for the rest
// canUserSelfRemoveFromThisRoom() decides. That the last moderator must stay is not checked here
// but in the rule for removing a user, which calls on this one.
Permission CanUserSelfRemoveFromRoomPermissionWatcher::determinePermission() const {
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(EngineError::msgRoomNotFoundByRoomId(m_roomId));
  if (room.roomType() != RoomType::Public)
    return Permission::denied(QStringLiteral("Only RoomType::Public is allowed"));
  // isRoomModerator() logs a critical message when the requester has no membership, so this rule
  // is meant for members; the removal rule makes sure of the membership before it asks.
  if (isRoomModerator(m_roomId) || isActiveAdmin())
    return Permission::granted();
  return room.properties().canUserSelfRemoveFromThisRoom() ? Permission::granted() : Permission::denied();
}

// --- CreatePublicRoomPermissionWatcher

CreatePublicRoomPermissionWatcher::CreatePublicRoomPermissionWatcher(qint64 requesterUserId, Engine* engine,
                                                                     QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent) {
  refresh();
}

PermissionWatcher* CreatePublicRoomPermissionWatcher::clone(QObject* parent) const {
  return new CreatePublicRoomPermissionWatcher(requesterUserId(), engine(), parent);
}

// The status is tested before the administrator's exemption, so an administrator whose account is
// not active is denied like anyone else. ClonePublicRoomPermissionWatcher ends in this rule too,
// so a change here also changes who may clone.
Permission CreatePublicRoomPermissionWatcher::determinePermission() const {
  const User user = findUser(engine(), requesterUserId());
  if (user.isNull())
    return Permission::denied(EngineError::msgUserNotFoundByUserId(requesterUserId()));
  if (user.status() != UserStatus::Active)
    return Permission::denied(QStringLiteral("User status must be active."));
  // The exemption has to stand here because finalPersonalGlobalPermissions() makes none for
  // administrators.
  if (!user.isAdmin() &&
      PermissionUtil::finalPersonalGlobalPermissions(requesterUserId(), engine()).canCreatePublicRoom() !=
          PermissionState::Granted) {
    return Permission::denied(QStringLiteral("Denied by permission settings."));
  }
  return Permission::granted();
}

// --- ClonePublicRoomPermissionWatcher

ClonePublicRoomPermissionWatcher::ClonePublicRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                   Engine* engine, QObject* parent)
    : CreatePublicRoomPermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  // The base constructor has already evaluated once, but with the plain rule for creating a room,
  // as this class did not exist yet. Without this second refresh the watcher would keep that
  // answer and ignore m_roomId until an event came.
  refresh();
}

PermissionWatcher* ClonePublicRoomPermissionWatcher::clone(QObject* parent) const {
  return new ClonePublicRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Adds to the right to create a public room that the source must be Public and the requester a
// member of it. Administrators are not exempt from the membership.
Permission ClonePublicRoomPermissionWatcher::determinePermission() const {
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(EngineError::msgRoomNotFoundByRoomId(m_roomId));
  if (room.roomType() == RoomType::Public) {
    if (findMembership(engine(), requesterUserId(), m_roomId).isNull())
      return Permission::denied(EngineError::msgUserToRoomRelationNotFound(requesterUserId(), m_roomId));
    // The qualified name calls the base rule directly; an unqualified call would be virtual and
    // come back to this method without end.
    return CreatePublicRoomPermissionWatcher::determinePermission();
  }
  return Permission::denied(QStringLiteral("Only Public room can be cloned"));
}

// --- CreatePrivateRoomPermissionWatcher

CreatePrivateRoomPermissionWatcher::CreatePrivateRoomPermissionWatcher(qint64 userId, qint64 requesterUserId,
                                                                       Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_userId(userId) {
  refresh();
}

PermissionWatcher* CreatePrivateRoomPermissionWatcher::clone(QObject* parent) const {
  return new CreatePrivateRoomPermissionWatcher(m_userId, requesterUserId(), engine(), parent);
}

// The checks go from the cheapest and most general to the lookup of a room: not with oneself,
// requester known and active, then administrator or permission setting. Only a requester who
// passes by the setting gets as far as the question whether the room exists.
Permission CreatePrivateRoomPermissionWatcher::determinePermission() const {
  if (m_userId == requesterUserId())
    return Permission::denied(QStringLiteral("Private chat with yourself"));
  const User user = findUser(engine(), requesterUserId());
  if (user.isNull())
    return Permission::denied(EngineError::msgUserNotFoundByUserId(requesterUserId()));
  if (user.status() != UserStatus::Active)
    return Permission::denied(QStringLiteral("UserStatus must be active."));
  if (user.isAdmin())
    return Permission::granted();
  if (PermissionUtil::finalPersonalGlobalPermissions(requesterUserId(), engine()).canCreatePrivateRoom() ==
      PermissionState::Granted) {
    // With -1 there is no second user to look up a room for, so the setting alone decides.
    if (m_userId == -1)
      return Permission::granted();
    // The private room of two users is unique: an existing one is opened, not created.
    const bool exists = !engine()->roomEngine()->findPrivateRoomByUserIds(requesterUserId(), m_userId).isNull();
    return exists ? Permission::denied() : Permission::granted();
  }
  return Permission::denied();
}

// Matches the two paths of the rule. With m_userId -1 it reads no more than the requester and the
// server's basic sets, so events about rooms, memberships and messages need not wake it. With
// another id it looks up a private room and must hear of rooms too, so the base class's answer
// applies.
PermissionWatcher::DataKinds CreatePrivateRoomPermissionWatcher::dataRead() const {
  return m_userId == -1 ? UserData | ServerPropertyData : PermissionWatcher::dataRead();
}

// --- DeleteRoomPermissionWatcher

DeleteRoomPermissionWatcher::DeleteRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                         QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* DeleteRoomPermissionWatcher::clone(QObject* parent) const {
  return new DeleteRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Who may delete depends on the type: either member of a Private room, but only a moderator of a
// Public one. An active administrator may delete both.
Permission DeleteRoomPermissionWatcher::determinePermission() const {
  const User user = findUser(engine(), requesterUserId());
  if (user.isNull())
    return Permission::denied(EngineError::msgUserNotFoundByUserId(requesterUserId()));
  if (user.status() != UserStatus::Active)
    return Permission::denied(QStringLiteral("UserStatus must be active."));
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(EngineError::msgRoomNotFoundByRoomId(m_roomId));
  // Stands before the membership test on purpose: an active administrator may delete a room he is
  // not in, while the rule for moderating a public room requires him to be a member.
  if (isActiveAdmin(user))
    return Permission::granted();
  const UserToRoomRelation membership = findMembership(engine(), requesterUserId(), m_roomId);
  if (membership.isNull())
    return Permission::denied(EngineError::msgUserToRoomRelationNotFound(requesterUserId(), m_roomId));
  switch (room.roomType().value()) {
    case RoomType::Private:
      return Permission::granted();
    case RoomType::Public:
      return membership.properties().isModerator() ? Permission::granted() : Permission::denied();
  }
  // Reached when the type is neither of the two cases. The switch has no default, so a new room
  // type is denied, with its name in the reason, until it gets a case of its own.
  return Permission::denied(QStringLiteral("Unhandled RoomType:") + room.roomType().name());
}

// --- ModeratePublicRoomPermissionWatcher

ModeratePublicRoomPermissionWatcher::ModeratePublicRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                         Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* ModeratePublicRoomPermissionWatcher::clone(QObject* parent) const {
  return new ModeratePublicRoomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// The shared test for managing a public room; the rules for adding and removing users build on it.
// Being an administrator replaces the moderator's flag but not the membership: an active
// administrator outside the room is denied at the membership test.
Permission ModeratePublicRoomPermissionWatcher::determinePermission() const {
  const User user = findUser(engine(), requesterUserId());
  if (user.isNull())
    return Permission::denied(EngineError::msgUserNotFoundByUserId(requesterUserId()));
  if (user.status() != UserStatus::Active)
    return Permission::denied(QStringLiteral("UserStatus must be active."));
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(EngineError::msgRoomNotFoundByRoomId(m_roomId));
  const UserToRoomRelation membership = findMembership(engine(), requesterUserId(), m_roomId);
  if (membership.isNull())
    return Permission::denied(EngineError::msgUserToRoomRelationNotFound(requesterUserId(), m_roomId));
  if (room.roomType() != RoomType::Public)
    return Permission::denied(QStringLiteral("The meeting room type expected."));
  if (membership.properties().isModerator() || isActiveAdmin(user))
    return Permission::granted();
  return Permission::denied(QStringLiteral("Moderator or admin rights required"));
}

// --- RemoveUserFromPublicRoomPermissionWatcher

RemoveUserFromPublicRoomPermissionWatcher::RemoveUserFromPublicRoomPermissionWatcher(qint64 userId, qint64 roomId,
                                                                                     qint64 requesterUserId,
                                                                                     Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_userId(userId), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* RemoveUserFromPublicRoomPermissionWatcher::clone(QObject* parent) const {
  return new RemoveUserFromPublicRoomPermissionWatcher(m_userId, m_roomId, requesterUserId(), engine(), parent);
}

// Two paths meet here. Removing someone else takes the right to moderate; removing oneself takes
// the room's leave to go, asked at the end. The membership and the last moderator are checked for
// both, so not even a moderator or administrator can get round these.
Permission RemoveUserFromPublicRoomPermissionWatcher::determinePermission() const {
  const bool removesHimself = m_userId == requesterUserId();
  if (!removesHimself &&
      evaluatePermissionRule<ModeratePublicRoomPermissionWatcher>(m_roomId, requesterUserId(), engine()).isDenied()) {
    return Permission::denied();
  }
  const UserToRoomRelation membership = findMembership(engine(), m_userId, m_roomId);
  if (membership.isNull())
    return Permission::denied(EngineError::msgUserToRoomRelationNotFound(m_userId, m_roomId));
  // Counts the moderators before the removal, the target included. With moderators {5}, removing 5
  // finds a size of 1 and is denied; with {5, 8} the size is 2, and 8 remains. A target who is no
  // moderator skips the count.
  if (membership.properties().isModerator() &&
      engine()->userToRoomRelationEngine()->moderatorUserIdsByRoomId(m_roomId).size() < 2) {
    return Permission::denied(QStringLiteral("Removing last Moderator from Public Room is forbidden"));
  }
  // Asked after the membership has been found, so that isRoomModerator() within that rule has a
  // membership to read. The rule also tests that the room is Public, which this path has not done
  // yet.
  if (removesHimself &&
      evaluatePermissionRule<CanUserSelfRemoveFromRoomPermissionWatcher>(m_roomId, requesterUserId(), engine())
          .isDenied()) {
    return Permission::denied();
  }
  return Permission::granted();
}

// --- SetPublicRoomModeratorPermissionWatcher

SetPublicRoomModeratorPermissionWatcher::SetPublicRoomModeratorPermissionWatcher(qint64 roomId, qint64 targetUserId,
                                                                                 bool isModerator,
                                                                                 qint64 requesterUserId,
                                                                                 Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent),
      m_roomId(roomId),
      m_targetUserId(targetUserId),
      m_isModerator(isModerator) {
  refresh();
}

PermissionWatcher* SetPublicRoomModeratorPermissionWatcher::clone(QObject* parent) const {
  return new SetPublicRoomModeratorPermissionWatcher(m_roomId, m_targetUserId, m_isModerator, requesterUserId(),
                                                     engine(), parent);
}

// Grants only a real change: the target must be a member whose flag differs from m_isModerator.
// After a successful change the same watcher therefore turns to denied, as the target already has
// the wanted state. The requester needs a membership even as an administrator.
Permission SetPublicRoomModeratorPermissionWatcher::determinePermission() const {
  const UserToRoomRelation membership = findMembership(engine(), requesterUserId(), m_roomId);
  if (membership.isNull())
    return Permission::denied(EngineError::msgUserToRoomRelationNotFound(requesterUserId(), m_roomId));
  if (!isActiveAdmin() && !membership.properties().isModerator())
    return Permission::denied(QStringLiteral("Room moderator or Admin privilege required"));
  const Room room = findRoom(engine(), m_roomId);
  if (room.isNull())
    return Permission::denied(EngineError::msgRoomNotFoundByRoomId(m_roomId));
  if (room.roomType() == RoomType::Private)
    return Permission::denied(QStringLiteral("Cannot set moderator for private room."));
  const UserToRoomRelation target = findMembership(engine(), m_targetUserId, m_roomId);
  if (target.isNull())
    return Permission::denied(EngineError::msgUserToRoomRelationNotFound(m_targetUserId, m_roomId));
  const bool targetIsModerator = target.properties().isModerator();
  if (targetIsModerator && m_isModerator)
    return Permission::denied(QStringLiteral("The target user is already moderator"));
  if (!targetIsModerator && !m_isModerator)
    return Permission::denied(QStringLiteral("The target user is already not moderator"));
  // Only taking the flag away can leave the room without a moderator. With moderators {5} and
  // target 5 nothing remains and it is denied; with {5, 8} there is still 8 and it is granted. The
  // requester may be the target himself.
  if (!m_isModerator) {
    FlatSet<qint64> others = engine()->userToRoomRelationEngine()->moderatorUserIdsByRoomId(m_roomId);
    others.remove(m_targetUserId);
    if (others.isEmpty())
      return Permission::denied(QStringLiteral("Cannot disable the last moderator in this room."));
  }
  return Permission::granted();
}

// --- SetRoomPinnedOrArchivedOrMutedPermissionWatcher

SetRoomPinnedOrArchivedOrMutedPermissionWatcher::SetRoomPinnedOrArchivedOrMutedPermissionWatcher(
    qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* SetRoomPinnedOrArchivedOrMutedPermissionWatcher::clone(QObject* parent) const {
  return new SetRoomPinnedOrArchivedOrMutedPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Asks only for an existing room and a membership, whatever the room's type or the member's
// rights. Both denials are logged as critical, so the watcher is meant for rooms the requester
// belongs to.
Permission SetRoomPinnedOrArchivedOrMutedPermissionWatcher::determinePermission() const {
  if (findRoom(engine(), m_roomId).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(m_roomId);
    return Permission::denied();
  }
  if (findMembership(engine(), requesterUserId(), m_roomId).isNull()) {
    qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(requesterUserId(), m_roomId);
    return Permission::denied();
  }
  return Permission::granted();
}

// Takes the place of the base filter, so dataRead() and readsMembership() have no effect on this
// watcher. The type must be tested first, since the cast below holds for that one event alone.
void SetRoomPinnedOrArchivedOrMutedPermissionWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  // Only a change of a membership of this room can change the answer in the view that holds it.
  if (engineEvent.type() != EngineEventType::UserToRoomRelationUpdated)
    return;
  // Goes by the room and not by the user: an update of another member's membership also causes an
  // evaluation, which announces nothing if the answer stays the same.
  if (static_cast<const UserToRoomRelationUpdatedEngineEvent&>(engineEvent).roomId() == m_roomId)
    refreshOnNextTurn();
}
