/*
 * Holds the status icon of one user and emits changed when a different icon takes its place. Model
 * and engine events only decide whether to refresh; the icon itself is always worked out anew from
 * the engine and the model. A user id of -1 means my user, and it is resolved at each use, so a
 * my-user id that becomes known later is picked up.
 */
#include "view_util/UserPresenceIcon.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "model_types/PresenceStatus.h"
#include "model_types/User.h"
#include "view_util/ViewUtilResources.h"

UserPresenceIcon::UserPresenceIcon(qint64 userId, Model* model, QObject* parent)
    : QObject(parent), m_userId(userId), m_model(model) {
  connect(m_model, &Model::modelEvent, this, &UserPresenceIcon::onModelEvent);
  connect(m_model->engine(), &Engine::engineEvent, this, &UserPresenceIcon::onEngineEvent);
  // A changed signal from this first refresh finds no listener yet, so whoever creates the object
  // has to read the icon for itself.
  refresh();
}

void UserPresenceIcon::refresh() {
  const SvgIcon icon = chooseIcon();
  if (icon == m_icon)
    return;
  m_icon = icon;
  emit changed();
}

bool UserPresenceIcon::isTargetUser(qint64 userId) const {
  return userId == m_userId || (m_userId == -1 && userId == m_model->myUserId());
}

SvgIcon UserPresenceIcon::chooseIcon() const {
  const ViewUtilResources& resources = ViewUtilResources::global();
  const qint64 targetUserId = m_userId == -1 ? m_model->myUserId() : m_userId;
  const User user = m_model->engine()->userEngine()->findUserByUserId(targetUserId);
  if (user.isNull())
    return resources.presenceStatusIcon(PresenceStatus::Undefined);
  // Made here when missing, so that the server is asked for the presence of a colleague whom
  // nothing else follows (one who shares no room with my user).
  const CUser* cUser = m_model->userPool()->getOrCreateCUser(targetUserId);
  // The account status takes precedence: a suspended user gets the suspended icon whatever their
  // presence is.
  if (user.status() != UserStatus::Active)
    return resources.userStatusIcon(user.status());
  return resources.presenceStatusIcon(cUser->presenceStatus());
}

void UserPresenceIcon::onModelEvent(const ModelEvent& modelEvent) {
  switch (modelEvent.type().value()) {
    // Needs no user check, as refresh stays silent when the icon comes out the same.
    case ModelEventType::MyUserCreated:
      refresh();
      break;
    case ModelEventType::PresenceStatusChanged:
      if (static_cast<const PresenceStatusChangedModelEvent&>(modelEvent)
              .concerns(m_userId == -1 ? m_model->myUserId() : m_userId))
        refresh();
      break;
    default:
      break;
  }
}

void UserPresenceIcon::onEngineEvent(const EngineEvent& engineEvent) {
  if (engineEvent.type() == EngineEventType::UserUpdated &&
      isTargetUser(static_cast<const UserUpdatedEngineEvent&>(engineEvent).user().userId()))
    refresh();
}

#include "view_util/moc_UserPresenceIcon.cpp"
