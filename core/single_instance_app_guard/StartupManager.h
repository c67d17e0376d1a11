#pragma once
// The switch for starting the application when the user logs in. This build registers nothing:
// the switch is kept in the settings and has no effect.
class StartupManager {
 public:
  StartupManager() = delete;

  static void setAutomaticStartupEnabled(bool enabled);
  // Whether this process was started as a registered login item: never in this build, also when
  // the command line says "--autostart".
  static bool isApplicationStartedAutomaticallyAtStartup();
  // An earlier build started itself at every login through an XDG autostart entry of the user's;
  // the entry it wrote is removed, any other (the user's own among them) left as it is.
  static void removeAutostartEntryOfEarlierBuild();
};
