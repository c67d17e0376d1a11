/*
 * Keeps the settings sections of one profile and its active flag, and stores them under a settings
 * group derived from the profile's name. reload() fills the sections from the store, while
 * setConfigSections(), setActive() and rename() change the profile, store it and report the change
 * by signal. Since the name becomes part of a settings key, loading, saving and renaming first
 * check it with isSafeProfileName().
 */
#include "config/Profile.h"

#include <QDebug>

#include "config/ConfigSection.h"
#include "config/impl/ConfigSectionUtil.h"
#include "config/impl/OptsUtil.h"
#include "config/impl/SettingsStore.h"
#include "config/impl/SignalEmitters.h"
#include "core/xml_util/XmlContent.h"

using namespace application_config_core_impl;

namespace {
const QString kIsActiveKey = QStringLiteral("isActive");
}  // namespace

Profile::Profile(const QString& name, const ConfigSections& sections) : m_profileName(name) {
  reload(sections);
  // A profile without a stored flag counts as active. Case and surrounding spaces are ignored; a
  // stored text other than "true" makes it inactive.
  const QString isActive = OptsUtil::readString(settingsGroup(m_profileName), kIsActiveKey, QStringLiteral("true"));
  m_isActive = isActive.toLower().trimmed() == QLatin1String("true");
}

Profile::~Profile() = default;

// The name must stay a single level of the settings path. A slash would open a subgroup, and
// QSettings treats a backslash in a key as a slash.
bool Profile::isSafeProfileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    return false;
  }
  for (QChar ch : name) {
    // DEL is a character a typed name may hold; the store escapes it in a group name.
    const bool isRefusedControl = ch.category() == QChar::Other_Control && ch.unicode() != 0x7F;
    if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || isRefusedControl) {
      return false;
    }
  }
  return true;
}

QString Profile::settingsGroup(const QString& profileName) { return kProfilesGroup + QLatin1Char('/') + profileName; }

void Profile::reload(const ConfigSections& sections) {
  // The profile's own sections win; the argument adds those whose class it does not have yet.
  m_configSections = ConfigSections::unite(m_configSections, sections);
  // Taken after the union, so that sections which were merely added do not count as an update;
  // what load() changes does.
  const ConfigSections oldSections = m_configSections;
  if (isSafeProfileName(m_profileName)) {
    ConfigSectionUtil::load(settingsGroup(m_profileName), &m_configSections);
  }
  if (m_configSections != oldSections) {
    emit profileUpdated(ProfileUpdatedEvent(this, oldSections));
  }
}

void Profile::putLoadedConfigSection(const ConfigSection& section) { section.saveTo(&m_configSections); }

void Profile::save() const {
  if (m_profileName.isEmpty()) {
    qCritical() << "m_profileName.isEmpty()";
    return;
  }
  if (!isSafeProfileName(m_profileName)) {
    qCritical() << "Profile not saved, its name is not safe as a settings group:" << m_profileName;
    return;
  }
  const QString group = settingsGroup(m_profileName);
  ConfigSectionUtil::save(group, m_configSections);
  OptsUtil::writeString(group, kIsActiveKey, m_isActive ? QStringLiteral("true") : QStringLiteral("false"));
}

void Profile::rename(const QString& newName) {
  if (!isSafeProfileName(newName)) {
    qCritical() << "Profile not renamed, the name is not safe as a settings group:" << newName;
    return;
  }
  // Renaming to the very same name would store the profile and then remove what it just stored.
  if (newName == m_profileName || OptsUtil::enumKeys(kProfilesGroup).contains(newName)) {
    return;
  }
  const QString oldName = m_profileName;
  // save() derives the group from m_profileName, so the name changes first. Renaming a to b stores
  // profile/b and then removes profile/a; in this order the settings exist under at least one name
  // at each step.
  m_profileName = newName;
  save();
  OptsUtil::deleteKey(settingsGroup(oldName));
  // The secret store moves the passwords to the new name at once: the file follows before a
  // process that ends early could leave the profile under its old name.
  SettingsStore::global().flush();
  emit profileNameChanged(ProfileNameChangedEvent(this, oldName));
}

void Profile::setActive(bool active) {
  if (m_isActive == active) {
    return;
  }
  m_isActive = active;
  save();
  emit activeChanged();
}

void Profile::setConfigSections(const ConfigSections& sections) {
  if (sections == m_configSections) {
    return;
  }
  const ConfigSections oldSections = m_configSections;
  m_configSections = sections;
  if (!m_profileName.isEmpty()) {
    // Collects clones of the sections that are new or differ from before, so that unchanged ones
    // are not written again.
    QList<ConfigSection*> changed;
    for (const ConfigSection* section : m_configSections.sections()) {
      const ConfigSection* old = oldSections.findConfigSectionByClassName(section->className());
      if (!old || !old->onSubclassEquals(*section)) {
        changed.append(section->clone());
      }
    }
    if (isSafeProfileName(m_profileName)) {
      // The temporary ConfigSections takes over the clones and deletes them after saving. The
      // other branch has no such owner and must delete them itself.
      ConfigSectionUtil::save(settingsGroup(m_profileName), ConfigSections(changed));
    } else {
      qDeleteAll(changed);
      qCritical() << "Profile sections not stored, its name is not safe as a settings group:" << m_profileName;
    }
  }
  // Reached with an empty or refused name too: listeners hear of the change even when nothing was
  // stored. reload() emits its signal directly instead.
  ProfileUpdatedSignalEmitter::emitLater(this, oldSections);
}

void Profile::toXml(XmlContent* content) const {
  content->openTag(QStringLiteral("profile"));
  m_configSections.toXml(content);
  content->closeTag();
}

void Profile::showOptionsWidget(const QString& pageName) { emit showOptionsWidgetRequested(this, pageName); }

#include "config/moc_Profile.cpp"
