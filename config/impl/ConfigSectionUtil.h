#pragma once
// Loads and saves a list of settings sections under a settings group, one subgroup per section.
#include <QString>

class ConfigSections;

namespace application_config_core_impl {

class ConfigSectionUtil {
 public:
  ConfigSectionUtil() = delete;

  // Resets every section from the store: what was never stored takes its default.
  static void load(const QString& group, ConfigSections* sections);
  static void save(const QString& group, const ConfigSections& sections);

  // The settings key of a section: the group as a clean path, "/" and the sub key.
  static QString sectionKey(const QString& group, const QString& subKey);
};

}  // namespace application_config_core_impl
