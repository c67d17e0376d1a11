#pragma once
// The status and role marks of the views: one picture per presence status, account status and
// connection state, and the administrator and room moderator tags. Loaded once per process and
// read-only afterwards, so worker threads may look icons up too. The pictures carry their own
// colours; they are not tinted from the palette.
#include "look/SvgIcon.h"

class NetworkState;
class PresenceStatus;
class UserStatus;

class ViewUtilResources {
 public:
  static const ViewUtilResources& global();

  ViewUtilResources();

  // A status outside the known values is logged and gets the undefined picture.
  const SvgIcon& presenceStatusIcon(const PresenceStatus& presenceStatus) const;
  const SvgIcon& userStatusIcon(const UserStatus& userStatus) const;
  const SvgIcon& networkStateIcon(const NetworkState& networkState) const;

  SvgIcon adminTagIcon;
  SvgIcon roomModeratorTagIcon;

 private:
  SvgIcon m_presenceUndefinedIcon;
  SvgIcon m_presenceOfflineIcon;
  SvgIcon m_presenceAvailableIcon;
  SvgIcon m_presenceAwayIcon;
  SvgIcon m_presenceBusyWorkingIcon;
  SvgIcon m_presenceBusyMeetingIcon;
  SvgIcon m_presenceSleepingIcon;
  SvgIcon m_userUndefinedIcon;
  SvgIcon m_userActiveIcon;
  SvgIcon m_userSuspendedIcon;
  SvgIcon m_userDeletionInProgressIcon;
  SvgIcon m_networkConnectingIcon;
  SvgIcon m_networkAuthenticatingIcon;
  SvgIcon m_networkLoggingOutIcon;
};
