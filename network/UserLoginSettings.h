#pragma once
// The account one profile connects and logs in with, as the host supplies it.
#include <QString>

class UserLoginSettings {
 public:
  // The null value: no account.
  UserLoginSettings() = default;
  // Never null, even with empty parts.
  UserLoginSettings(const QString& queldaServerHost, quint16 queldaServerPort, const QString& userName,
                    const QString& password);

  bool isNull() const { return m_isNull; }
  const QString& queldaServerHost() const { return m_queldaServerHost; }
  quint16 queldaServerPort() const { return m_queldaServerPort; }
  const QString& userName() const { return m_userName; }
  const QString& password() const { return m_password; }

  // Host, port and user name; never the password.
  QString toString() const;

 private:
  bool m_isNull = true;
  QString m_queldaServerHost;
  quint16 m_queldaServerPort = 0;
  QString m_userName;
  QString m_password;
};
