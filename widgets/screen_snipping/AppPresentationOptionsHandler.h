#pragma once
// Hides the dock and the menu bar while the screens are snipped, and restores them. Linux desktops
// have no such switch (the overlays stay on top of panels anyway): the handler only records the
// calls, in order, for whoever wants to know what was asked.
#include <QList>

class AppPresentationOptionsHandler {
 public:
  enum class Call { DisableMenuAndDock, RestoreDefault };

  AppPresentationOptionsHandler() = delete;

  static void disableMenuAndDock();
  static void restoreDefault();

  static QList<Call> recordedCalls();
  static void clearRecordedCalls();
};
