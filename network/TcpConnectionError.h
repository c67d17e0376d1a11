#pragma once
// One failure of the TCP connection, as the login dialog lists it.
#include <QMetaType>
#include <QString>

#include "core/misc/HostPort.h"

class TcpConnectionError {
 public:
  TcpConnectionError() = default;
  // errorName: the socket error's enumerator without its scope and without a trailing "Error".
  TcpConnectionError(const QString& errorName, const QString& errorString, const QString& errorDescription,
                     const HostPort& hostPort);

  bool isNull() const { return m_isNull; }
  const QString& errorName() const { return m_errorName; }
  // The socket's own text.
  const QString& errorString() const { return m_errorString; }
  // An English sentence about the kind of error.
  const QString& errorDescription() const { return m_errorDescription; }
  // The server address the connection was using.
  const HostPort& hostPort() const { return m_hostPort; }

  bool operator==(const TcpConnectionError& other) const;
  bool operator!=(const TcpConnectionError& other) const { return !(*this == other); }

  QString toString() const;

 private:
  bool m_isNull = true;
  QString m_errorName;
  QString m_errorString;
  QString m_errorDescription;
  HostPort m_hostPort;
};

Q_DECLARE_METATYPE(TcpConnectionError)
