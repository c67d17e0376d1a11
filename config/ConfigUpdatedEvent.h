#pragma once
// Announces a change of the application-wide settings sections.
#include "config/ConfigSections.h"

class ApplicationConfig;

class ConfigUpdatedEvent {
 public:
  ConfigUpdatedEvent();
  ConfigUpdatedEvent(ApplicationConfig* config, const ConfigSections& oldConfigSections);

  ApplicationConfig* config() const { return m_config; }
  // The configuration's sections as they are now (not a copy).
  const ConfigSections& newConfigSections() const;
  const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }

 private:
  ApplicationConfig* m_config = nullptr;
  ConfigSections m_oldConfigSections;
};
