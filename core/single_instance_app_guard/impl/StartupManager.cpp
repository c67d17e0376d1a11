#include "core/single_instance_app_guard/StartupManager.h"

#include "core/single_instance_app_guard/impl/StartupManagerImpl.h"

void StartupManager::setAutomaticStartupEnabled(bool enabled) {
  single_instance_app_guard_impl::StartupManagerImpl::setAutomaticStartupEnabled(enabled);
}

bool StartupManager::isApplicationStartedAutomaticallyAtStartup() {
  return single_instance_app_guard_impl::StartupManagerImpl::isApplicationStartedAutomaticallyAtStartup();
}
