#include "config/impl/SignalEmitters.h"

#include <QTimer>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"

namespace application_config_core_impl {

ConfigUpdatedSignalEmitter::ConfigUpdatedSignalEmitter(ApplicationConfig* config, const ConfigSections& oldSections)
    : m_config(config), m_oldSections(oldSections) {}

void ConfigUpdatedSignalEmitter::emitLater(ApplicationConfig* config, const ConfigSections& oldSections) {
  auto* emitter = new ConfigUpdatedSignalEmitter(config, oldSections);
  QTimer::singleShot(0, Qt::PreciseTimer, emitter, &ConfigUpdatedSignalEmitter::fire);
}

void ConfigUpdatedSignalEmitter::fire() {
  if (ApplicationConfig* config = m_config.data()) {
    // Types registered since the change appear in the old list too, so receivers can compare
    // every section they find in the new one.
    const ConfigSections oldSections = ConfigSections::unite(m_oldSections, config->commonConfigSections());
    emit config->configUpdated(ConfigUpdatedEvent(config, oldSections));
  }
  deleteLater();
}

ProfileUpdatedSignalEmitter::ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldSections)
    : m_profile(profile), m_oldSections(oldSections) {}

void ProfileUpdatedSignalEmitter::emitLater(Profile* profile, const ConfigSections& oldSections) {
  auto* emitter = new ProfileUpdatedSignalEmitter(profile, oldSections);
  QTimer::singleShot(0, Qt::PreciseTimer, emitter, &ProfileUpdatedSignalEmitter::fire);
}

void ProfileUpdatedSignalEmitter::fire() {
  Profile* profile = m_profile.data();
  if (profile && !profile->m_isRemoved) {
    const ConfigSections oldSections = ConfigSections::unite(m_oldSections, profile->configSections());
    emit profile->profileUpdated(ProfileUpdatedEvent(profile, oldSections));
  }
  deleteLater();
}

}  // namespace application_config_core_impl

#include "config/impl/moc_SignalEmitters.cpp"
