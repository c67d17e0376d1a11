#pragma once
// What the server told about itself in its handshake response.
#include <QByteArray>
#include <QString>

#include "core/prime/FlatSet.h"

class ServerInfo {
 public:
  ServerInfo() = default;
  ServerInfo(qint16 minProtocolVersion, qint16 maxProtocolVersion, const QByteArray& serverId,
             const FlatSet<qint16>& messageTypes);

  qint16 minProtocolVersion() const { return m_minProtocolVersion; }
  qint16 maxProtocolVersion() const { return m_maxProtocolVersion; }
  const QByteArray& serverId() const { return m_serverId; }
  const FlatSet<qint16>& messageTypes() const { return m_messageTypes; }

  // Both bounds count as supported; the default value supports only version 0.
  bool isProtocolSupported(int version) const;

  QString toString() const;

 private:
  qint16 m_minProtocolVersion = 0;
  qint16 m_maxProtocolVersion = 0;
  QByteArray m_serverId;
  FlatSet<qint16> m_messageTypes;
};
