// The rules of the user administration watchers.
#include <QString>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "engine/permission_watchers/CanRenewWebApiAccessTokenPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/ForceUserToChangeItsPasswordPermissionWatcher.h"
#include "engine/permission_watchers/PermissionUtil.h"
#include "engine/permission_watchers/SetUserAdminRolePermissionWatcher.h"
#include "engine/permission_watchers/SetUserPasswordPermissionWatcher.h"
#include "engine/permission_watchers/SetUserStatusPermissionWatcher.h"
#include "engine/permission_watchers/UpdateUserProfilePermissionWatcher.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/User.h"
#include "engine/permission_watchers/impl/WatcherLookups.h"

using engine_permission_watchers_impl::findUser;
using engine_permission_watchers_impl::grantedIf;

namespace {

GlobalPermissions globalPermissionsOf(qint64 userId, Engine* engine) {
  return PermissionUtil::finalPersonalGlobalPermissions(userId, engine);
}

}  // namespace

// --- AdminActionPermissionWatcher

AdminActionPermissionWatcher::AdminActionPermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent) {
  refresh();
}

PermissionWatcher* AdminActionPermissionWatcher::clone(QObject* parent) const {
  return new AdminActionPermissionWatcher(requesterUserId(), engine(), parent);
}

Permission AdminActionPermissionWatcher::determinePermission() const {
  return isActiveAdmin() ? Permission::granted() : Permission::denied(QStringLiteral("Admin rights required"));
}

// --- CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher

CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(
    qint64 requesterUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent) {
  refresh();
}

PermissionWatcher* CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::clone(QObject* parent) const {
  return new CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(requesterUserId(), engine(), parent);
}

Permission CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher::determinePermission() const {
  if (isActiveAdmin()) return Permission::granted();
  return grantedIf(globalPermissionsOf(requesterUserId(), engine()).canSeeOtherUsersPropertiesPersonalDetails());
}

// --- CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher

CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher::CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher(
    qint64 requesterUserId, qint64 targetUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_targetUserId(targetUserId) {
  refresh();
}

PermissionWatcher* CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher::clone(QObject* parent) const {
  return new CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher(requesterUserId(), m_targetUserId, engine(),
                                                                       parent);
}

Permission CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher::determinePermission() const {
  if (m_targetUserId == requesterUserId() || isActiveAdmin()) return Permission::granted();
  return grantedIf(globalPermissionsOf(requesterUserId(), engine()).canSeeOtherUsersPropertiesPersonalDetails());
}

// --- CanRenewWebApiAccessTokenPermissionWatcher

CanRenewWebApiAccessTokenPermissionWatcher::CanRenewWebApiAccessTokenPermissionWatcher(qint64 targetUserId,
                                                                                       qint64 requesterUserId,
                                                                                       Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_targetUserId(targetUserId) {
  refresh();
}

PermissionWatcher* CanRenewWebApiAccessTokenPermissionWatcher::clone(QObject* parent) const {
  return new CanRenewWebApiAccessTokenPermissionWatcher(m_targetUserId, requesterUserId(), engine(), parent);
}

Permission CanRenewWebApiAccessTokenPermissionWatcher::determinePermission() const {
  if (isActiveAdmin()) return Permission::granted();
  if (m_targetUserId == requesterUserId())
    return grantedIf(globalPermissionsOf(requesterUserId(), engine()).canRenewWebApiAccessToken());
  return Permission::denied();
}

// --- ForceUserToChangeItsPasswordPermissionWatcher

ForceUserToChangeItsPasswordPermissionWatcher::ForceUserToChangeItsPasswordPermissionWatcher(qint64 targetUserId,
                                                                                             qint64 requesterUserId,
                                                                                             Engine* engine,
                                                                                             QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_targetUserId(targetUserId) {
  refresh();
}

PermissionWatcher* ForceUserToChangeItsPasswordPermissionWatcher::clone(QObject* parent) const {
  return new ForceUserToChangeItsPasswordPermissionWatcher(m_targetUserId, requesterUserId(), engine(), parent);
}

Permission ForceUserToChangeItsPasswordPermissionWatcher::determinePermission() const {
  if (isActiveAdmin() && m_targetUserId != requesterUserId()) return Permission::granted();
  return Permission::denied();
}

// --- SetUserAdminRolePermissionWatcher

SetUserAdminRolePermissionWatcher::SetUserAdminRolePermissionWatcher(qint64 targetUserId, qint64 requesterUserId,
                                                                     bool isAdmin, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_targetUserId(targetUserId), m_isAdmin(isAdmin) {
  refresh();
}

PermissionWatcher* SetUserAdminRolePermissionWatcher::clone(QObject* parent) const {
  return new SetUserAdminRolePermissionWatcher(m_targetUserId, requesterUserId(), m_isAdmin, engine(), parent);
}

Permission SetUserAdminRolePermissionWatcher::determinePermission() const {
  if (!isActiveAdmin()) return Permission::denied();
  if (m_targetUserId == requesterUserId())
    return Permission::denied(QStringLiteral("You can't enable or disable the admin role for yourself."));
  const User target = findUser(engine(), m_targetUserId);
  if (target.isNull()) return Permission::denied(EngineError::msgUserNotFoundByUserId(m_targetUserId));
  if (target.isAdmin() == m_isAdmin) {
    return Permission::denied(QStringLiteral("The user already is ") + (m_isAdmin ? QString() : QStringLiteral("not")) +
                              QStringLiteral(" admin"));
  }
  return Permission::granted();
}

// --- SetUserPasswordPermissionWatcher

SetUserPasswordPermissionWatcher::SetUserPasswordPermissionWatcher(qint64 targetUserId, qint64 requesterUserId,
                                                                   Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_targetUserId(targetUserId) {
  refresh();
}

PermissionWatcher* SetUserPasswordPermissionWatcher::clone(QObject* parent) const {
  return new SetUserPasswordPermissionWatcher(m_targetUserId, requesterUserId(), engine(), parent);
}

Permission SetUserPasswordPermissionWatcher::determinePermission() const {
  if (isActiveAdmin()) return Permission::granted();
  if (m_targetUserId != requesterUserId()) return Permission::denied();
  const User target = findUser(engine(), m_targetUserId);
  if (target.isNull()) return Permission::denied();
  // A user made to change his password must be able to, whatever his rights.
  if (target.properties().isUserForcedToChangeItsPassword()) return Permission::granted();
  return grantedIf(globalPermissionsOf(m_targetUserId, engine()).canChangePassword());
}

// --- SetUserStatusPermissionWatcher

SetUserStatusPermissionWatcher::SetUserStatusPermissionWatcher(qint64 targetUserId,
                                                               const QList<UserStatus>& allowedStatuses,
                                                               const UserStatus& newStatus, qint64 requesterUserId,
                                                               Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent),
      m_targetUserId(targetUserId),
      m_allowedStatuses(allowedStatuses),
      m_newStatus(newStatus) {
  refresh();
}

PermissionWatcher* SetUserStatusPermissionWatcher::clone(QObject* parent) const {
  return new SetUserStatusPermissionWatcher(m_targetUserId, m_allowedStatuses, m_newStatus, requesterUserId(), engine(),
                                            parent);
}

Permission SetUserStatusPermissionWatcher::determinePermission() const {
  if (!isActiveAdmin()) return Permission::denied();
  if (m_targetUserId == requesterUserId())
    return Permission::denied(QStringLiteral("You can't set user status for yourself."));
  const User target = findUser(engine(), m_targetUserId);
  if (target.isNull()) return Permission::denied(EngineError::msgUserNotFoundByUserId(m_targetUserId));
  if (!m_allowedStatuses.contains(target.status()))
    return Permission::denied(QStringLiteral("Wrong current UserStatus: ") + target.status().name());
  if (target.status().isTransitionAllowed(m_newStatus.value())) return Permission::granted();
  return Permission::denied(QStringLiteral("Wrong user status transition for user ") + target.displayName() +
                            QStringLiteral(": from ") + target.status().name() + QStringLiteral(" to ") +
                            m_newStatus.name());
}

// --- UpdateUserProfilePermissionWatcher

UpdateUserProfilePermissionWatcher::UpdateUserProfilePermissionWatcher(qint64 targetUserId, qint64 requesterUserId,
                                                                       Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_targetUserId(targetUserId) {
  refresh();
}

PermissionWatcher* UpdateUserProfilePermissionWatcher::clone(QObject* parent) const {
  return new UpdateUserProfilePermissionWatcher(m_targetUserId, requesterUserId(), engine(), parent);
}

Permission UpdateUserProfilePermissionWatcher::determinePermission() const {
  const User target = findUser(engine(), m_targetUserId);
  if (target.isNull()) return Permission::denied(EngineError::msgUserNotFoundByUserId(m_targetUserId));
  if (target.status() == UserStatus::DeletionInProgress)
    return Permission::denied(QStringLiteral("User deletion is in progress."));
  if (m_targetUserId == requesterUserId() || isActiveAdmin()) return Permission::granted();
  return Permission::denied();
}
