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

// One of the two sections with a password, as the keeper reaches it.
struct PasswordSection {
  QString (*keyOf)(const QString& profileName);
  const QString* passwordKey;
  const ConfigSection& (*section)(const Profile* profile);
  QString (*password)(const Profile* profile);
  QString (*keptBySecretStore)(const Profile* profile);
  // Puts both passwords in place as though read at start: nothing is stored or announced.
  void (*put)(Profile* profile, const QString& password, const QString& keptBySecretStore);
};

const PasswordSection kPasswordSections[] = {
    {&ProfilePasswordKeeper::loginKey, &LoginConfig::PasswordKey,
     [](const Profile* profile) -> const ConfigSection& { return LoginConfig::getFrom(profile); },
     [](const Profile* profile) { return LoginConfig::getFrom(profile).password(); },
     [](const Profile* profile) { return LoginConfig::getFrom(profile).passwordKeptBySecretStore(); },
     [](Profile* profile, const QString& password, const QString& keptBySecretStore) {
       LoginConfig login = LoginConfig::getFrom(profile);
       login.setPassword(password);
       login.setPasswordKeptBySecretStore(keptBySecretStore);
       profile->putLoadedConfigSection(login);
     }},
    {&ProfilePasswordKeeper::networkProxyKey, &NetworkProxyConfig::PasswordKey,
     [](const Profile* profile) -> const ConfigSection& { return NetworkProxyConfig::getFrom(profile); },
     [](const Profile* profile) { return NetworkProxyConfig::getFrom(profile).proxyUserPassword(); },
     [](const Profile* profile) { return NetworkProxyConfig::getFrom(profile).proxyUserPasswordKeptBySecretStore(); },
     [](Profile* profile, const QString& password, const QString& keptBySecretStore) {
       NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(profile);
       proxy.setProxyUserPassword(password);
       proxy.setProxyUserPasswordKeptBySecretStore(keptBySecretStore);
       profile->putLoadedConfigSection(proxy);
     }},
};

}  // namespace

ProfilePasswordKeeper::ProfilePasswordKeeper(ApplicationConfig* config, SecretStore* store, QObject* parent)
    : QObject(parent), m_config(config), m_store(store) {
  QStringList keys;
  for (const Profile* profile : config->profiles()) {
    m_namesAtStart.insert(profile, profile->profileName());
    keys << loginKey(profile->profileName()) << networkProxyKey(profile->profileName());
  }
  // Until the store has answered and kept them, the sections write their passwords into the file,
  // so a section saved meanwhile does not drop what the file holds.
  SettingsFilePasswords::setEnabled(false);
  SettingsFilePasswords::setFilePrivate(makeSettingsFileOwnerOnly());
  store->readLater(keys, this,
                   [this](const QHash<QString, QString>& stored, SecretStoreStatus status,
                          const QSet<QString>& keptForTheSessionOnly) {
                     onStoredPasswordsRead(stored, status, keptForTheSessionOnly);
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

void ProfilePasswordKeeper::onStoredPasswordsRead(const QHash<QString, QString>& stored, SecretStoreStatus status,
                                                  const QSet<QString>& keptForTheSessionOnly) {
  m_isWaitingForStore = false;
  if (status == SecretStoreStatus::NoSecretService) {
    // Kept only in memory, the passwords would be gone at the next start and automatic login with
    // them, without a word to the user.
    keepPasswordsInSettingsFile();
  } else {
    // A failing service (a locked keyring whose prompt was refused) takes no password over from
    // the file, so the file keeps what it holds.
    for (Profile* profile : m_config->profiles()) {
      takeStoredPasswords(profile, stored, keptForTheSessionOnly, status == SecretStoreStatus::Ok);
    }
  }
  m_namesAtStart.clear();
  m_arePasswordsLoaded = true;
  emit passwordsLoaded();
}

void ProfilePasswordKeeper::takeStoredPasswords(Profile* profile, const QHash<QString, QString>& stored,
                                                const QSet<QString>& keptForTheSessionOnly, bool isStoreAnswering) {
  const QString name = profile->profileName();
  const auto nameAtStart = m_namesAtStart.constFind(profile);
  const bool wasAskedAtStart = nameAtStart != m_namesAtStart.cend();
  // What the store gave for a profile renamed meanwhile is moving to the new key: not yet seen
  // there.
  const bool isKeyAsAsked = wasAskedAtStart && *nameAtStart == name;
  bool needsSave = false;
  bool isMovedToStore = false;
  for (const PasswordSection& section : kPasswordSections) {
    const QString key = section.keyOf(name);
    const QString askedKey = wasAskedAtStart ? section.keyOf(*nameAtStart) : QString();
    const auto it = wasAskedAtStart ? stored.constFind(askedKey) : stored.cend();
    const bool isStored = it != stored.cend();
    const bool isKeptForGood = isStored && isKeyAsAsked && !keptForTheSessionOnly.contains(askedKey);
    if (isStored) m_kept.insert(key, *it);
    const QString password = section.password(profile);
    if (hasPasswordInSettingsFile(profile, section.section(profile), *section.passwordKey)) {
      if (password.isEmpty()) {
        // No scrambled text (typed into the file by hand): nothing to keep.
        needsSave = true;
      } else if (isStoreAnswering && isKeptForGood && *it == password) {
        // Given at an earlier start and read back now, kept for good: the file's copy goes.
        section.put(profile, password, password);
        needsSave = isMovedToStore = true;
      } else if (isStoreAnswering) {
        // The store lost it, never took it, holds an older one or keeps it for the session only:
        // the file's copy stays in force.
        keep(key, password);
      }
      continue;
    }
    // An empty section cannot tell a password cleared before the answer from one not loaded yet:
    // the stored one fills it. One typed before the answer (which the file could not take) wins.
    if (isStored && password.isEmpty()) {
      // What the store gave is what the profile would have read at start, no change of the user's:
      // it is neither written back nor announced as a changed password (which would log the
      // profile out).
      section.put(profile, *it, isKeptForGood ? *it : QString());
      needsSave = needsSave || !isKeptForGood;
    } else {
      keep(key, password);
    }
  }
  if (needsSave) profile->save();
  if (isMovedToStore) {
    qInfo() << "Passwords of profile" << name << "moved from the settings file to the secret store";
  }
}

void ProfilePasswordKeeper::keepPasswordsInSettingsFile() {
  if (!SettingsFilePasswords::isFilePrivate()) {
    qWarning() << "No secret service, and the settings file cannot be made private: passwords are kept for this "
                  "session only";
    return;
  }
  SettingsFilePasswords::setEnabled(true);
  qInfo() << "No secret service: passwords are kept scrambled in the settings file, readable by this account only";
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

Profile* ProfilePasswordKeeper::configsProfile(const Profile* profile) const {
  Profile* found = profile ? m_config->findProfile(profile->profileName()) : nullptr;
  return found == profile ? found : nullptr;
}

void ProfilePasswordKeeper::onProfileUpdated(const ProfileUpdatedEvent& event) {
  Profile* profile = configsProfile(event.profile());
  if (!profile) {
    return;
  }
  for (const PasswordSection& section : kPasswordSections) {
    const QString password = section.password(profile);
    keep(section.keyOf(profile->profileName()), password);
    // The save wrote a changed password into the file as well: it stays there until a later
    // start finds it in the store, whatever it is changed to meanwhile.
    const QString kept = section.keptBySecretStore(profile);
    if (!kept.isEmpty() && kept != password) section.put(profile, password, QString());
  }
}

void ProfilePasswordKeeper::onProfileNameChanged(const ProfileNameChangedEvent& event) {
  Profile* profile = configsProfile(event.profile());
  if (!profile) {
    return;
  }
  const QString oldName = event.oldProfileName();
  const QString newName = profile->profileName();
  bool needsSave = false;
  for (const PasswordSection& section : kPasswordSections) {
    m_store->move(section.keyOf(oldName), section.keyOf(newName));
    m_kept.insert(section.keyOf(newName), m_kept.take(section.keyOf(oldName)));
    // Under the new key the store has not been seen to keep it: the file keeps it meanwhile.
    if (!section.keptBySecretStore(profile).isEmpty()) {
      section.put(profile, section.password(profile), QString());
      needsSave = true;
    }
  }
  if (needsSave) profile->save();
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
