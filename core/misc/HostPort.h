#pragma once
// A server address as the user or the settings give it: host text and port, or null.
#include <QMetaType>
#include <QString>

class HostPort {
 public:
  HostPort() = default;
  // Exactly the given host text and port; nothing is checked or trimmed here.
  HostPort(const QString& host, unsigned short port);

  bool isNull() const { return m_isNull; }
  const QString& host() const { return m_host; }
  unsigned short port() const { return m_port; }
  // Not null, a host that is not blank, and a port other than 0.
  bool isValid() const;

  // "host:port" as stored; a null address gives ":0".
  QString toHostPortString() const;
  // Splits at the last ':' and trims both sides; the null address when either side does not read.
  static HostPort fromHostPortString(const QString& text);

  bool operator==(const HostPort& other) const;
  bool operator!=(const HostPort& other) const { return !(*this == other); }

  QString toString() const;

 private:
  bool m_isNull = true;
  QString m_host;
  unsigned short m_port = 0;
};

Q_DECLARE_METATYPE(HostPort)
