/*
 * Listens to the engine for changes of the server property and acts only when the basic permission
 * for personal details has flipped. The permission rule is then evaluated for the own user: if
 * granted, the controller starts a forced sync of the users; if not, the users held by the user
 * engine are written back without their details.
 */
#include "app/main_widget/impl/CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher.h"

#include "controller/Controller.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher.h"
#include "model/Model.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/ServerProperty.h"
#include "model_types/UserList.h"
#include "model_types/UserSet.h"
#include "view_util/ViewContext.h"

namespace main_widget_impl {

CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher::CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher(
    ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(m_viewContext->model()->engine(), &Engine::engineEvent, this,
          &CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher::onEngineEvent);
}

void CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::ServerPropertyChanged) return;
  // The type check above is what makes this cast valid.
  const auto& changed = static_cast<const ServerPropertyChangedEngineEvent&>(event);
  if (changed.serverProperty().toBasicGlobalPermissions().canSeeOtherUsersPropertiesPersonalDetails() ==
      changed.oldServerProperty().toBasicGlobalPermissions().canSeeOtherUsersPropertiesPersonalDetails()) {
    return;
  }
  Engine* engine = m_viewContext->model()->engine();
  const qint64 myUserId = m_viewContext->model()->myUserId();
  // The evaluated rule decides, not the flag: the flag only tells that a new evaluation is due.
  const Permission permission =
      evaluatePermissionRule<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>(myUserId, engine);
  if (permission.isGranted()) {
    m_viewContext->controller()->startForceSyncUsers();
    return;
  }
  // The details are cleared in a list built here, then each user goes through updateUser(). The
  // own user is passed as the exception.
  UserList users(engine->userEngine()->allUsers().users());
  users.clearPersonalDetailsForAllUsers({myUserId});
  for (const User& user : users.users()) engine->userEngine()->updateUser(user);
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher.cpp"
