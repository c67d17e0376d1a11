/*
 * Offers the creation of a group chat as an action that a view context keeps once for itself.
 * RoomActions asks instance() for it, the constructor ties it to a permission watcher, and a
 * trigger opens the form of CreatePublicRoomWidget. Its icon is loaded once and shared from then
 * on.
 */
#include "views/room_actions/impl/CreatePublicRoomAction.h"

#include "core/prime/Resources.h"
#include "engine/permission_watchers/CreatePublicRoomPermissionWatcher.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/room_actions/RoomActions.h"
#include "views/room_actions/impl/CreatePublicRoomWidget.h"

QUELDA_RESOURCES(room_actions);

QAction* RoomActions::createPublicRoomAction(ViewContext* viewContext) {
  return room_actions_impl::CreatePublicRoomAction::instance(viewContext);
}

namespace room_actions_impl {

CreatePublicRoomAction* CreatePublicRoomAction::instance(ViewContext* viewContext) {
  // Q_FUNC_INFO spells out this function's full signature, class included, so the same member in
  // another class yields a different name.
  static const QString name = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<CreatePublicRoomAction>(
      name, [](ViewContext* context) { return new CreatePublicRoomAction(context); });
}

CreatePublicRoomAction::CreatePublicRoomAction(ViewContext* viewContext)
    : InteractiveAction(Resources::global(), CreatePublicRoomWidget::titleText(), viewContext, viewContext) {
  Model* model = viewContext->model();
  setPermissionWatcher(new CreatePublicRoomPermissionWatcher(model->myUserId(), model->engine(), this));
}

void CreatePublicRoomAction::onTriggered() { CreatePublicRoomWidget::popup(viewContext()); }

const SvgIcon& Resources::global() {
  static const SvgIcon icon = [] {
    // Has to run first: a ":/" path opens only once its Qt resources are registered.
    ensure_room_actions_resources();
    return SvgIcon::fromFile(QStringLiteral(":/room_actions_impl/create-public-room-icon.svg"));
  }();
  return icon;
}

}  // namespace room_actions_impl

#include "views/room_actions/impl/moc_CreatePublicRoomAction.cpp"
