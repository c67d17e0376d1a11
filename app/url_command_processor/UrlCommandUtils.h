#pragma once
// Finding, creating and setting up the profile a link names.
#include <QString>

class AppContext;
class Profile;
class ProxySettings;
class UserLoginSettings;

class UrlCommandUtils {
 public:
  // Finds or creates the profile, writes the link's proxy (when it has one) and login, makes the
  // profile active with a current tab, and brings the main window to the front. Null, with
  // nothing written, when the profile would have a refused name.
  static Profile* activateProfile(AppContext* appContext, const UserLoginSettings& login, const QString& profileName,
                                  const ProxySettings& proxy);
  // The profile of that server, port and user; else the named one when it is free or holds no
  // usable login; else one named after the account ("user@host:port", then "-1", "-2", ...).
  // Null when the profile would have a refused name.
  static Profile* getOrCreateProfile(const UserLoginSettings& login, const QString& profileName);
  // The name getOrCreateProfile would find or create, without creating anything.
  static QString profileNameFor(const UserLoginSettings& login, const QString& profileName);
  // Whether the profile a link needs would be a new one under a name that cannot be a settings
  // group ("..", a path), or that the link gives and that is longer than a name typed in the
  // profile manager may be.
  static bool isRefusedProfileName(const UserLoginSettings& login, const QString& profileName);

  static void overwriteProfileNetworkProxySettings(Profile* profile, const ProxySettings& proxy);
  static void overwriteProfileUserLoginSettings(Profile* profile, const UserLoginSettings& login);
};
