#pragma once
#include <QString>

namespace single_instance_app_guard_impl {

class StartupManagerImpl {
 public:
  static void setAutomaticStartupEnabled(bool enabled);
  static bool isApplicationStartedAutomaticallyAtStartup();
};

// Start at login through an XDG autostart entry: a desktop file in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart) that starts this executable with "--autostart".
class StartupManagerXdgImpl {
 public:
  static bool registerApplication();
  static bool unregisterApplication();
  static bool isRegistered();

  static QString autostartFolder();
  static QString entryFilePath();
  static QByteArray entryContent(const QString& applicationName, const QString& executablePath);
  // One argument of an Exec line: quoted, with the desktop file's escapes.
  static QString execArgument(const QString& argument);
};

}  // namespace single_instance_app_guard_impl
