#pragma once
// Announce a change of settings sections on the next turn of the event loop. Each change has its
// own emitter; an emitter whose target is gone or removed drops its announcement.
#include <QObject>
#include <QPointer>

#include "config/ConfigSections.h"

class ApplicationConfig;
class Profile;

namespace application_config_core_impl {

class ConfigUpdatedSignalEmitter : public QObject {
  Q_OBJECT

 public:
  static void emitLater(ApplicationConfig* config, const ConfigSections& oldSections);

 private:
  ConfigUpdatedSignalEmitter(ApplicationConfig* config, const ConfigSections& oldSections);
  void fire();

  QPointer<ApplicationConfig> m_config;
  ConfigSections m_oldSections;
};

class ProfileUpdatedSignalEmitter : public QObject {
  Q_OBJECT

 public:
  static void emitLater(Profile* profile, const ConfigSections& oldSections);

 private:
  ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldSections);
  void fire();

  QPointer<Profile> m_profile;
  ConfigSections m_oldSections;
};

}  // namespace application_config_core_impl
