/*
 * Declares one static accessor per text, so callers ask for a message by name and never see the
 * translations behind it.
 */
#pragma once
// The texts of the application-wide actions in the display language.
#include <QString>

namespace global_actions_impl {

// Serves as a named group of functions and holds no data; the deleted constructor keeps anyone
// from creating an object of it.
class Msg {
 public:
  Msg() = delete;

  // The accessors return references to text kept by the implementation. Copy the QString before
  // changing it or filling in place markers, as profileWillBeClosed() requires.
  static const QString& showHide();
  static const QString& quitTheApplication();
  static const QString& userManual();
  static const QString& applicationLog();
  static const QString& simulateClientCrash();
  static const QString& crashSimulationExplanation();
  static const QString& simulateCrashInMainThread();
  static const QString& simulateCrashInWorkerThread();
  static const QString& hideMainMenu();
  static const QString& showMainMenu();
  static const QString& hideStatusBar();
  static const QString& showStatusBar();
  static const QString& singleViewMode();
  static const QString& splitViewMode();
  static const QString& mobileViewMode();
  static const QString& language();
  static const QString& sendFeedback();
  static const QString& applicationProfiles();
  static const QString& clearLocalStorage();
  static const QString& clearCacheInRam();
  static const QString& closeAndClearLocalStorage();
  static const QString& restartAndClearCache();
  static const QString& profileWillBeClosed();
  static const QString& createProfileDescription();
};

}  // namespace global_actions_impl
