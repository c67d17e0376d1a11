#pragma once
// The global rights of a user stacked level by level, most general first (the resolved basic
// permissions, then the user's personal ones), and resolved right by right. No level is deny-only.
#include <QList>

#include "model_types/GlobalPermissionKey.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/PermissionStateChain.h"

class GlobalPermissionsChain {
 public:
  GlobalPermissionsChain() = default;

  // Adds a level below the existing ones.
  void append(const GlobalPermissions& level);

  // The right with the key through all levels.
  PermissionStateChain chain(const GlobalPermissionKey& key) const;
  PermissionStateChain canCreatePrivateRoom() const { return chain(GlobalPermissionKey::CanCreatePrivateRoom); }
  PermissionStateChain canCreatePublicRoom() const { return chain(GlobalPermissionKey::CanCreatePublicRoom); }
  PermissionStateChain canSeeOtherUsersPropertiesPersonalDetails() const { return chain(GlobalPermissionKey::CanSeeOtherUsersPropertiesPersonalDetails); }
  PermissionStateChain canChangePassword() const { return chain(GlobalPermissionKey::CanChangePassword); }
  PermissionStateChain uiCanSeeTaskBoard() const { return chain(GlobalPermissionKey::UiCanSeeTaskBoard); }
  PermissionStateChain uiCanSeeMeetingBoard() const { return chain(GlobalPermissionKey::UiCanSeeMeetingBoard); }
  PermissionStateChain canRenewWebApiAccessToken() const { return chain(GlobalPermissionKey::CanRenewWebApiAccessToken); }

  // The effective rights. A user may do what its effective state Grants, nothing else.
  GlobalPermissions derivative() const;

 private:
  QList<GlobalPermissions> m_levels;
};
