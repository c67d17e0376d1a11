#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace single_instance_app_guard_impl {

class StartupManagerImpl {
 public:
  static void setAutomaticStartupEnabled(bool enabled);
  static bool isApplicationStartedAutomaticallyAtStartup();
};

// The platform's login items; this build registers the application as none.
class StartupManagerMacImpl {
 public:
  static void registerApplication() {}
  static void unregisterApplication() {}
};

// The XDG autostart entry that earlier builds wrote to start at login: a desktop file named after
// the application in the user's autostart folder ($XDG_CONFIG_HOME/autostart, else
// ~/.config/autostart) whose Exec starts the executable with "--autostart".
class EarlierAutostartEntry {
 public:
  static QString autostartFolder();
  static QString entryFilePath();
  // The arguments of a desktop entry's Exec value with its escapes and quoting undone; empty when
  // the quoting is broken.
  static QStringList execArguments(const QString& execValue);
  // Whether the desktop file starts that executable with "--autostart", and nothing else.
  static bool startsAtLogin(const QByteArray& desktopFile, const QString& executablePath);
  // False only when such an entry was found and could not be removed.
  static bool removeIfItStarts(const QString& executablePath);
};

}  // namespace single_instance_app_guard_impl
