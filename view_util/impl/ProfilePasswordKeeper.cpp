#include "view_util/impl/ProfilePasswordKeeper.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "config/ApplicationConfig.h"
#include "platform/secret_store/SecretStore.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/SettingsFilePasswords.h"

namespace view_util_impl {

namespace {

// Whether the settings file holds a scrambled password of the section.
bool hasPasswordInSettingsFile(const Profile* profile, const ConfigSection& section, const QString& passwordKey) {
  return QSettings().contains(Profile::settingsGroup(profile->profileName()) + QLatin1Char('/') + section.subKey() +
                              QLatin1Char('/') + passwordKey);
}

bool hasPasswordsInSettingsFile(const Profile* profile) {
  return hasPasswordInSettingsFile(profile, LoginConfig::getFrom(profile), LoginConfig::PasswordKey) ||
         hasPasswordInSettingsFile(profile, NetworkProxyConfig::getFrom(profile), NetworkProxyConfig::PasswordKey);
}

bool hasPasswords(const Profile* profile) {
  return !LoginConfig::getFrom(profile).password().isEmpty() ||
         !NetworkProxyConfig::getFrom(profile).proxyUserPassword().isEmpty();
}

// Passwords go into the file only after it is readable by its owner alone; the settings store
// rewrites it through a temporary file that takes over the permissions of the one it replaces.
bool makeSettingsFileOwnerOnly() {
  QSettings settings;
  settings.sync();
  const QString path = settings.fileName();
  if (!QFileInfo::exists(path)) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
      qWarning() << "Cannot create the settings file" << path << file.errorString();
      return false;
    }
  }
  if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    qWarning() << "Cannot make the settings file readable by its owner only:" << path;
    return false;
  }
  return true;
}

}  // namespace

ProfilePasswordKeeper::ProfilePasswordKeeper(ApplicationConfig* config, SecretStore* store, QObject* parent)
    : QObject(parent), m_config(config), m_store(store) {
  QStringList keys;
  bool isAnyPasswordInFile = false;
  for (const Profile* profile : config->profiles()) {
    m_namesAtStart.insert(profile, profile->profileName());
    keys << loginKey(profile->profileName()) << networkProxyKey(profile->profileName());
    isAnyPasswordInFile = isAnyPasswordInFile || hasPasswordsInSettingsFile(profile);
  }
  // Until the store answers, a section saved meanwhile must not drop what the file holds.
  SettingsFilePasswords::setEnabled(isAnyPasswordInFile && makeSettingsFileOwnerOnly());
  store->readLater(keys, this, [this](const QHash<QString, QString>& stored, SecretStoreStatus status) {
    onStoredPasswordsRead(stored, status);
  });
  connect(config, &ApplicationConfig::profileUpdated, this, &ProfilePasswordKeeper::onProfileUpdated);
  connect(config, &ApplicationConfig::profileNameChanged, this, &ProfilePasswordKeeper::onProfileNameChanged);
  connect(config, &ApplicationConfig::profileDeleted, this, &ProfilePasswordKeeper::onProfileDeleted);
  connect(config, &ApplicationConfig::profileCreated, this, &ProfilePasswordKeeper::onProfileCreated);
}

QString ProfilePasswordKeeper::loginKey(const QString& profileName) { return profileName + QStringLiteral("/login"); }

QString ProfilePasswordKeeper::networkProxyKey(const QString& profileName) {
  return profileName + QStringLiteral("/network-proxy");
}

void ProfilePasswordKeeper::onStoredPasswordsRead(const QHash<QString, QString>& stored, SecretStoreStatus status) {
  m_isWaitingForStore = false;
  if (status == SecretStoreStatus::NoSecretService) {
    // Kept only in memory, the passwords would be gone at the next start and automatic login with
    // them, without a word to the user.
    keepPasswordsInSettingsFile();
  } else {
    // A failing service (a locked keyring whose prompt was refused) takes no password over from
    // the file, so the file keeps what it holds.
    const bool canMoveToStore = status == SecretStoreStatus::Ok;
    QList<Profile*> withPasswordsInFile;
    for (Profile* profile : m_config->profiles()) {
      if (takeStoredPasswords(profile, stored, canMoveToStore)) withPasswordsInFile.append(profile);
    }
    SettingsFilePasswords::setEnabled(!canMoveToStore && !withPasswordsInFile.isEmpty());
    if (canMoveToStore) {
      for (Profile* profile : withPasswordsInFile) {
        qInfo() << "Passwords of profile" << profile->profileName()
                << "moved from the settings file to the secret store";
        profile->save();
      }
    }
  }
  m_namesAtStart.clear();
  m_arePasswordsLoaded = true;
  emit passwordsLoaded();
}

bool ProfilePasswordKeeper::takeStoredPasswords(Profile* profile, const QHash<QString, QString>& stored,
                                                bool canMoveToStore) {
  const QString name = profile->profileName();
  const auto nameAtStart = m_namesAtStart.constFind(profile);
  // Whether the file holds the section's password; fills *password from the store where it should.
  const auto take = [&](const ConfigSection& section, const QString& passwordKey, QString (*keyOf)(const QString&),
                        QString* password, bool* isTaken) {
    if (hasPasswordInSettingsFile(profile, section, passwordKey)) {
      if (canMoveToStore) keep(keyOf(name), *password);
      return true;
    }
    const auto it = nameAtStart != m_namesAtStart.cend() ? stored.constFind(keyOf(*nameAtStart)) : stored.cend();
    if (it != stored.cend()) m_kept.insert(keyOf(name), *it);
    // An empty section cannot tell a password cleared before the answer from one not loaded yet:
    // the stored one fills it. One typed before the answer wins over the stored one.
    if (it != stored.cend() && password->isEmpty()) {
      *password = *it;
      *isTaken = true;
    } else {
      keep(keyOf(name), *password);
    }
    return false;
  };
  LoginConfig login = LoginConfig::getFrom(profile);
  NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(profile);
  QString loginPassword = login.password();
  QString proxyPassword = proxy.proxyUserPassword();
  bool isLoginTaken = false;
  bool isProxyTaken = false;
  const bool isLoginInFile = take(login, LoginConfig::PasswordKey, &loginKey, &loginPassword, &isLoginTaken);
  const bool isProxyInFile =
      take(proxy, NetworkProxyConfig::PasswordKey, &networkProxyKey, &proxyPassword, &isProxyTaken);
  // What the store gave is what the profile would have read at start, no change of the user's: it
  // is neither written back nor announced as a changed password (which would log the profile out).
  if (isLoginTaken) {
    login.setPassword(loginPassword);
    profile->putLoadedConfigSection(login);
  }
  if (isProxyTaken) {
    proxy.setProxyUserPassword(proxyPassword);
    profile->putLoadedConfigSection(proxy);
  }
  return isLoginInFile || isProxyInFile;
}

void ProfilePasswordKeeper::keepPasswordsInSettingsFile() {
  const bool wasEnabled = SettingsFilePasswords::isEnabled();
  if (!makeSettingsFileOwnerOnly()) {
    qWarning() << "No secret service, and the settings file cannot be made private: passwords are kept for this "
                  "session only";
    SettingsFilePasswords::setEnabled(false);
    return;
  }
  SettingsFilePasswords::setEnabled(true);
  if (!wasEnabled) {
    qInfo() << "No secret service: passwords are kept scrambled in the settings file, readable by this account only";
  }
  for (Profile* profile : m_config->profiles()) {
    if (hasPasswords(profile)) profile->save();
  }
}

void ProfilePasswordKeeper::keep(const QString& key, const QString& password) {
  // Before the store has answered, what it holds is unknown: the answer decides.
  if (m_isWaitingForStore) return;
  const auto it = m_kept.constFind(key);
  if (it != m_kept.cend() ? *it == password : password.isEmpty()) {
    return;
  }
  m_kept.insert(key, password);
  if (password.isEmpty()) {
    m_store->remove(key);
  } else {
    m_store->write(key, password);
  }
}

void ProfilePasswordKeeper::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const Profile* profile = event.profile();
  if (!profile) {
    return;
  }
  keep(loginKey(profile->profileName()), LoginConfig::getFrom(profile).password());
  keep(networkProxyKey(profile->profileName()), NetworkProxyConfig::getFrom(profile).proxyUserPassword());
}

void ProfilePasswordKeeper::onProfileNameChanged(const ProfileNameChangedEvent& event) {
  if (!event.profile()) {
    return;
  }
  const QString oldName = event.oldProfileName();
  const QString newName = event.profile()->profileName();
  for (const auto& keyOf : {&loginKey, &networkProxyKey}) {
    m_store->move(keyOf(oldName), keyOf(newName));
    m_kept.insert(keyOf(newName), m_kept.take(keyOf(oldName)));
  }
}

void ProfilePasswordKeeper::onProfileDeleted(Profile* profile) {
  m_namesAtStart.remove(profile);
  for (const auto& keyOf : {&loginKey, &networkProxyKey}) {
    m_store->remove(keyOf(profile->profileName()));
    m_kept.remove(keyOf(profile->profileName()));
  }
}

void ProfilePasswordKeeper::onProfileCreated(Profile* profile) {
  // A secret left under the name by a profile deleted while the store could not be reached must
  // not reach the new profile at the next start.
  onProfileDeleted(profile);
}

}  // namespace view_util_impl

#include "view_util/impl/moc_ProfilePasswordKeeper.cpp"
