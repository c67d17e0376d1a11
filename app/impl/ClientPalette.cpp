/*
 * Sets up the watchers that carry palette settings into the application's palette, and stores the
 * system's dark or light theme in those settings when it changes.
 */
#include "app/ClientPalette.h"

#include "app/impl/GlobalActionClasses.h"
#include "config/ApplicationConfig.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "widgets/event_watchers/MApplicationPaletteWatcher.h"
#include "widgets/system_theme_watcher/SystemThemeWatcher.h"

namespace {

void followSystemTheme(bool isDarkTheme) {
  PaletteConfig palette = PaletteConfig::getFrom(ApplicationConfig::global());
  // A mode chosen by hand is left alone. Otherwise only the setting is written;
  // PaletteConfigWatcher picks up the change.
  if (!palette.m_useSystemMode) return;
  palette.m_isDarkMode = isDarkTheme;
  palette.saveTo(ApplicationConfig::global());
}

}  // namespace

ClientPalette::ClientPalette(QObject* parent) : QObject(parent) {
  // The global palette first, so that the application's palette starts from the stored mode.
  new app_impl::PaletteConfigWatcher(this);
  new MApplicationPaletteWatcher(this);
  connect(SystemThemeWatcher::globalInstance(), &SystemThemeWatcher::darkThemeChanged, this, &followSystemTheme);
}
