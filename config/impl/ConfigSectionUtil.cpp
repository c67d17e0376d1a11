/*
 * Moves whole lists of sections between memory and the settings store, each section under its own
 * key inside the given group.
 */
#include "config/impl/ConfigSectionUtil.h"

#include <QDir>
#include <QSettings>

#include "config/ConfigSection.h"
#include "config/ConfigSections.h"
#include "config/impl/OptsUtil.h"
#include "config/impl/SettingsStore.h"

namespace application_config_core_impl {

QString ConfigSectionUtil::sectionKey(const QString& group, const QString& subKey) {
  // Cleaning drops a trailing or doubled slash: "a//b/" with sub key "c" gives "a/b/c".
  return QDir::cleanPath(group) + QLatin1Char('/') + subKey;
}

void ConfigSectionUtil::load(const QString& group, ConfigSections* sections) {
  QSettings& settings = SettingsStore::global().settings();
  for (ConfigSection* section : sections->sections()) {
    section->fromOpts(OptsUtil::read(sectionKey(group, section->subKey()), &settings));
  }
}

void ConfigSectionUtil::save(const QString& group, const ConfigSections& sections) {
  SettingsStore& store = SettingsStore::global();
  for (const ConfigSection* section : sections.sections()) {
    OptsUtil::write(sectionKey(group, section->subKey()), section->toOpts(), &store.settings());
  }
  // Asked for once, after the loop, so one request covers all sections.
  store.scheduleWrite();
}

}  // namespace application_config_core_impl
