/*
 * Hands out the permissions back end for the whole process: the override if one is set, otherwise
 * one shared Linux instance built on first use.
 */
#include "platform/permissions/PlatformPermissions.h"

#include <QMutex>
#include <QMutexLocker>

#include "platform/permissions/LinuxPermissionsBackend.h"

namespace {

QMutex g_mutex;
std::shared_ptr<PermissionsBackend> g_override;

}  // namespace

std::shared_ptr<PermissionsBackend> PlatformPermissions::backend() {
  {
    QMutexLocker lock(&g_mutex);
    if (g_override) {
      return g_override;
    }
  }
  return systemBackend();
}

void PlatformPermissions::setBackend(std::shared_ptr<PermissionsBackend> backend) {
  QMutexLocker lock(&g_mutex);
  // Null brings the system back end back; callers holding the old pointer keep using it.
  g_override = std::move(backend);
}

std::shared_ptr<LinuxPermissionsBackend> PlatformPermissions::systemBackend() {
  static const std::shared_ptr<LinuxPermissionsBackend> system = std::make_shared<LinuxPermissionsBackend>();
  return system;
}
