/*
 * Describes a session by a shortened hash of its id, its creation time, client address and client
 * type. The id itself is not stored: the constructor takes a ready-made hash, and
 * hashOfUserSessionId makes one from an id.
 */
#include "model_types/UserSessionInfo.h"

#include "core/misc/IpV4Address.h"
#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

#include <QCryptographicHash>

QByteArray UserSessionInfo::hashOfUserSessionId(const QByteArray& userSessionId) {
  // SHA-1 gives 20 bytes and left(16) keeps the first 16, so toString shows such a hash as 32 hex
  // digits. Changing the length would stop new hashes from matching ones already kept.
  return QCryptographicHash::hash(userSessionId, QCryptographicHash::Sha1).left(16);
}

UserSessionInfo::UserSessionInfo(const QByteArray& userSessionIdHash, qint64 userSessionCreatedUtcInMillis,
                                 quint32 clientIpV4Address, qint8 clientType)
    : m_isNull(false),
      m_userSessionIdHash(userSessionIdHash),
      m_userSessionCreatedUtcInMillis(userSessionCreatedUtcInMillis),
      m_clientIpV4Address(clientIpV4Address),
      m_clientType(clientType) {}

QString UserSessionInfo::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_userSessionIdHash", QString::fromLatin1(m_userSessionIdHash.toHex()));
  helper.append("m_userSessionCreatedUtcInMillis", m_userSessionCreatedUtcInMillis);
  helper.append("m_clientIpV4Address", IpV4Address::toDotSeparatedString(m_clientIpV4Address));
  // qint8 is a character type in C++; the cast hands over a number.
  helper.append("m_clientType", int(m_clientType));
  return helper.toString();
}

bool UserSessionInfo::operator==(const UserSessionInfo& other) const {
  return m_isNull == other.m_isNull && m_userSessionIdHash == other.m_userSessionIdHash &&
         m_userSessionCreatedUtcInMillis == other.m_userSessionCreatedUtcInMillis &&
         m_clientIpV4Address == other.m_clientIpV4Address && m_clientType == other.m_clientType;
}
