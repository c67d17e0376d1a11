/*
 * Gives sections their XML dump and the way back into a list. Saving to the configuration or a
 * profile copies its list, overwrites the matching section there and hands the copy to the setter.
 */
#include "config/ConfigSection.h"

#include <QDebug>

#include "config/ApplicationConfig.h"
#include "config/ConfigSections.h"
#include "config/Profile.h"
#include "core/xml_util/XmlContent.h"

ConfigSection::ConfigSection(const QString& subKey) : m_subKey(subKey) {}

ConfigSection::~ConfigSection() = default;

QStringList ConfigSection::secretKeys() const { return QStringList(); }

void ConfigSection::toXml(XmlContent* content) const {
  content->openTag(QStringLiteral("subsystem-config"));
  toOpts().generateXml(content, secretKeys());
  content->closeTag();
}

void ConfigSection::saveTo(ConfigSections* sections) const {
  ConfigSection* target = sections->findConfigSectionByClassName(className());
  if (!target) {
    qCritical().noquote() << QStringLiteral(
                                 "ConfigSection type is not registered: %1. Use ApplicationConfig::register* methods "
                                 "to register this ConfigSection type.")
                                 .arg(className());
    return;
  }
  target->onSubclassAssign(*this);
}

void ConfigSection::saveTo(ApplicationConfig* config) const {
  // Works on a copy because the setter compares it with the current list: a change made in place
  // would look equal and be neither stored nor announced.
  ConfigSections sections = config->commonConfigSections();
  saveTo(&sections);
  config->setCommonConfigSections(sections);
}

// Replaces one section only; the profile's others are passed back with their current values.
void ConfigSection::saveTo(Profile* profile) const {
  ConfigSections sections = profile->configSections();
  saveTo(&sections);
  profile->setConfigSections(sections);
}
