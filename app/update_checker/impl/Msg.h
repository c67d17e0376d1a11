#pragma once
// The update checker's texts in the current display language.
class QString;

namespace update_checker_impl {

class Msg {
 public:
  static const QString& checkForUpdates();
  static const QString& updateCheck();
  static const QString& checkInBackground();
  static const QString& updateTheApplication();
  static const QString& skipThisVersion();
  // %1: the running version.
  static const QString& currentApplicationVersion();
  // Followed by "..." where it is shown.
  static const QString& checkingForAvailableVersion();
  // %1: the offered version.
  static const QString& availableApplicationVersion();
  static const QString& upToDate();
  static const QString& unableToRetrieveVersion();
};

}  // namespace update_checker_impl
