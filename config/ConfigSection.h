#pragma once
// Base of every settings section: a small value class that turns its settings into an option
// tree and back. A component reads its section with the class's getFrom, changes a copy and
// stores it with saveTo (ConfigSectionBase.h gives the usual boilerplate).
#include <QString>
#include <QStringList>

#include "config/Opts.h"

class ApplicationConfig;
class ConfigSections;
class Profile;
class XmlContent;

class ConfigSection {
 public:
  explicit ConfigSection(const QString& subKey);
  virtual ~ConfigSection();

  virtual Opts toOpts() const = 0;
  virtual void fromOpts(const Opts& opts) = 0;
  virtual const QString& className() const = 0;
  virtual ConfigSection* clone() const = 0;
  // Called only with a section of the same class; copies every field, the sub key included.
  virtual void onSubclassAssign(const ConfigSection& other) = 0;
  // Called only with a section of the same class; compares the settings, not the sub key.
  virtual bool onSubclassEquals(const ConfigSection& other) const = 0;
  // Keys of the option tree (paths such as "m_password" or "proxy/m_password") whose values are
  // secrets: dumps leave them out.
  virtual QStringList secretKeys() const;

  // The section's name inside its settings group.
  const QString& subKey() const { return m_subKey; }

  void toXml(XmlContent* content) const;

  // Copies this section's values into the section of the same class in the list; logs and
  // changes nothing when the list has no such section.
  void saveTo(ConfigSections* sections) const;
  void saveTo(ApplicationConfig* config) const;
  void saveTo(Profile* profile) const;

 protected:
  ConfigSection(const ConfigSection& other) = default;
  ConfigSection& operator=(const ConfigSection& other) = default;

 private:
  QString m_subKey;
};
