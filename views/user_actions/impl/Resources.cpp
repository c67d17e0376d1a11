#include "views/user_actions/impl/Resources.h"

#include <QtGlobal>

// Outside every namespace: the resource's init function is declared where the macro stands.
void user_actions_impl_INIT_RESOURCE() { Q_INIT_RESOURCE(user_actions); }

namespace user_actions_impl {

namespace {
// Static libraries drop unreferenced initializers, so the registration also runs on first use.
const bool g_userActionsResourcesRegistered = [] {
  user_actions_impl_INIT_RESOURCE();
  return true;
}();
}  // namespace

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  Q_UNUSED(g_userActionsResourcesRegistered);
  user_actions_impl_INIT_RESOURCE();
  m_enableAdminRoleIcon.load(QStringLiteral(":/user_actions_impl/enable-admin-role-icon.svg"));
  m_disableAdminRoleIcon.load(QStringLiteral(":/user_actions_impl/disable-admin-role-icon.svg"));
  m_editUserPictureIcon.load(QStringLiteral(":/user_actions_impl/edit-user-picture-icon.svg"));
  m_importUsersIcon.load(QStringLiteral(":/user_actions_impl/import-users-icon.svg"));
}

}  // namespace user_actions_impl
