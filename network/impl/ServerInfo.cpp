/*
 * Keeps a protocol version range, a server id and a set of message types, and tells whether a
 * given version lies within that range.
 */
#include "network/ServerInfo.h"

#include "core/prime/ToStringHelper.h"

ServerInfo::ServerInfo(qint16 minProtocolVersion, qint16 maxProtocolVersion, const QByteArray& serverId,
                       const FlatSet<qint16>& messageTypes)
    : m_minProtocolVersion(minProtocolVersion),
      m_maxProtocolVersion(maxProtocolVersion),
      m_serverId(serverId),
      m_messageTypes(messageTypes) {}

bool ServerInfo::isProtocolSupported(int version) const {
  // Both ends belong to the range: with 3 to 5, versions 3 and 5 pass and 6 does not.
  return m_minProtocolVersion <= version && version <= m_maxProtocolVersion;
}

QString ServerInfo::toString() const {
  ToStringHelper helper(QStringLiteral("ServerInfo"));
  // Only the version range goes into the text, not the server id or the message types.
  helper.append(QStringLiteral("m_minProtocolVersion"), m_minProtocolVersion);
  helper.append(QStringLiteral("m_maxProtocolVersion"), m_maxProtocolVersion);
  return helper.toString();
}
