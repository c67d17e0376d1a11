/*
 * Provides the two administrator actions for creating and importing users, each fetched through
 * its instance(), which makes the action once per view context. Both tie their permission to the
 * viewer's own administrator rights, and triggering them opens the matching wizard.
 */
#include "views/user_actions/impl/AdministratorActions.h"

#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/UserActionsSlots.h"
#include "views/user_actions/impl/ImportUsersWizard.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_actions/impl/Resources.h"

namespace user_actions_impl {

namespace {
// The watcher is asked about the viewer's own id, as these actions have no target user.
void watchAdministratorRights(InteractiveAction* action) {
  Model* model = action->viewContext()->model();
  action->setPermissionWatcher(new AdminActionPermissionWatcher(model->myUserId(), model->engine(), action));
}
}  // namespace

CreateUserAction::CreateUserAction(ViewContext* viewContext) : InteractiveAction(viewContext, viewContext) {
  setText(Msg::createNewUser());
  setSvgIcon(Glyphs::addUser());
  watchAdministratorRights(this);
}

CreateUserAction* CreateUserAction::instance(ViewContext* viewContext) {
  // Q_FUNC_INFO differs for each class's instance(), which keeps the names distinct. Moved into a
  // shared helper, it would give both classes the same name.
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<CreateUserAction>(
      objectName, [](ViewContext* context) { return new CreateUserAction(context); });
}

// The slot is read on each call, so a wizard plugged in later counts from the next evaluation on.
bool CreateUserAction::isPermissionGranted() const {
  return InteractiveAction::isPermissionGranted() && bool(UserActionsSlots::popupUserCreationWizard());
}

void CreateUserAction::onTriggered() {
  // Tested again because calling an empty std::function throws.
  if (const auto& popup = UserActionsSlots::popupUserCreationWizard()) popup(viewContext());
}

ImportUsersAction::ImportUsersAction(ViewContext* viewContext) : InteractiveAction(viewContext, viewContext) {
  setText(Msg::import());
  setToolTip(Msg::importUsersFromJson());
  setSvgIcon(Resources::global()->importUsersIcon());
  watchAdministratorRights(this);
}

ImportUsersAction* ImportUsersAction::instance(ViewContext* viewContext) {
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<ImportUsersAction>(
      objectName, [](ViewContext* context) { return new ImportUsersAction(context); });
}

void ImportUsersAction::onTriggered() { ImportUsersWizard::popup(viewContext()); }

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_AdministratorActions.cpp"
