/*
 * Adapts VoipSettings to the configuration store by forwarding conversion and comparison to one
 * member, so a new setting needs no change in this class.
 */
#pragma once
// The application-wide section "voip" holding the VoIP settings.
#include "config/ConfigSectionBase.h"
#include "view_util/voip_settings/VoipSettings.h"

namespace voip_settings {

class VoipConfigSection : public ConfigSectionBase<VoipConfigSection> {
 public:
  static const QString ClassName;

  VoipConfigSection();
  explicit VoipConfigSection(const VoipSettings& settings);

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  // Expects other to be a VoipConfigSection as well; the cast inside is unchecked.
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const VoipConfigSection& other) const { return m_voipSettings == other.m_voipSettings; }
  bool operator!=(const VoipConfigSection& other) const { return !(*this == other); }

  const VoipSettings& voipSettings() const { return m_voipSettings; }
  // Replaces the value in memory; storing it takes a separate saveTo().
  void setVoipSettings(const VoipSettings& settings) { m_voipSettings = settings; }

 private:
  VoipSettings m_voipSettings;
};

}  // namespace voip_settings
