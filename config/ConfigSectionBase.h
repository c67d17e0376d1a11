#pragma once
// The boilerplate of a settings section class. A section derives from ConfigSectionBase<Itself>,
// declares `static const QString ClassName;`, passes its sub key to the constructor and calls
// fromOpts(Opts()) there, and implements toOpts and fromOpts.
#include <QDebug>

#include "config/ApplicationConfig.h"
#include "config/ConfigSection.h"
#include "config/ConfigSections.h"
#include "config/Profile.h"

// The section of class T in the list, or (logged) T's defaults, kept until the process ends.
template <class T>
const T& configSectionFrom(const ConfigSections& sections) {
  if (const ConfigSection* found = sections.findConfigSectionByClassName(T::ClassName)) {
    return static_cast<const T&>(*found);
  }
  qCritical().noquote().nospace() << "ConfigSection not found by configSectionClassName=" << T::ClassName;
  static const T defaults;
  return defaults;
}

template <class Derived>
class ConfigSectionBase : public ConfigSection {
 public:
  using ConfigSection::ConfigSection;

  const QString& className() const override { return Derived::ClassName; }
  ConfigSection* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
  void onSubclassAssign(const ConfigSection& other) override {
    static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
  }
  // Two sections are equal when they store the same; override to compare fields directly.
  bool onSubclassEquals(const ConfigSection& other) const override { return toOpts() == other.toOpts(); }

  static const Derived& getFrom(const ConfigSections& sections) { return configSectionFrom<Derived>(sections); }
  // The reference points into the configuration's or the profile's list: copy it to keep it.
  static const Derived& getFrom(const ApplicationConfig* config) {
    if (!config) {
      return configSectionFrom<Derived>(ConfigSections());
    }
    return configSectionFrom<Derived>(config->commonConfigSections());
  }
  static const Derived& getFrom(const Profile* profile) {
    if (!profile) {
      return configSectionFrom<Derived>(ConfigSections());
    }
    return configSectionFrom<Derived>(profile->configSections());
  }
};
