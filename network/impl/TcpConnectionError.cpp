/*
 * Describes one connection failure as a value that can be compared and logged: a name, the error's
 * text, a description and the address concerned.
 */
#include "network/TcpConnectionError.h"

#include "core/prime/ToStringHelper.h"

// An error built from its parts counts as not null, even if all its texts are empty.
TcpConnectionError::TcpConnectionError(const QString& errorName, const QString& errorString,
                                       const QString& errorDescription, const HostPort& hostPort)
    : m_isNull(false),
      m_errorName(errorName),
      m_errorString(errorString),
      m_errorDescription(errorDescription),
      m_hostPort(hostPort) {}

bool TcpConnectionError::operator==(const TcpConnectionError& other) const {
  // The address is compared too, so the same failure at two servers gives two different errors.
  return m_isNull == other.m_isNull && m_errorName == other.m_errorName && m_errorString == other.m_errorString &&
         m_errorDescription == other.m_errorDescription && m_hostPort == other.m_hostPort;
}

QString TcpConnectionError::toString() const {
  ToStringHelper helper(QStringLiteral("TcpConnectionError"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_errorName"), m_errorName);
  helper.append(QStringLiteral("m_errorString"), m_errorString);
  helper.append(QStringLiteral("m_errorDescription"), m_errorDescription);
  helper.append(QStringLiteral("m_hostPort.toString()"), m_hostPort.toString());
  return helper.toString();
}
