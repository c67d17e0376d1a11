#pragma once
// Announces a change of a profile's settings sections.
#include <QString>

#include "config/ConfigSections.h"

class Profile;

class ProfileUpdatedEvent {
 public:
  ProfileUpdatedEvent();
  ProfileUpdatedEvent(const Profile* profile, const ConfigSections& oldConfigSections);

  const Profile* profile() const { return m_profile; }
  // The profile's sections as they are now (not a copy).
  const ConfigSections& newConfigSections() const;
  const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }

  QString toString() const;

 private:
  const Profile* m_profile = nullptr;
  ConfigSections m_oldConfigSections;
};
