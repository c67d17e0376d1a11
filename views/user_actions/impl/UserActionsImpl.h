#pragma once
// The one implementation of a user's action set: a child of the view context, found there by its
// object name (class and user id), holding the account actions made for that user. It deletes
// itself, with its actions, once the engine reports the user deleted.
#include "views/user_actions/UserActions.h"

class InteractiveAction;

namespace user_actions_impl {

class UserActionsImpl : public UserActions {
 public:
  UserActionsImpl(qint64 userId, ViewContext* viewContext);

  static UserActionsImpl* instance(qint64 userId, ViewContext* viewContext);
  static QAction* manageUsersAction(ViewContext* viewContext);
  static QAction* createUserAction(ViewContext* viewContext);
  static QAction* importUsersAction(ViewContext* viewContext);

  qint64 userId() const { return m_userId; }

  QAction* openUserProfileAction() const override { return m_openUserProfileAction; }
  QAction* editUserPictureAction() const override { return m_editUserPictureAction; }
  QAction* copyUserLinkAction() const override { return m_copyUserLinkAction; }
  QList<QAction*> userAccountSettingsActions() const override;

  InteractiveAction* suspendUserAccountAction() const { return m_suspendUserAccountAction; }
  InteractiveAction* resumeUserAccountAction() const { return m_resumeUserAccountAction; }
  InteractiveAction* enableUserAdminRoleAction() const { return m_enableUserAdminRoleAction; }
  InteractiveAction* disableUserAdminRoleAction() const { return m_disableUserAdminRoleAction; }
  InteractiveAction* deleteUserAction() const { return m_deleteUserAction; }
  InteractiveAction* cancelUserDeletionAction() const { return m_cancelUserDeletionAction; }

 private:
  qint64 m_userId;
  // In the order of creation.
  QAction* m_openUserProfileAction = nullptr;
  QAction* m_editUserPictureAction = nullptr;
  QAction* m_changeUserNameAction = nullptr;
  QAction* m_changeUserPasswordAction = nullptr;
  QAction* m_forceUserToChangeItsPasswordAction = nullptr;
  InteractiveAction* m_suspendUserAccountAction = nullptr;
  InteractiveAction* m_resumeUserAccountAction = nullptr;
  InteractiveAction* m_enableUserAdminRoleAction = nullptr;
  InteractiveAction* m_disableUserAdminRoleAction = nullptr;
  InteractiveAction* m_deleteUserAction = nullptr;
  InteractiveAction* m_cancelUserDeletionAction = nullptr;
  QAction* m_webApiAccessTokenAction = nullptr;
  QAction* m_copyUserLinkAction = nullptr;
};

}  // namespace user_actions_impl
