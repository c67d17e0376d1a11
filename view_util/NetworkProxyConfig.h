#pragma once
// An optional SOCKS5 proxy of a profile: a switch, host, port, user name and password.
// Per-profile section "network-proxy". The password is kept as LoginConfig keeps its own: in
// memory and in the system's secret store, in the settings file where no secret service is and
// until the store has been seen to keep it at a later start.
#include "config/ConfigSectionBase.h"

class ProxySettings;

class NetworkProxyConfig : public ConfigSectionBase<NetworkProxyConfig> {
 public:
  static const QString ClassName;

  NetworkProxyConfig();

  Opts toOpts() const override;
  // Options without a password leave the password held in memory as it is.
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;
  QStringList secretKeys() const override;

  bool operator==(const NetworkProxyConfig& other) const;
  bool operator!=(const NetworkProxyConfig& other) const { return !(*this == other); }

  bool isProxyEnabled() const { return m_isProxyEnabled; }
  void setProxyEnabled(bool value) { m_isProxyEnabled = value; }
  const QString& proxyServerHost() const { return m_proxyServerHost; }
  void setProxyServerHost(const QString& value) { m_proxyServerHost = value; }
  quint16 proxyServerPort() const { return m_proxyServerPort; }
  void setProxyServerPort(quint16 value) { m_proxyServerPort = value; }
  const QString& proxyUserName() const { return m_proxyUserName; }
  void setProxyUserName(const QString& value) { m_proxyUserName = value; }
  const QString& proxyUserPassword() const { return m_proxyUserPassword; }
  void setProxyUserPassword(const QString& value) { m_proxyUserPassword = value; }
  // As LoginConfig::passwordKeptBySecretStore.
  const QString& proxyUserPasswordKeptBySecretStore() const { return m_proxyUserPasswordKeptBySecretStore; }
  void setProxyUserPasswordKeptBySecretStore(const QString& value) { m_proxyUserPasswordKeptBySecretStore = value; }

  // The proxy the network goes through: the null value (no proxy) while the switch is off.
  ProxySettings proxySettings() const;

  // The key of the scrambled password in the settings file.
  static const QString PasswordKey;

 private:
  bool m_isProxyEnabled = false;
  QString m_proxyServerHost;
  quint16 m_proxyServerPort = 0;
  QString m_proxyUserName;
  QString m_proxyUserPassword;
  QString m_proxyUserPasswordKeptBySecretStore;
};
