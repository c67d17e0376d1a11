#include "views/user_actions/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(user_actions);

namespace user_actions_impl {

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  ensure_user_actions_resources();
  m_enableAdminRoleIcon.load(QStringLiteral(":/user_actions_impl/enable-admin-role-icon.svg"));
  m_disableAdminRoleIcon.load(QStringLiteral(":/user_actions_impl/disable-admin-role-icon.svg"));
  m_editUserPictureIcon.load(QStringLiteral(":/user_actions_impl/edit-user-picture-icon.svg"));
  m_importUsersIcon.load(QStringLiteral(":/user_actions_impl/import-users-icon.svg"));
}

}  // namespace user_actions_impl
