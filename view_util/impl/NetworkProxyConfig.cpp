#include "view_util/NetworkProxyConfig.h"

#include "core/misc/PasswordEncryptor.h"
#include "network/ProxySettings.h"
#include "view_util/SettingsFilePasswords.h"

namespace {
const QString kProxyEnabledKey = QStringLiteral("m_isProxyEnabled");
const QString kProxyServerHostKey = QStringLiteral("m_proxyServerHost");
const QString kProxyServerPortKey = QStringLiteral("m_proxyServerPort");
const QString kProxyUserNameKey = QStringLiteral("m_proxyUserName");
}  // namespace

const QString NetworkProxyConfig::ClassName = QStringLiteral("NetworkProxyConfig");
const QString NetworkProxyConfig::PasswordKey = QStringLiteral("m_proxyUserPassword");

NetworkProxyConfig::NetworkProxyConfig() : ConfigSectionBase(QStringLiteral("network-proxy")) { fromOpts(Opts()); }

Opts NetworkProxyConfig::toOpts() const {
  Opts opts;
  opts.putBool(kProxyEnabledKey, m_isProxyEnabled);
  opts.putString(kProxyServerHostKey, m_proxyServerHost);
  opts.putUInt16(kProxyServerPortKey, m_proxyServerPort);
  opts.putString(kProxyUserNameKey, m_proxyUserName);
  if (SettingsFilePasswords::isWritten(m_proxyUserPassword, m_proxyUserPasswordKeptBySecretStore))
    opts.putString(PasswordKey, PasswordEncryptor::encryptPassword(m_proxyUserPassword));
  return opts;
}

void NetworkProxyConfig::fromOpts(const Opts& opts) {
  m_isProxyEnabled = opts.getBool(kProxyEnabledKey, false);
  m_proxyServerHost = opts.getString(kProxyServerHostKey, QString());
  m_proxyServerPort = opts.getUInt16(kProxyServerPortKey, 0);
  m_proxyUserName = opts.getString(kProxyUserNameKey, QString());
  QString scrambled;
  if (opts.getString(PasswordKey, &scrambled)) {
    m_proxyUserPassword = PasswordEncryptor::decryptPassword(scrambled);
  }
}

bool NetworkProxyConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const NetworkProxyConfig&>(other);
}

QStringList NetworkProxyConfig::secretKeys() const { return {PasswordKey}; }

bool NetworkProxyConfig::operator==(const NetworkProxyConfig& other) const {
  return m_isProxyEnabled == other.m_isProxyEnabled && m_proxyServerHost == other.m_proxyServerHost &&
         m_proxyServerPort == other.m_proxyServerPort && m_proxyUserName == other.m_proxyUserName &&
         m_proxyUserPassword == other.m_proxyUserPassword;
}

ProxySettings NetworkProxyConfig::proxySettings() const {
  if (!m_isProxyEnabled) {
    return ProxySettings();
  }
  return ProxySettings(m_proxyServerHost, m_proxyServerPort, m_proxyUserName, m_proxyUserPassword);
}
