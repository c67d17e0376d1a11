#pragma once
// One open session of a user as the server reports it. The session is named by the hash of its
// id; the id itself never reaches the client's other users.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class UserSessionInfo {
 public:
  UserSessionInfo() = default;
  UserSessionInfo(const QByteArray& userSessionIdHash, qint64 userSessionCreatedUtcInMillis,
                  quint32 clientIpV4Address, qint8 clientType);

  // The name the server gives a session: the first 16 bytes of the SHA-1 of its id. The protocol,
  // the voice datagrams and the stored session snapshots all use it.
  static QByteArray hashOfUserSessionId(const QByteArray& userSessionId);

  bool isNull() const { return m_isNull; }
  const QByteArray& userSessionIdHash() const { return m_userSessionIdHash; }
  qint64 userSessionCreatedUtcInMillis() const { return m_userSessionCreatedUtcInMillis; }
  // First octet in the most significant byte; 0 for a session without a connection.
  quint32 clientIpV4Address() const { return m_clientIpV4Address; }
  // The number of a ClientType; read it with ClientType::fromInt().
  qint8 clientType() const { return m_clientType; }

  QString toString() const;

  bool operator==(const UserSessionInfo& other) const;
  bool operator!=(const UserSessionInfo& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  QByteArray m_userSessionIdHash;
  qint64 m_userSessionCreatedUtcInMillis = 0;
  quint32 m_clientIpV4Address = 0;
  qint8 m_clientType = 0;
};
