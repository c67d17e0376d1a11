#pragma once
// One named set of per-profile settings sections (one account on one server) with an active flag,
// stored under the settings group "profile/" followed by the name.
#include <QObject>
#include <QString>

#include "config/ConfigSections.h"
#include "config/ProfileNameChangedEvent.h"
#include "config/ProfileUpdatedEvent.h"

class XmlContent;

namespace application_config_core_impl {
class ProfileUpdatedSignalEmitter;
}

class Profile : public QObject {
  Q_OBJECT

 public:
  ~Profile() override;

  const QString& profileName() const { return m_profileName; }
  const ConfigSections& configSections() const { return m_configSections; }

  bool isActive() const { return m_isActive; }
  void setActive(bool active);

  // Stores the sections that differ from the current ones and announces the change on the next
  // turn of the event loop.
  void setConfigSections(const ConfigSections& sections);

  void reload(const ConfigSections& sections);
  // Puts the values of a registered section in place as though they had been read with the
  // profile: nothing is stored and nothing is announced. For values kept outside the settings file
  // that arrive after the profile was loaded, which are no change of the user's.
  void putLoadedConfigSection(const ConfigSection& section);
  void save() const;
  void rename(const QString& newName);

  void toXml(XmlContent* content) const;

  // A name is one group of the settings store: it must not be empty, "." or "..", nor hold a path
  // separator or a control character other than DEL, so that it never reaches another group.
  static bool isSafeProfileName(const QString& name);
  static QString settingsGroup(const QString& profileName);

 public slots:
  void showOptionsWidget(const QString& pageName = QString());

 signals:
  void profileUpdated(const ProfileUpdatedEvent& event);
  void activeChanged();
  void showOptionsWidgetRequested(Profile* profile, const QString& pageName);
  void profileDeleted(Profile* profile);
  void profileNameChanged(const ProfileNameChangedEvent& event);

 private:
  friend class ApplicationConfig;
  friend class application_config_core_impl::ProfileUpdatedSignalEmitter;

  // Made only by ApplicationConfig; sections are the registered per-profile section types.
  Profile(const QString& name, const ConfigSections& sections);

  QString m_profileName;
  ConfigSections m_configSections;
  bool m_isActive = true;
  // Taken out of the configuration's list and about to be deleted: late announcements are dropped.
  bool m_isRemoved = false;
};
