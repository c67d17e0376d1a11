/*
 * Builds and finds the set of actions for one user, and answers the static calls of the public
 * UserActions class. The first request for a user id in a view context creates the set; later ones
 * for the same pair get the same object, so views share the state of its actions. The slots at the
 * end are filled from elsewhere and let the menus reach features without including them.
 */
#include "views/user_actions/impl/UserActionsImpl.h"

#include "core/prime/EmptySlots.h"

#include "engine/entity_watchers/UserWatcher.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/UserActionsSlots.h"
#include "views/user_actions/impl/AdministratorActions.h"
#include "views/user_actions/impl/ChangeUserName.h"
#include "views/user_actions/impl/ChangeUserPassword.h"
#include "views/user_actions/impl/EditUserPicture.h"
#include "views/user_actions/impl/ManageUsers.h"
#include "views/user_actions/impl/SecretIssuingActions.h"
#include "views/user_actions/impl/UserAccountActions.h"
#include "views/user_actions/impl/UserProfileDialog.h"

namespace user_actions_impl {

// The actions are children of this object and die with it, so a caller must not keep one beyond
// the user's deletion.
UserActionsImpl::UserActionsImpl(qint64 userId, ViewContext* viewContext)
    : UserActions(viewContext), m_userId(userId) {
  m_openUserProfileAction = new OpenUserProfileAction(userId, viewContext, this);
  m_editUserPictureAction = new EditUserPictureAction(userId, viewContext, this);
  m_changeUserNameAction = new ChangeUserNameAction(userId, viewContext, this);
  m_changeUserPasswordAction = new ChangeUserPasswordAction(userId, viewContext, this);
  m_forceUserToChangeItsPasswordAction = new ForceUserToChangeItsPasswordAction(userId, viewContext, this);
  m_suspendUserAccountAction = new SuspendUserAccountAction(userId, viewContext, this);
  m_resumeUserAccountAction = new ResumeUserAccountAction(userId, viewContext, this);
  m_enableUserAdminRoleAction = new EnableUserAdminRoleAction(userId, viewContext, this);
  m_disableUserAdminRoleAction = new DisableUserAdminRoleAction(userId, viewContext, this);
  m_deleteUserAction = new DeleteUserAction(userId, viewContext, this);
  m_cancelUserDeletionAction = new CancelUserDeletionAction(userId, viewContext, this);
  m_webApiAccessTokenAction = new WebApiAccessTokenAction(userId, viewContext, this);
  m_copyUserLinkAction = new CopyUserLinkAction(userId, viewContext, this);
  auto* watcher = new UserWatcher(userId, viewContext->model()->engine(), this);
  // deleteLater() and not delete: the signal comes from the watcher, a child of this object, which
  // has to survive its own emission.
  connect(watcher, &UserWatcher::userDeleted, this, &QObject::deleteLater);
}

UserActionsImpl* UserActionsImpl::instance(qint64 userId, ViewContext* viewContext) {
  // The prefix is computed once and the id appended per call: user 42 is found under the prefix
  // plus _42. Without the id, two users in one context would share a set.
  static const QString className = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<UserActionsImpl>(
      className + QLatin1Char('_') + QString::number(userId),
      [userId](ViewContext* context) { return new UserActionsImpl(userId, context); });
}

QList<QAction*> UserActionsImpl::userAccountSettingsActions() const {
  // Both halves of a pair, such as suspend and resume, are listed, since each action settles for
  // itself whether it shows.
  return {m_editUserPictureAction,      m_changeUserNameAction,       m_changeUserPasswordAction,
          m_forceUserToChangeItsPasswordAction, m_webApiAccessTokenAction, m_suspendUserAccountAction,
          m_resumeUserAccountAction,    m_enableUserAdminRoleAction,  m_disableUserAdminRoleAction,
          m_deleteUserAction,           m_cancelUserDeletionAction};
}

QAction* UserActionsImpl::manageUsersAction(ViewContext* viewContext) {
  return ManageUsersAction::instance(viewContext);
}

QAction* UserActionsImpl::createUserAction(ViewContext* viewContext) { return CreateUserAction::instance(viewContext); }

QAction* UserActionsImpl::importUsersAction(ViewContext* viewContext) {
  return ImportUsersAction::instance(viewContext);
}

}  // namespace user_actions_impl

UserActions* UserActions::instance(qint64 userId, ViewContext* viewContext) {
  return user_actions_impl::UserActionsImpl::instance(userId, viewContext);
}

QAction* UserActions::manageUsersAction(ViewContext* viewContext) {
  return user_actions_impl::UserActionsImpl::manageUsersAction(viewContext);
}

QAction* UserActions::createUserAction(ViewContext* viewContext) {
  return user_actions_impl::UserActionsImpl::createUserAction(viewContext);
}

QAction* UserActions::importUsersAction(ViewContext* viewContext) {
  return user_actions_impl::UserActionsImpl::importUsersAction(viewContext);
}

// The slot is handed out by reference: it exists from the first call on, and what one caller
// assigns, the others see. It can be empty, so test it before calling.
UserActionsSlots::PopupUserCreationWizard& UserActionsSlots::popupUserCreationWizard() {
  static PopupUserCreationWizard popup;
  return popup;
}

UserActionsSlots::CreateShowPermissionsAction& UserActionsSlots::createShowPermissionsAction() {
  static CreateShowPermissionsAction create;
  return create;
}

// A new slot has to be added to this chain, or it will be missing from the list.
QStringList UserActionsSlots::emptySlots() {
  return EmptySlots(QStringLiteral("UserActionsSlots"))("popupUserCreationWizard", popupUserCreationWizard())(
             "createShowPermissionsAction", createShowPermissionsAction())
      .names();
}
