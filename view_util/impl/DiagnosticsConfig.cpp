#include "view_util/DiagnosticsConfig.h"

namespace {
const QString kApplicationLoggerConfigKey = QStringLiteral("m_applicationLoggerConfig");
const QString kVoiceEchoKey = QStringLiteral("m_isVoiceEchoEnabled");
const QString kScreenSharingEchoKey = QStringLiteral("m_isScreenSharingEchoEnabled");
const QString kVideoEchoKey = QStringLiteral("m_isVideoEchoEnabled");
}  // namespace

const QString DiagnosticsConfig::ClassName = QStringLiteral("DiagnosticsConfig");

DiagnosticsConfig::DiagnosticsConfig() : ConfigSectionBase(QStringLiteral("diagnostics")) { fromOpts(Opts()); }

Opts DiagnosticsConfig::toOpts() const {
  Opts opts;
  opts.putString(kApplicationLoggerConfigKey, m_applicationLoggerConfig);
  opts.putBool(kVoiceEchoKey, m_isVoiceEchoEnabled);
  opts.putBool(kScreenSharingEchoKey, m_isScreenSharingEchoEnabled);
  opts.putBool(kVideoEchoKey, m_isVideoEchoEnabled);
  return opts;
}

void DiagnosticsConfig::fromOpts(const Opts& opts) {
  m_applicationLoggerConfig = opts.getString(kApplicationLoggerConfigKey, QString());
  m_isVoiceEchoEnabled = opts.getBool(kVoiceEchoKey, false);
  m_isScreenSharingEchoEnabled = opts.getBool(kScreenSharingEchoKey, false);
  m_isVideoEchoEnabled = opts.getBool(kVideoEchoKey, false);
}

bool DiagnosticsConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const DiagnosticsConfig&>(other);
}

bool DiagnosticsConfig::operator==(const DiagnosticsConfig& other) const {
  return m_applicationLoggerConfig == other.m_applicationLoggerConfig &&
         m_isVoiceEchoEnabled == other.m_isVoiceEchoEnabled &&
         m_isScreenSharingEchoEnabled == other.m_isScreenSharingEchoEnabled &&
         m_isVideoEchoEnabled == other.m_isVideoEchoEnabled;
}
