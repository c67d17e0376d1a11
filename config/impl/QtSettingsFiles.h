#pragma once
// The files that a settings object of the application (QSettings()) opens and reads whole as it
// is made, found without reading any: the application's own file of the user, the organisation's
// file of the user, then the application's and the organisation's files in each of the system's
// configuration folders (XDG_CONFIG_DIRS, /etc/xdg by default). The later ones give the values that
// the first lacks; only the first is ever written. All empty without an organisation name.
#include <QString>
#include <QStringList>

namespace application_config_core_impl {

class QtSettingsFiles {
 public:
  QtSettingsFiles() = delete;

  static QString applicationFile();
  // The organisation's file of the user; none when the application has no name of its own.
  static QStringList userFallbacks();
  // In Qt's order, as long as no other system folder was set for the settings.
  static QStringList systemFiles();

  // A folder below a device: nothing can stand there and nothing can be made there, so settings
  // that Qt looks for in it start empty and are never written.
  static QString unreadableFolder();
};

}  // namespace application_config_core_impl
