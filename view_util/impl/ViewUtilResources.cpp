/*
 * Loads the SVG icons of this library once and picks among them by presence, account status or
 * network state. The single instance is built at the first call of global, and the lookups return
 * references into it, so they stay valid until static objects are destroyed at exit. Each lookup
 * is a switch without a default: a value that matches no case is logged and gets an undefined
 * icon, so callers always receive a reference to an icon.
 */
#include "view_util/ViewUtilResources.h"

#include <QDebug>

#include "core/prime/Resources.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserStatus.h"
#include "network/NetworkState.h"

QUELDA_RESOURCES(view_util);

namespace {

SvgIcon loadViewUtilIcon(const QString& folder, const QString& fileName) {
  SvgIcon icon;
  icon.load(QStringLiteral(":/view_util/") + folder + fileName);
  return icon;
}

}  // namespace

const ViewUtilResources& ViewUtilResources::global() {
  // The language guarantees that a local static is initialised once, even if several threads make
  // the first call together.
  static const ViewUtilResources instance;
  return instance;
}

ViewUtilResources::ViewUtilResources() {
  // Has to come before the first load, since the icons are read from paths under ":/view_util/".
  ensure_view_util_resources();
  const QString tags;
  // Each folder name brings its own trailing slash, because loadViewUtilIcon joins the parts as
  // they are: this one with "away.svg" gives ":/view_util/presence-status-icon/away.svg".
  const QString presence = QStringLiteral("presence-status-icon/");
  const QString user = QStringLiteral("user-status-icon/");
  const QString network = QStringLiteral("network-state-icon/");
  adminTagIcon = loadViewUtilIcon(tags, QStringLiteral("admin-tag.svg"));
  roomModeratorTagIcon = loadViewUtilIcon(tags, QStringLiteral("room-moderator-tag.svg"));
  m_presenceUndefinedIcon = loadViewUtilIcon(presence, QStringLiteral("undefined.svg"));
  m_presenceOfflineIcon = loadViewUtilIcon(presence, QStringLiteral("offline.svg"));
  m_presenceAvailableIcon = loadViewUtilIcon(presence, QStringLiteral("available.svg"));
  m_presenceAwayIcon = loadViewUtilIcon(presence, QStringLiteral("away.svg"));
  m_presenceBusyWorkingIcon = loadViewUtilIcon(presence, QStringLiteral("busy-with-my-work.svg"));
  m_presenceBusyMeetingIcon = loadViewUtilIcon(presence, QStringLiteral("busy-with-meeting.svg"));
  m_presenceSleepingIcon = loadViewUtilIcon(presence, QStringLiteral("sleeping.svg"));
  m_userUndefinedIcon = loadViewUtilIcon(user, QStringLiteral("undefined.svg"));
  m_userActiveIcon = loadViewUtilIcon(user, QStringLiteral("active.svg"));
  m_userSuspendedIcon = loadViewUtilIcon(user, QStringLiteral("suspended.svg"));
  m_userDeletionInProgressIcon = loadViewUtilIcon(user, QStringLiteral("deletion-in-progress.svg"));
  m_networkConnectingIcon = loadViewUtilIcon(network, QStringLiteral("connecting.svg"));
  m_networkAuthenticatingIcon = loadViewUtilIcon(network, QStringLiteral("authenticating.svg"));
  m_networkLoggingOutIcon = loadViewUtilIcon(network, QStringLiteral("logging-out.svg"));
}

const SvgIcon& ViewUtilResources::presenceStatusIcon(const PresenceStatus& presenceStatus) const {
  // With no default label, compilers can warn when a new status has no case here.
  switch (presenceStatus.value()) {
    case PresenceStatus::Undefined:
      return m_presenceUndefinedIcon;
    case PresenceStatus::Offline:
      return m_presenceOfflineIcon;
    case PresenceStatus::Available:
      return m_presenceAvailableIcon;
    case PresenceStatus::Away:
      return m_presenceAwayIcon;
    case PresenceStatus::BusyWorking:
      return m_presenceBusyWorkingIcon;
    case PresenceStatus::Sleeping:
      return m_presenceSleepingIcon;
    case PresenceStatus::BusyMeeting:
      return m_presenceBusyMeetingIcon;
  }
  qCritical().noquote() << "Unexpected presenceStatus:" << presenceStatus.name();
  return m_presenceUndefinedIcon;
}

const SvgIcon& ViewUtilResources::userStatusIcon(const UserStatus& userStatus) const {
  switch (userStatus.value()) {
    case UserStatus::Active:
      return m_userActiveIcon;
    case UserStatus::Suspended:
      return m_userSuspendedIcon;
    case UserStatus::DeletionInProgress:
      return m_userDeletionInProgressIcon;
  }
  // Reached only by a value outside the three cases; there is no case that returns the undefined
  // icon quietly, as the presence lookup has.
  qCritical().noquote() << "Unexpected UserStatus:" << userStatus.name();
  return m_userUndefinedIcon;
}

const SvgIcon& ViewUtilResources::networkStateIcon(const NetworkState& networkState) const {
  switch (networkState.value()) {
    // Having no network and not reaching the server look the same to the user. These two states
    // and LoggedIn borrow presence icons, so changing the offline or available presence icon
    // changes the network display too.
    case NetworkState::Offline:
    case NetworkState::ServerUnreachable:
      return m_presenceOfflineIcon;
    case NetworkState::Connecting:
      return m_networkConnectingIcon;
    case NetworkState::Authenticating:
      return m_networkAuthenticatingIcon;
    case NetworkState::LoggedIn:
      return m_presenceAvailableIcon;
    case NetworkState::LoggingOut:
      return m_networkLoggingOutIcon;
  }
  qCritical().noquote() << "Unexpected NetworkState:" << networkState.name();
  // There is no undefined icon for the network, so the one for the account status stands in.
  return m_userUndefinedIcon;
}
