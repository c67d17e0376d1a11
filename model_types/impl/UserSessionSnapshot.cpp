/*
 * Ties a session id to its user, its properties and the time of the client's last access, as one
 * value with comparison and a text form. The four-argument constructor marks the value as not
 * null, and equality includes that flag.
 */
#include "model_types/UserSessionSnapshot.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

UserSessionSnapshot::UserSessionSnapshot(const QByteArray& userSessionId, qint64 userId,
                                         const UserSessionSnapshotProperties& properties,
                                         qint64 lastAccessedByClientUtcMillis)
    : m_isNull(false),
      m_userSessionId(userSessionId),
      m_userId(userId),
      m_properties(properties),
      m_lastAccessedByClientUtcMillis(lastAccessedByClientUtcMillis) {}

// The text leaves out m_userSessionId, while operator== compares it, so two snapshots that differ
// only in the id print alike yet are unequal.
QString UserSessionSnapshot::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_userId", m_userId);
  helper.append("m_properties.toString()", m_properties.toString());
  helper.append("m_lastAccessedByClientUtcMillis", m_lastAccessedByClientUtcMillis);
  return helper.toString();
}

bool UserSessionSnapshot::operator==(const UserSessionSnapshot& other) const {
  return m_isNull == other.m_isNull && m_userSessionId == other.m_userSessionId && m_userId == other.m_userId &&
         m_properties == other.m_properties &&
         m_lastAccessedByClientUtcMillis == other.m_lastAccessedByClientUtcMillis;
}
