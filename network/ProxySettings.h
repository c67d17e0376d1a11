#pragma once
// The SOCKS5 proxy that the TCP connection and the voice channel go through.
#include <QMetaType>
#include <QString>

class ProxySettings {
 public:
  // The null value: connect directly, without a proxy.
  ProxySettings() = default;
  // Never null, even with empty texts and port 0.
  ProxySettings(const QString& host, quint16 port, const QString& userName, const QString& password);

  bool isNull() const { return m_isNull; }
  const QString& host() const { return m_host; }
  quint16 port() const { return m_port; }
  const QString& userName() const { return m_userName; }
  const QString& password() const { return m_password; }

  // Never shows the password.
  QString toString() const;

 private:
  bool m_isNull = true;
  QString m_host;
  quint16 m_port = 0;
  QString m_userName;
  QString m_password;
};

Q_DECLARE_METATYPE(ProxySettings)
