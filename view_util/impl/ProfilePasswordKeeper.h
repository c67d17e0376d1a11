#pragma once
// Keeps the passwords of the profiles' login and proxy sections in the secret store. At start it
// asks the store for every profile's passwords without waiting for the answer, since a locked
// keyring may first ask the user to unlock it: the sections get their passwords when the store
// answers, and only then are the passwords announced as loaded.
//
// A keyring may take a password and still lose it: one without a login keyring keeps it in memory
// only, until its daemon ends. So the settings file, owner-only, keeps each password too,
// scrambled, until a later start reads the same password back from the store, kept for good (not
// in a session collection, which may outlive the program but not the desktop's session); only then
// does the file's copy go. A store that answers without a password the file holds has lost it: the file's
// copy stays in force and the store is given it again. Where no secret service is, the file keeps
// every password. Afterwards it follows the profiles' changes, renames and deletions.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include "platform/secret_store/SecretStoreBackend.h"

class ApplicationConfig;
class Profile;
class ProfileNameChangedEvent;
class ProfileUpdatedEvent;
class SecretStore;

namespace view_util_impl {

class ProfilePasswordKeeper : public QObject {
  Q_OBJECT

 public:
  // Asks for every profile's passwords, then follows the configuration.
  ProfilePasswordKeeper(ApplicationConfig* config, SecretStore* store, QObject* parent);

  // True once the store has answered the reading at start.
  bool arePasswordsLoaded() const { return m_arePasswordsLoaded; }

  static QString loginKey(const QString& profileName);
  static QString networkProxyKey(const QString& profileName);

 signals:
  // Once, when the store has answered the reading at start and the sections hold what it gave.
  void passwordsLoaded();

 private:
  void onStoredPasswordsRead(const QHash<QString, QString>& stored, SecretStoreStatus status,
                             const QSet<QString>& keptForTheSessionOnly);
  // Each section's password: the one the file holds stays there unless the store gave the same
  // back, kept for good, and is given to the store where it did not; else the stored one fills an
  // empty section (and the file, where the store keeps it for the session only); else one typed
  // before the answer is kept.
  void takeStoredPasswords(Profile* profile, const QHash<QString, QString>& stored,
                           const QSet<QString>& keptForTheSessionOnly, bool isStoreAnswering);
  // The sections write every password into the settings file, which is owner-only.
  void keepPasswordsInSettingsFile();
  // The announced profile as the configuration holds it; null once it is gone.
  Profile* configsProfile(const Profile* profile) const;
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onProfileNameChanged(const ProfileNameChangedEvent& event);
  void onProfileDeleted(Profile* profile);
  void onProfileCreated(Profile* profile);
  // Writes the password to the store when it differs from what the store was last known to hold.
  void keep(const QString& key, const QString& password);

  ApplicationConfig* m_config;
  SecretStore* m_store;
  bool m_isWaitingForStore = true;
  bool m_arePasswordsLoaded = false;
  // The profiles whose passwords were asked for at start, by their names then (a profile may be
  // renamed before the store answers).
  QHash<const Profile*, QString> m_namesAtStart;
  // Key -> the password the store holds (as far as this process knows).
  QHash<QString, QString> m_kept;
};

}  // namespace view_util_impl
