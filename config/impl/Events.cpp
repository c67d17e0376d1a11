/*
 * Implements the events that report changed settings or a changed profile name. Each holds what
 * was there before the change and a pointer to the changed object, and asks that object for the
 * new state when a getter is called. The object must therefore still exist at that moment, and
 * what it returns is its state then, not at the time the event was made.
 */
#include "config/ApplicationConfig.h"
#include "config/ConfigUpdatedEvent.h"
#include "config/Profile.h"
#include "config/ProfileNameChangedEvent.h"
#include "config/ProfileUpdatedEvent.h"

namespace {
// A function-local static gives the getters something to return by reference when an event has no
// source object; a reference to a local would dangle.
const ConfigSections& noSections() {
  static const ConfigSections empty;
  return empty;
}
}  // namespace

ConfigUpdatedEvent::ConfigUpdatedEvent() = default;

ConfigUpdatedEvent::ConfigUpdatedEvent(ApplicationConfig* config, const ConfigSections& oldConfigSections)
    : m_config(config), m_oldConfigSections(oldConfigSections) {}

const ConfigSections& ConfigUpdatedEvent::newConfigSections() const {
  return m_config ? m_config->commonConfigSections() : noSections();
}

ProfileUpdatedEvent::ProfileUpdatedEvent() = default;

ProfileUpdatedEvent::ProfileUpdatedEvent(const Profile* profile, const ConfigSections& oldConfigSections)
    : m_profile(profile), m_oldConfigSections(oldConfigSections) {}

const ConfigSections& ProfileUpdatedEvent::newConfigSections() const {
  return m_profile ? m_profile->configSections() : noSections();
}

QString ProfileUpdatedEvent::toString() const {
  return QStringLiteral("ProfileUpdatedEvent[profile()->profileName()=") +
         (m_profile ? m_profile->profileName() : QString()) + QLatin1Char(']');
}

ProfileNameChangedEvent::ProfileNameChangedEvent() = default;

ProfileNameChangedEvent::ProfileNameChangedEvent(const Profile* profile, const QString& oldProfileName)
    : m_profile(profile), m_oldProfileName(oldProfileName) {}

// Profile::rename() sets the new name before it emits this event, so the first name in the text is
// the new one and m_oldProfileName the one before it.
QString ProfileNameChangedEvent::toString() const {
  return QStringLiteral("ProfileNameChangedEvent[profile()->profileName()=") +
         (m_profile ? m_profile->profileName() : QString()) + QStringLiteral(", m_oldProfileName=") +
         m_oldProfileName + QLatin1Char(']');
}
