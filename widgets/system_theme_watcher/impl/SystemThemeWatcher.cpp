/*
 * Wraps the portal observer behind an untyped pointer and manages the application-wide watcher.
 * The watcher owns its observer from constructor to destructor; the observer reports back through
 * emitDarkThemeChanged(), which queues the signal.
 */
#include "widgets/system_theme_watcher/SystemThemeWatcher.h"

#include <QCoreApplication>
#include <QPointer>

#include "widgets/system_theme_watcher/impl/PortalAppearance.h"

namespace {

// Turns null when the watcher is deleted by whatever route, so globalInstance() can make a new one
// and the exit routine deletes nothing twice.
QPointer<SystemThemeWatcher> g_globalWatcher;

void deleteGlobalWatcher() {
  delete g_globalWatcher.data();
}

system_theme_watcher_impl::PortalAppearanceObserver* observerOf(void* impl) {
  return static_cast<system_theme_watcher_impl::PortalAppearanceObserver*>(impl);
}

}  // namespace

SystemThemeWatcher::SystemThemeWatcher(QObject* parent) : QObject(parent), m_impl(createImpl(this)) {}

SystemThemeWatcher::~SystemThemeWatcher() {
  destroyImpl(m_impl);
}

SystemThemeWatcher* SystemThemeWatcher::globalInstance() {
  if (g_globalWatcher.isNull()) {
    g_globalWatcher = new SystemThemeWatcher(nullptr);
    // Qt runs the routine once, as the application object is destroyed, so each new instance
    // registers it again.
    qAddPostRoutine(deleteGlobalWatcher);
  }
  return g_globalWatcher.data();
}

bool SystemThemeWatcher::isWatcherSupported() {
  return system_theme_watcher_impl::readPortalColorScheme().has_value();
}

bool SystemThemeWatcher::isDarkTheme() const {
  return observerOf(m_impl)->isDarkTheme();
}

void SystemThemeWatcher::emitDarkThemeChanged(bool isDarkTheme) {
  // Queued even on the watcher's own thread: callers return before receivers run, and a call still
  // pending when the watcher is destroyed is dropped.
  QMetaObject::invokeMethod(this, "darkThemeChanged", Qt::QueuedConnection, Q_ARG(bool, isDarkTheme));
}

void* SystemThemeWatcher::createImpl(SystemThemeWatcher* watcher) {
  return new system_theme_watcher_impl::PortalAppearanceObserver(watcher);
}

void SystemThemeWatcher::destroyImpl(void* impl) {
  delete observerOf(impl);
}

#include "widgets/system_theme_watcher/moc_SystemThemeWatcher.cpp"
