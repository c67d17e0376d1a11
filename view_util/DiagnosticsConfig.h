#pragma once
// The logger's configuration (its hexadecimal text, not interpreted here) and the echo switches
// that the client hands to the server as the user's session settings. Application-wide section
// "diagnostics".
#include "config/ConfigSectionBase.h"

class DiagnosticsConfig : public ConfigSectionBase<DiagnosticsConfig> {
 public:
  static const QString ClassName;

  DiagnosticsConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const DiagnosticsConfig& other) const;
  bool operator!=(const DiagnosticsConfig& other) const { return !(*this == other); }

  const QString& applicationLoggerConfig() const { return m_applicationLoggerConfig; }
  void setApplicationLoggerConfig(const QString& value) { m_applicationLoggerConfig = value; }
  bool isVoiceEchoEnabled() const { return m_isVoiceEchoEnabled; }
  void setVoiceEchoEnabled(bool value) { m_isVoiceEchoEnabled = value; }
  bool isScreenSharingEchoEnabled() const { return m_isScreenSharingEchoEnabled; }
  void setScreenSharingEchoEnabled(bool value) { m_isScreenSharingEchoEnabled = value; }
  bool isVideoEchoEnabled() const { return m_isVideoEchoEnabled; }
  void setVideoEchoEnabled(bool value) { m_isVideoEchoEnabled = value; }

 private:
  QString m_applicationLoggerConfig;
  bool m_isVoiceEchoEnabled = false;
  bool m_isScreenSharingEchoEnabled = false;
  bool m_isVideoEchoEnabled = false;
};
