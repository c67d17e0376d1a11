#include "view_util/impl/ProfilePasswordKeeper.h"

#include <QDebug>
#include <QSettings>

#include "config/ApplicationConfig.h"
#include "platform/secret_store/SecretStore.h"
#include "view_util/LoginConfig.h"
#include "view_util/NetworkProxyConfig.h"

namespace view_util_impl {

namespace {

// Whether an older version left a scrambled password of the section in the settings file.
bool hasPasswordInSettingsFile(const Profile* profile, const ConfigSection& section, const QString& passwordKey) {
  return QSettings().contains(Profile::settingsGroup(profile->profileName()) + QLatin1Char('/') + section.subKey() +
                              QLatin1Char('/') + passwordKey);
}

}  // namespace

ProfilePasswordKeeper::ProfilePasswordKeeper(ApplicationConfig* config, SecretStore* store, QObject* parent)
    : QObject(parent), m_config(config), m_store(store) {
  loadAll();
  connect(config, &ApplicationConfig::profileUpdated, this, &ProfilePasswordKeeper::onProfileUpdated);
  connect(config, &ApplicationConfig::profileNameChanged, this, &ProfilePasswordKeeper::onProfileNameChanged);
  connect(config, &ApplicationConfig::profileDeleted, this, &ProfilePasswordKeeper::onProfileDeleted);
  connect(config, &ApplicationConfig::profileCreated, this, &ProfilePasswordKeeper::onProfileCreated);
}

QString ProfilePasswordKeeper::loginKey(const QString& profileName) { return profileName + QStringLiteral("/login"); }

QString ProfilePasswordKeeper::networkProxyKey(const QString& profileName) {
  return profileName + QStringLiteral("/network-proxy");
}

void ProfilePasswordKeeper::loadAll() {
  const QList<Profile*> profiles = m_config->profiles();
  QStringList keys;
  for (const Profile* profile : profiles) {
    keys << loginKey(profile->profileName()) << networkProxyKey(profile->profileName());
  }
  const QHash<QString, QString> stored = m_store->read(keys);

  for (Profile* profile : profiles) {
    const QString name = profile->profileName();
    LoginConfig login = LoginConfig::getFrom(profile);
    NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(profile);
    // A scrambled password in the file was read into the section when it loaded; it goes to the
    // store, and the file is written again without it.
    const bool migrateLogin = hasPasswordInSettingsFile(profile, login, LoginConfig::PasswordKey);
    const bool migrateProxy = hasPasswordInSettingsFile(profile, proxy, NetworkProxyConfig::PasswordKey);
    if (migrateLogin) {
      keep(loginKey(name), login.password());
    } else if (const auto it = stored.constFind(loginKey(name)); it != stored.cend()) {
      m_kept.insert(loginKey(name), *it);
      login.setPassword(*it);
      login.saveTo(profile);
    }
    if (migrateProxy) {
      keep(networkProxyKey(name), proxy.proxyUserPassword());
    } else if (const auto it = stored.constFind(networkProxyKey(name)); it != stored.cend()) {
      m_kept.insert(networkProxyKey(name), *it);
      proxy.setProxyUserPassword(*it);
      proxy.saveTo(profile);
    }
    if (migrateLogin || migrateProxy) {
      qInfo() << "Passwords of profile" << name << "moved from the settings file to the secret store";
      profile->save();
    }
  }
}

void ProfilePasswordKeeper::keep(const QString& key, const QString& password) {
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
