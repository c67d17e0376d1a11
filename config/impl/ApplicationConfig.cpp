/*
 * Keeps the common sections and the list of profiles in step with the settings store and passes on
 * what the profiles signal. Registering common sections reads them from the store at once, while
 * registering new profile section types makes reloadProfiles match the list against the stored
 * groups. A change of the common sections is handed to the store first and announced later. Each
 * profile that enters the list goes through connectProfile, so a listener needs only this object.
 */
#include "config/ApplicationConfig.h"

#include <QCoreApplication>
#include <QDebug>

#include "config/ConfigSection.h"
#include "config/impl/ConfigSectionUtil.h"
#include "config/impl/OptsUtil.h"
#include "config/impl/SettingsStore.h"
#include "config/impl/SignalEmitters.h"
#include "core/xml_util/XmlContent.h"

using namespace application_config_core_impl;

namespace {
const QString kCommonConfigsGroup = QStringLiteral("common_configs");
const QString kDefaultProfileName = QStringLiteral("default");
}  // namespace

ApplicationConfig* ApplicationConfig::s_globalInstance = nullptr;

ApplicationConfig::ApplicationConfig(QObject* parent) : QObject(parent) {
  if (s_globalInstance) {
    qFatal("Only one instance of ApplicationConfig is allowed.");
  }
  if (QCoreApplication::organizationName().isEmpty()) {
    qFatal("QCoreApplication::organizationName() is required.");
  }
  if (QCoreApplication::applicationName().isEmpty()) {
    qFatal("QCoreApplication::applicationName() is required.");
  }
  s_globalInstance = this;
  // The handler captures this object, so the destructor has to take it out again.
  SettingsStore::global().setWriteFailureHandler([this] { emit settingsWriteFailed(); });
}

ApplicationConfig::~ApplicationConfig() {
  // The list is emptied before the profiles are deleted, so code that runs during their
  // destruction finds no half-destroyed profile in it.
  const QList<Profile*> profiles = m_profiles;
  m_profiles.clear();
  qDeleteAll(profiles);
  // Must come before the final write: a failure there would otherwise emit a signal from an object
  // being destroyed.
  SettingsStore::global().setWriteFailureHandler(nullptr);
  s_globalInstance = nullptr;
  writeSettingsToDisk();
}

ApplicationConfig* ApplicationConfig::global() {
  if (!s_globalInstance) {
    qFatal("s_globalInstance == nullptr");
  }
  return s_globalInstance;
}

void ApplicationConfig::registerCommonConfigSection(const ConfigSection& section) {
  registerCommonConfigSections(ConfigSections({section.clone()}));
}

void ApplicationConfig::registerCommonConfigSections(const ConfigSections& sections) {
  // The sections already held go first, so registering a class twice keeps the first one; the load
  // that follows reads every common section again, not just the new ones.
  m_commonConfigSections = ConfigSections::unite(m_commonConfigSections, sections);
  ConfigSectionUtil::load(kCommonConfigsGroup, &m_commonConfigSections);
}

void ApplicationConfig::registerProfileConfigSection(const ConfigSection& section) {
  registerProfileConfigSections(ConfigSections({section.clone()}));
}

void ApplicationConfig::registerProfileConfigSections(const ConfigSections& sections) {
  ConfigSections united = ConfigSections::unite(m_profileConfigSectionTypes, sections);
  // Registering only classes that are already known leaves the list equal, which spares the
  // profiles a reload.
  if (united == m_profileConfigSectionTypes) {
    return;
  }
  m_profileConfigSectionTypes = std::move(united);
  reloadProfiles();
}

void ApplicationConfig::setCommonConfigSections(const ConfigSections& sections) {
  // Equal sections cause neither a write nor an event.
  if (sections == m_commonConfigSections) {
    return;
  }
  // Copied before the assignment, because the event is emitted later and must still carry the
  // previous values.
  const ConfigSections oldSections = m_commonConfigSections;
  m_commonConfigSections = sections;
  ConfigSectionUtil::save(kCommonConfigsGroup, m_commonConfigSections);
  ConfigUpdatedSignalEmitter::emitLater(this, oldSections);
}

QList<Profile*> ApplicationConfig::activeProfiles() const {
  QList<Profile*> result;
  for (Profile* profile : m_profiles) {
    if (profile->isActive()) {
      result.append(profile);
    }
  }
  return result;
}

Profile* ApplicationConfig::findProfile(const QString& name) const {
  const QString wanted = name.toLower();
  for (Profile* profile : m_profiles) {
    if (profile->profileName().toLower() == wanted) {
      return profile;
    }
  }
  return nullptr;
}

Profile* ApplicationConfig::getOrCreateProfile(const QString& name) {
  // The lookup ignores case, so asking for "WORK" when "Work" exists returns that profile and
  // creates nothing.
  if (Profile* found = findProfile(name)) {
    return found;
  }
  if (!Profile::isSafeProfileName(name)) {
    qCritical() << "Profile not created, the name is not safe as a settings group:" << name;
    return nullptr;
  }
  auto* profile = new Profile(name, m_profileConfigSectionTypes);
  m_profiles.append(profile);
  connectProfile(profile);
  // Saved at once because reloadProfiles treats a profile whose name is not in the store as
  // vanished; the signal follows when the profile is listed, connected and saved.
  profile->save();
  emit profileCreated(profile);
  return profile;
}

void ApplicationConfig::removeProfile(Profile* profile) {
  m_profiles.removeOne(profile);
  // Set before the signal, so that announcements still waiting are dropped from here on. The
  // deferred deletion keeps the pointer valid for the slots called directly by the signal.
  profile->m_isRemoved = true;
  emit profile->profileDeleted(profile);
  profile->deleteLater();
}

void ApplicationConfig::deleteProfile(const QString& name) {
  if (!Profile::isSafeProfileName(name)) {
    qCritical() << "Profile not deleted, the name is not safe as a settings group:" << name;
    return;
  }
  Profile* profile = findProfile(name);
  if (!profile) {
    return;
  }
  // The group removed is the found profile's own: the name passed may differ from it in case.
  const QString group = Profile::settingsGroup(profile->profileName());
  removeProfile(profile);
  OptsUtil::deleteKey(group);
  // A deleted profile must not come back, nor its scrambled passwords stay in the file, when the
  // process ends before the background write.
  writeSettingsToDisk();
}

void ApplicationConfig::renameProfile(const QString& oldName, const QString& newName) {
  if (!Profile::isSafeProfileName(newName)) {
    qCritical() << "Profile not renamed, the name is not safe as a settings group:" << newName;
    return;
  }
  Profile* profile = findProfile(oldName);
  // A name in use is refused, ignoring case: renaming "work" to "Work" finds the profile itself
  // and changes nothing.
  if (!profile || findProfile(newName)) {
    return;
  }
  // Profile::rename moves the stored sections and removes the profile's old group itself.
  profile->rename(newName);
}

// Matches by exact name: with A and B in the list and B and C in the store, B is reloaded, C is
// added and A is removed. Profiles added from the store are connected but not announced with
// profileCreated.
void ApplicationConfig::reloadProfiles() {
  QStringList storedNames = OptsUtil::enumKeys(kProfilesGroup);
  QList<Profile*> vanished;
  // The loop walks a copy because it removes entries from m_profiles.
  const QList<Profile*> current = m_profiles;
  for (Profile* profile : current) {
    if (storedNames.contains(profile->profileName())) {
      // What remains in storedNames after the loop is the names that have no profile yet.
      storedNames.removeAll(profile->profileName());
      profile->reload(m_profileConfigSectionTypes);
    } else {
      m_profiles.removeOne(profile);
      vanished.append(profile);
    }
  }
  for (const QString& name : storedNames) {
    if (!Profile::isSafeProfileName(name)) {
      qWarning() << "Stored profile skipped, its name is not safe as a settings group:" << name;
      continue;
    }
    auto* profile = new Profile(name, m_profileConfigSectionTypes);
    m_profiles.append(profile);
    connectProfile(profile);
  }
  // The list never stays empty: without a usable stored profile, a default one is created, saved
  // and announced.
  if (m_profiles.isEmpty()) {
    getOrCreateProfile(kDefaultProfileName);
  }
  // Vanished profiles are announced last, when the list already holds its new contents for the
  // slots that look at it.
  for (Profile* profile : vanished) {
    const QString group = Profile::settingsGroup(profile->profileName());
    removeProfile(profile);
    OptsUtil::deleteKey(group);
  }
}

void ApplicationConfig::connectProfile(Profile* profile) {
  connect(profile, &Profile::profileUpdated, this, &ApplicationConfig::profileUpdated);
  connect(profile, &Profile::profileDeleted, this, &ApplicationConfig::profileDeleted);
  connect(profile, &Profile::profileNameChanged, this, &ApplicationConfig::profileNameChanged);
  connect(profile, &Profile::showOptionsWidgetRequested, this, &ApplicationConfig::showOptionsWidgetRequested);
  connect(profile, &Profile::activeChanged, this, &ApplicationConfig::onProfileActiveChanged);
}

void ApplicationConfig::onProfileActiveChanged() {
  // The activeChanged signal carries no argument, so the profile is taken from sender(); a direct
  // call outside a signal finds none and emits nothing.
  if (auto* profile = qobject_cast<Profile*>(sender())) {
    emit profileActiveChanged(profile);
  }
}

void ApplicationConfig::writeSettingsToDisk() { SettingsStore::global().flush(); }

QString ApplicationConfig::settingsFilePath() { return SettingsStore::global().fileName(); }

QString ApplicationConfig::setAsideSettingsFilePath() { return SettingsStore::global().setAsideFilePath(); }

QList<UnfitSettingsFile> ApplicationConfig::unfitSettingsFiles() { return SettingsStore::global().unfitFiles(); }

bool ApplicationConfig::hasSettingsWriteFailed() { return SettingsStore::global().hasWriteFailed(); }

// Dumps the profiles only; the common sections are not part of it.
QString ApplicationConfig::toXml() const {
  XmlContent content;
  content.openTag(QStringLiteral("application-config"));
  for (const Profile* profile : m_profiles) {
    profile->toXml(&content);
  }
  content.closeTag();
  return content.toXmlString();
}

#include "config/moc_ApplicationConfig.cpp"
