#pragma once
// How a profile logs in: the server's host and port, the user name, the password and the automatic
// login switch. Per-profile section "login".
//
// The section holds the password in memory and the configuration keeps it in the system's secret
// store (Config). The settings file keeps it too, scrambled (SettingsFilePasswords), where no
// secret service can keep it and until the store has been seen to keep it at a later start; a
// password found there is read, so that it serves the session and, once the store keeps it,
// leaves the file.
#include "config/ConfigSectionBase.h"

class UserLoginSettings;

class LoginConfig : public ConfigSectionBase<LoginConfig> {
 public:
  static const QString ClassName;

  LoginConfig();

  Opts toOpts() const override;
  // Options without a password leave the password held in memory as it is.
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;
  QStringList secretKeys() const override;

  // All five fields: a change of the password alone is a change.
  bool operator==(const LoginConfig& other) const;
  bool operator!=(const LoginConfig& other) const { return !(*this == other); }

  const QString& queldaServerHost() const { return m_chatServerHost; }
  void setQueldaServerHost(const QString& host) { m_chatServerHost = host.trimmed(); }
  quint16 queldaServerPort() const { return m_chatServerPort; }
  void setQueldaServerPort(quint16 port) { m_chatServerPort = port; }
  const QString& userName() const { return m_userName; }
  void setUserName(const QString& userName) { m_userName = userName.trimmed(); }
  const QString& password() const { return m_password; }
  void setPassword(const QString& password) { m_password = password.trimmed(); }
  bool isAutoLoginEnabled() const { return m_isAutoLoginEnabled; }
  void setAutoLoginEnabled(bool value) { m_isAutoLoginEnabled = value; }
  // The password that the secret store was found to keep at a start after the one that gave it, so
  // that the settings file needs no copy of it; empty while none is. Neither stored nor compared.
  const QString& passwordKeptBySecretStore() const { return m_passwordKeptBySecretStore; }
  void setPasswordKeptBySecretStore(const QString& password) { m_passwordKeptBySecretStore = password; }

  // Host, port, user name and password each pass their input validator (the password as typed
  // for an existing account).
  bool isValidForLogin() const;
  // Host, port and user name pass their input validators: all a login needs but the password.
  bool hasValidServerAndUserName() const;
  bool isSameHostPortUserName(const LoginConfig& other) const;
  // What the network logs in with.
  UserLoginSettings userLoginSettings() const;

  // The key of the scrambled password in the settings file.
  static const QString PasswordKey;

 private:
  QString m_chatServerHost;
  quint16 m_chatServerPort = 0;
  QString m_userName;
  QString m_password;
  QString m_passwordKeptBySecretStore;
  bool m_isAutoLoginEnabled = true;
};
