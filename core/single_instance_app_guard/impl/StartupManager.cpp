#include "core/single_instance_app_guard/StartupManager.h"

#include <QCoreApplication>

#include "core/single_instance_app_guard/impl/StartupManagerImpl.h"

using single_instance_app_guard_impl::EarlierAutostartEntry;
using single_instance_app_guard_impl::StartupManagerImpl;

void StartupManager::setAutomaticStartupEnabled(bool enabled) {
  StartupManagerImpl::setAutomaticStartupEnabled(enabled);
}

bool StartupManager::isApplicationStartedAutomaticallyAtStartup() {
  return StartupManagerImpl::isApplicationStartedAutomaticallyAtStartup();
}

void StartupManager::removeAutostartEntryOfEarlierBuild() {
  EarlierAutostartEntry::removeIfItStarts(QCoreApplication::applicationFilePath());
}
