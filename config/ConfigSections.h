#pragma once
// An owning list of settings sections, at most one per class, ordered by class name.
#include <QList>
#include <QString>

class ConfigSection;
class XmlContent;

class ConfigSections {
 public:
  ConfigSections();
  // Takes ownership; a second section of a class already given is deleted, the first one stays.
  explicit ConfigSections(const QList<ConfigSection*>& sections);
  ConfigSections(const ConfigSections& other);
  ConfigSections(ConfigSections&& other) noexcept;
  ConfigSections& operator=(const ConfigSections& other);
  ConfigSections& operator=(ConfigSections&& other) noexcept;
  ~ConfigSections();

  void clear();
  bool isEmpty() const { return m_sections.isEmpty(); }
  int size() const { return int(m_sections.size()); }
  const QList<ConfigSection*>& sections() const { return m_sections; }

  ConfigSection* findConfigSectionByClassName(const QString& className) const;

  bool operator==(const ConfigSections& other) const;
  bool operator!=(const ConfigSections& other) const { return !(*this == other); }

  // Clones of both lists; where both hold a class, the first list's values win.
  static ConfigSections unite(const ConfigSections& first, const ConfigSections& second);

  void toXml(XmlContent* content) const;

 private:
  QList<ConfigSection*> m_sections;
};
