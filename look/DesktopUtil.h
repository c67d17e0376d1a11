#pragma once
// Shows a local file or folder in the system's file manager.
#include <QString>

class DesktopUtil {
 public:
  DesktopUtil() = delete;

  // The file manager shows the file selected (a folder: opens it); when it cannot, the folder
  // holding the path is opened through the desktop services. False for a missing path or when
  // both fail.
  static bool openContainingFolder(const QString& path);
};
