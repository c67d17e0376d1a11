#pragma once
// The stored form of a session: its id, its user, its device data and its last access. The
// session id is a secret: the debug text leaves it out, its length too.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "model_types/UserSessionSnapshotProperties.h"

class UserSessionSnapshot {
 public:
  UserSessionSnapshot() = default;
  UserSessionSnapshot(const QByteArray& userSessionId, qint64 userId,
                      const UserSessionSnapshotProperties& properties, qint64 lastAccessedByClientUtcMillis);

  bool isNull() const { return m_isNull; }
  // The primary key.
  const QByteArray& userSessionId() const { return m_userSessionId; }
  qint64 userId() const { return m_userId; }
  const UserSessionSnapshotProperties& properties() const { return m_properties; }
  qint64 lastAccessedByClientUtcMillis() const { return m_lastAccessedByClientUtcMillis; }

  QString toString() const;

  bool operator==(const UserSessionSnapshot& other) const;
  bool operator!=(const UserSessionSnapshot& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  QByteArray m_userSessionId;
  qint64 m_userId = 0;
  UserSessionSnapshotProperties m_properties;
  qint64 m_lastAccessedByClientUtcMillis = 0;
};
