#pragma once
// The table USER_SESSION_SNAPSHOT: one row per session, keyed by the hexadecimal hash of the
// session id (never the id itself, which would let anyone with the file act as that session).
#include "storage/UserSessionSnapshotDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class UserSessionSnapshotDaoImpl : public UserSessionSnapshotDao {
 public:
  // Creates the table when missing; throws.
  explicit UserSessionSnapshotDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~UserSessionSnapshotDaoImpl() override;

  // Each snapshot's session id is the hash of the session id it was stored with.
  QList<UserSessionSnapshot> allUserSessionSnapshots() const override;
  void insertUserSessionSnapshot(const UserSessionSnapshot& snapshot) override;
  // userSessionId may be the session id or its hash (the id of a snapshot read back).
  void deleteUserSessionSnapshotByUserSessionId(const QByteArray& userSessionId) override;
  void deleteAllUserSessionSnapshots() override;

 private:
  static UserSessionSnapshot fromRow(SQLiteStatementWrapper* row);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
