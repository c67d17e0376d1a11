/*
 * Owns a list of settings sections through raw pointers, with at most one section per class name
 * when built from a list. Copies clone the sections, moves hand the pointers over and clear()
 * deletes them, so each pointer keeps one owner. unite() ends in the list constructor, which also
 * sorts by class name; operator== depends on that order, since it compares position by position.
 */
#include "config/ConfigSections.h"

#include <QMap>

#include "config/ConfigSection.h"
#include "core/xml_util/XmlContent.h"

ConfigSections::ConfigSections() = default;

// Takes ownership of the pointers. Nulls are skipped, and a later section whose class name is
// already present is deleted. The map gives its values back by ascending key, so sections of
// classes B, A, B end up as A, B.
ConfigSections::ConfigSections(const QList<ConfigSection*>& sections) {
  QMap<QString, ConfigSection*> byClassName;
  for (ConfigSection* section : sections) {
    if (!section) {
      continue;
    }
    if (byClassName.contains(section->className())) {
      delete section;
      continue;
    }
    byClassName.insert(section->className(), section);
  }
  m_sections = byClassName.values();
}

ConfigSections::ConfigSections(const ConfigSections& other) {
  m_sections.reserve(other.m_sections.size());
  for (const ConfigSection* section : other.m_sections) {
    m_sections.append(section->clone());
  }
}

ConfigSections::ConfigSections(ConfigSections&& other) noexcept : m_sections(std::move(other.m_sections)) {
  // The source must let go of the pointers, or both destructors would delete the same sections.
  other.m_sections.clear();
}

ConfigSections& ConfigSections::operator=(const ConfigSections& other) {
  if (this != &other) {
    // Cloning comes before the old sections are deleted, so a failing clone leaves this object as
    // it was.
    ConfigSections copy(other);
    *this = std::move(copy);
  }
  return *this;
}

ConfigSections& ConfigSections::operator=(ConfigSections&& other) noexcept {
  if (this != &other) {
    clear();
    m_sections = std::move(other.m_sections);
    other.m_sections.clear();
  }
  return *this;
}

ConfigSections::~ConfigSections() { clear(); }

void ConfigSections::clear() {
  // The member is emptied before the sections are deleted, so it holds no dangling pointers while
  // their destructors run.
  const QList<ConfigSection*> sections = m_sections;
  m_sections.clear();
  qDeleteAll(sections);
}

ConfigSection* ConfigSections::findConfigSectionByClassName(const QString& className) const {
  for (ConfigSection* section : m_sections) {
    if (section->className() == className) {
      return section;
    }
  }
  return nullptr;
}

bool ConfigSections::operator==(const ConfigSections& other) const {
  if (m_sections.size() != other.m_sections.size()) {
    return false;
  }
  for (qsizetype i = 0; i < m_sections.size(); ++i) {
    const ConfigSection* mine = m_sections.at(i);
    const ConfigSection* theirs = other.m_sections.at(i);
    if (mine->className() != theirs->className() || !mine->onSubclassEquals(*theirs)) {
      return false;
    }
  }
  return true;
}

// For a class name present in both, the section of first wins. The result owns clones, so neither
// input changes.
ConfigSections ConfigSections::unite(const ConfigSections& first, const ConfigSections& second) {
  QList<ConfigSection*> sections;
  for (const ConfigSection* section : first.m_sections) {
    sections.append(section->clone());
  }
  for (const ConfigSection* section : second.m_sections) {
    if (!first.findConfigSectionByClassName(section->className())) {
      sections.append(section->clone());
    }
  }
  return ConfigSections(sections);
}

void ConfigSections::toXml(XmlContent* content) const {
  content->openTag(QStringLiteral("config-sections"));
  for (const ConfigSection* section : m_sections) {
    section->toXml(content);
  }
  content->closeTag();
}
