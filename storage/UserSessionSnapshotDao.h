#pragma once
#include <QByteArray>
#include <QList>

class UserSessionSnapshot;

// A session id is a secret: the database keeps only its hash (the one the server uses to name
// sessions, see userSessionIdHash), so a snapshot read back carries that hash as its session id.
// Deleting accepts the session id or its hash.
class UserSessionSnapshotDao {
 public:
  virtual ~UserSessionSnapshotDao() {}

  // The first 16 bytes of the SHA-1 of the session id.
  static QByteArray userSessionIdHash(const QByteArray& userSessionId);

  virtual QList<UserSessionSnapshot> allUserSessionSnapshots() const = 0;
  virtual void insertUserSessionSnapshot(const UserSessionSnapshot& snapshot) = 0;
  virtual void deleteUserSessionSnapshotByUserSessionId(const QByteArray& userSessionId) = 0;
  virtual void deleteAllUserSessionSnapshots() = 0;
};
