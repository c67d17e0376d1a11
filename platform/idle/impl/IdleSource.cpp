/*
 * Returns the installed source if there is one, and else a system source; the atomic pointer lets
 * one thread install a source while others ask.
 */
#include "platform/idle/IdleSource.h"

#include <atomic>

#include "platform/idle/impl/SystemIdleSource.h"

namespace {
std::atomic<IdleSource*> g_installed{nullptr};
}  // namespace

IdleSource* PlatformIdle::source() {
  if (IdleSource* installed = g_installed.load()) return installed;
  // Never deleted, so the pointer stays valid even during static destruction.
  static platform_idle_impl::SystemIdleSource* system = new platform_idle_impl::SystemIdleSource;
  return system;
}

void PlatformIdle::setSource(IdleSource* source) { g_installed.store(source); }
