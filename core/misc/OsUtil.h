#pragma once
#include <QString>

class OsUtil {
 public:
  OsUtil() = delete;

  // Whether a process with this short command name runs (the kernel keeps 15 characters of it).
  static bool isProcessRunning(const QString& name);
  // Asks the desktop's screen-saver service of the session.
  static bool isScreenSaverRunning();
};
