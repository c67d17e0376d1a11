/*
 * Carries the profile's presence settings into an idle detector and sends the server a request for
 * each idle change the detector signals. The settings are applied once at construction and again
 * after a profile update that changed them.
 */
#include "app/main_widget/impl/IdleManager.h"

#include "config/Profile.h"
#include "core/misc/IdleDetector.h"
#include "network/Network.h"
#include "protocol/SetIdleStateRequest.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ViewContext.h"

namespace main_widget_impl {

IdleManager::IdleManager(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext), m_idleDetector(new IdleDetector(this)) {
  connect(m_idleDetector, &IdleDetector::idleStateChanged, this, &IdleManager::onIdleStateChanged);
  connect(m_viewContext->profile(), &Profile::profileUpdated, this, &IdleManager::onProfileUpdated);
  // Comes after the connections, so that a change signalled while the settings are applied already
  // finds its slot.
  configureFromProfile();
}

void IdleManager::configureFromProfile() {
  const MyPresenceStatusConfig& config = MyPresenceStatusConfig::getFrom(m_viewContext->profile());
  m_idleDetector->setIdleWhenInactive(config.isUserIdleDetectorEnabled());
  // The setting counts minutes and the detector seconds: 5 minutes become 300.
  m_idleDetector->setInactiveIntervalSec(config.userIdleDetectorTimeoutInMinutes() * 60);
  m_idleDetector->setIdleWhenScreensaverIsActive(config.isUserIdleWhenScreensaverIsActiveEnabled());
  m_idleDetector->setIdleWhenSystemIsLocked(config.isUserIdleWhenSystemIsLockedEnabled());
}

void IdleManager::onProfileUpdated(const ProfileUpdatedEvent& event) {
  // An update that leaves the presence settings equal does not touch the detector.
  if (MyPresenceStatusConfig::getFrom(event.oldConfigSections()) !=
      MyPresenceStatusConfig::getFrom(event.newConfigSections())) {
    configureFromProfile();
  }
}

void IdleManager::onIdleStateChanged(bool isIdle) {
  m_viewContext->network()->sendWatchedRequest(SetIdleStateRequest(Request::nextRequestId(), isIdle));
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_IdleManager.cpp"
