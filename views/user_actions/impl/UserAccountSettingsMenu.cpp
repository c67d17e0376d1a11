/*
 * Provides the entry that leads to one user's account settings, and the menu behind it. The entry
 * follows the logged-in user's own record and shows or hides itself as that changes. Triggered, it
 * builds a menu from the user's shared action set, plus an action for showing permissions where
 * the slot for it is filled.
 */
#include "views/user_actions/UserAccountSettingsContextMenu.h"
#include "views/user_actions/UserAccountSettingsContextMenuAction.h"

#include "engine/EngineError.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/entity_watchers/UserWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/UserActionsSlots.h"
#include "views/user_actions/impl/Msg.h"

UserAccountSettingsContextMenuAction::UserAccountSettingsContextMenuAction(qint64 userId, ViewContext* viewContext,
                                                                           QObject* parent)
    : MAction(Glyphs::accountSettings(), user_actions_impl::Msg::userAccountSettings(), parent),
      m_userId(userId),
      m_viewContext(viewContext) {
  Model* model = viewContext->model();
  // The watcher is set on the logged-in user, not on m_userId: whether the entry shows depends on
  // who is looking.
  auto* watcher = new UserWatcher(model->myUserId(), model->engine(), this);
  connect(watcher, &UserWatcher::userUpdatedOrDeleted, this, &UserAccountSettingsContextMenuAction::updateVisibility);
  connect(this, &QAction::triggered, this, [this] { UserAccountSettingsContextMenu::popup(m_userId, m_viewContext); });
  updateVisibility();
}

// The administrator flag alone counts: a suspended administrator still sees the menu, whose
// actions then refuse him one by one.
void UserAccountSettingsContextMenuAction::updateVisibility() {
  const User myUser = m_viewContext->model()->myUser();
  // With own id 7 and no administrator flag, the entry shows for user 7 alone; with the flag, for
  // any user. The null check keeps an absent own record from matching by its id.
  setVisible(myUser.isAdmin() || (!myUser.isNull() && myUser.userId() == m_userId));
}

UserAccountSettingsContextMenu::UserAccountSettingsContextMenu(qint64 userId, ViewContext* viewContext)
    : MMenu(viewContext->hostWidgetForPopupIn()) {
  const User user = viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  addTitle(user.displayName());
  addActions(UserActions::instance(userId, viewContext)->userAccountSettingsActions(), Qt::Vertical);
  // The slot may be empty, and its function may return null for this user; either way the menu
  // just has no such entry.
  if (const auto& create = UserActionsSlots::createShowPermissionsAction()) {
    if (QAction* showPermissions = create(userId, viewContext, this)) addAction(showPermissions);
  }
}

UserAccountSettingsContextMenu* UserAccountSettingsContextMenu::popup(qint64 userId, ViewContext* viewContext) {
  auto* menu = new UserAccountSettingsContextMenu(userId, viewContext);
  menu->popupIn(viewContext->hostWidgetForPopupIn());
  return menu;
}

#include "views/user_actions/moc_UserAccountSettingsContextMenuAction.cpp"
