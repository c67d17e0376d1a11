#pragma once
// The one process-wide owner of every setting: the application-wide ("common") sections under the
// settings group "common_configs", the per-profile section types and the profiles.
#include <QList>
#include <QObject>
#include <QString>

#include "config/ConfigSections.h"
#include "config/ConfigUpdatedEvent.h"
#include "config/Profile.h"
#include "config/ProfileNameChangedEvent.h"
#include "config/ProfileUpdatedEvent.h"
#include "config/UnfitSettingsFile.h"

class ConfigSection;

class ApplicationConfig : public QObject {
  Q_OBJECT

 public:
  // Stops the process when an instance exists or the application object lacks its names.
  explicit ApplicationConfig(QObject* parent = nullptr);
  ~ApplicationConfig() override;

  static ApplicationConfig* global();
  // Whether global() has an instance to give (it ends the process when it has none).
  static bool hasGlobal() { return s_globalInstance != nullptr; }

  void registerCommonConfigSection(const ConfigSection& section);
  void registerCommonConfigSections(const ConfigSections& sections);
  void registerProfileConfigSection(const ConfigSection& section);
  void registerProfileConfigSections(const ConfigSections& sections);

  const ConfigSections& commonConfigSections() const { return m_commonConfigSections; }
  // Stores the sections and announces the change on the next turn of the event loop.
  void setCommonConfigSections(const ConfigSections& sections);

  QList<Profile*> profiles() const { return m_profiles; }
  QList<Profile*> activeProfiles() const;
  // Names are compared ignoring case.
  Profile* findProfile(const QString& name) const;
  // Null (logged) for a name that is not safe as a settings group.
  Profile* getOrCreateProfile(const QString& name);
  void deleteProfile(const QString& name);
  void renameProfile(const QString& oldName, const QString& newName);

  QString toXml() const;

  // Returns once every change of the settings made so far is in the settings file on the disk,
  // for another process that reads it: changes are otherwise written in the background.
  static void writeSettingsToDisk();

  static QString settingsFilePath();
  // Where what stood at the settings file's place was set aside at the start, since it could not
  // be read as settings (bytes of no settings file, a folder): the settings started from their
  // defaults. Empty when the file was read, or there was none.
  static QString setAsideSettingsFilePath();
  // What was unfit to open at the start at the places of the other files that the settings read
  // (the organisation's file, the system's files, the settings file's locks), and at the settings
  // file's own place when it could not be set aside. What could not be set aside is left unread;
  // when it is the user's, the settings are kept in memory only (hasSettingsWriteFailed()).
  static QList<UnfitSettingsFile> unfitSettingsFiles();
  // True once writing the settings file has failed in this run, or from the start when it had to
  // be left unread: what changed since is kept in memory only, until the process ends.
  static bool hasSettingsWriteFailed();

 signals:
  void profileCreated(Profile* profile);
  void profileDeleted(Profile* profile);
  void profileNameChanged(const ProfileNameChangedEvent& event);
  void profileActiveChanged(Profile* profile);
  void profileUpdated(const ProfileUpdatedEvent& event);
  void configUpdated(const ConfigUpdatedEvent& event);
  void showOptionsWidgetRequested(Profile* profile, const QString& pageName);
  // Once, on the first failed write of the settings file.
  void settingsWriteFailed();

 private slots:
  void onProfileActiveChanged();

 private:
  void reloadProfiles();
  void connectProfile(Profile* profile);
  // Takes the profile out of the list, announces it and deletes it later.
  void removeProfile(Profile* profile);

  ConfigSections m_commonConfigSections;
  ConfigSections m_profileConfigSectionTypes;
  QList<Profile*> m_profiles;

  static ApplicationConfig* s_globalInstance;
};
