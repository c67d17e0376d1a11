#pragma once
// The switch for starting the application when the user logs in.
class StartupManager {
 public:
  StartupManager() = delete;

  static void setAutomaticStartupEnabled(bool enabled);
  // Whether the application is registered to start at login.
  static bool isApplicationStartedAutomaticallyAtStartup();
};
