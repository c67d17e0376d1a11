/*
 * Builds proxy settings that count as set, and prints them for diagnostics.
 */
#include "network/ProxySettings.h"

#include "core/prime/ToStringHelper.h"

ProxySettings::ProxySettings(const QString& host, quint16 port, const QString& userName, const QString& password)
    : m_isNull(false), m_host(host), m_port(port), m_userName(userName), m_password(password) {}

// The password is the one constructor argument that does not appear in this text, which therefore
// suits a log.
QString ProxySettings::toString() const {
  ToStringHelper helper(QStringLiteral("ProxySettings"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_host"), m_host);
  helper.append(QStringLiteral("m_port"), m_port);
  helper.append(QStringLiteral("m_userName"), m_userName);
  return helper.toString();
}
