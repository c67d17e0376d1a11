#pragma once
// The process's activation policy and its Dock badge. Where there is no Dock the requested state
// is kept and nothing else happens.
#include <QString>

class MacOsUtil {
 public:
  MacOsUtil() = delete;

  static void transformCurrentProcessToForegroundApplication();
  static void transformCurrentProcessToBackgroundApplication();
  // No Dock icon, no menu bar of its own.
  static void transformCurrentProcessToUIElementApplication();
  static void setBadgeLabelText(const QString& text);
};
