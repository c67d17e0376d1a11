#pragma once
// Keeps the passwords of the profiles' login and proxy sections in the secret store: reads them for
// every profile once, moves a password that an older version left scrambled in the settings file
// to the store, and follows the profiles' changes, renames and deletions.
#include <QHash>
#include <QObject>
#include <QString>

class ApplicationConfig;
class Profile;
class ProfileNameChangedEvent;
class ProfileUpdatedEvent;
class SecretStore;

namespace view_util_impl {

class ProfilePasswordKeeper : public QObject {
  Q_OBJECT

 public:
  // Loads every profile's passwords, then follows the configuration.
  ProfilePasswordKeeper(ApplicationConfig* config, SecretStore* store, QObject* parent);

  static QString loginKey(const QString& profileName);
  static QString networkProxyKey(const QString& profileName);

 private:
  void loadAll();
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onProfileNameChanged(const ProfileNameChangedEvent& event);
  void onProfileDeleted(Profile* profile);
  void onProfileCreated(Profile* profile);
  // Writes the password to the store when it differs from what the store was last known to hold.
  void keep(const QString& key, const QString& password);

  ApplicationConfig* m_config;
  SecretStore* m_store;
  // Key -> the password the store holds (as far as this process knows).
  QHash<QString, QString> m_kept;
};

}  // namespace view_util_impl
