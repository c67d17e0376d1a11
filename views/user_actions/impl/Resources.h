#pragma once
// The module's own icons. One instance per process, made on first use.
#include "look/SvgIcon.h"

namespace user_actions_impl {

class Resources {
 public:
  static Resources* global();

  const SvgIcon& enableAdminRoleIcon() const { return m_enableAdminRoleIcon; }
  const SvgIcon& disableAdminRoleIcon() const { return m_disableAdminRoleIcon; }
  const SvgIcon& editUserPictureIcon() const { return m_editUserPictureIcon; }
  const SvgIcon& importUsersIcon() const { return m_importUsersIcon; }

 private:
  Resources();

  SvgIcon m_enableAdminRoleIcon;
  SvgIcon m_disableAdminRoleIcon;
  SvgIcon m_editUserPictureIcon;
  SvgIcon m_importUsersIcon;
};

}  // namespace user_actions_impl
