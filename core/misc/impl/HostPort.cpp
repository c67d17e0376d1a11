#include "core/misc/HostPort.h"

#include "core/prime/Scalars.h"
#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

HostPort::HostPort(const QString& host, unsigned short port) : m_isNull(false), m_host(host), m_port(port) {}

bool HostPort::isValid() const { return !m_isNull && !m_host.trimmed().isEmpty() && m_port != 0; }

QString HostPort::toHostPortString() const { return m_host + QLatin1Char(':') + QString::number(m_port); }

HostPort HostPort::fromHostPortString(const QString& text) {
  // The last colon splits, so that an IPv6 literal keeps its own colons in the host.
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return HostPort();
  const QString host = text.left(colon).trimmed();
  if (host.isEmpty()) return HostPort();
  unsigned short port = 0;
  if (!Scalars::fromString(text.mid(colon + 1).trimmed(), &port)) return HostPort();
  return HostPort(host, port);
}

bool HostPort::operator==(const HostPort& other) const {
  return m_isNull == other.m_isNull && m_host == other.m_host && m_port == other.m_port;
}

QString HostPort::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_host"), m_host);
  helper.append(QStringLiteral("m_port"), m_port);
  return helper.toString();
}
