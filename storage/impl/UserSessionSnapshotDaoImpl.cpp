/*
 * Keeps session snapshots in SQLite under the hexadecimal form of the session id's hash. Inserting
 * hashes the id and encodes it; reading decodes the hexadecimal but cannot undo the hash, so an id
 * makes no full round trip and deletion has to look for two forms. The constructor makes the table
 * the other methods need.
 */
#include "storage/impl/UserSessionSnapshotDaoImpl.h"

#include <QDebug>

#include "core/prime/ByteArrayUtil.h"
#include "model_types/UserSessionSnapshot.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"

namespace storage_impl {

UserSessionSnapshotDaoImpl::UserSessionSnapshotDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS USER_SESSION_SNAPSHOT (USER_SESSION_ID TEXT PRIMARY KEY, USER_ID INTEGER NOT NULL, "
      "PROPERTIES BLOB NOT NULL, LAST_ACCESSED_BY_CLIENT_UTC_MILLIS INTEGER NOT NULL, FOREIGN KEY (USER_ID) "
      "REFERENCES USER (USER_ID))");
}

UserSessionSnapshotDaoImpl::~UserSessionSnapshotDaoImpl() {}

QList<UserSessionSnapshot> UserSessionSnapshotDaoImpl::allUserSessionSnapshots() const {
  // Without ORDER BY the order of the snapshots is SQLite's choice; callers must not build on it.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM USER_SESSION_SNAPSHOT"));
  QList<UserSessionSnapshot> snapshots;
  while (statement.nextRow())
    snapshots.append(fromRow(&statement));
  return snapshots;
}

// A plain INSERT, not a replacing one: a second snapshot of the same session breaks the primary
// key, so the earlier one has to be deleted first.
void UserSessionSnapshotDaoImpl::insertUserSessionSnapshot(const UserSessionSnapshot& snapshot) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT INTO USER_SESSION_SNAPSHOT (USER_SESSION_ID, USER_ID, PROPERTIES, LAST_ACCESSED_BY_CLIENT_UTC_MILLIS) "
      "VALUES (?, ?, ?, ?)"));
  statement.bind(userSessionIdHash(snapshot.userSessionId()).toHex());
  statement.bind(snapshot.userId());
  statement.bind(snapshot.properties().toByteArray());
  statement.bind(snapshot.lastAccessedByClientUtcMillis());
  statement.exec();
}

void UserSessionSnapshotDaoImpl::deleteUserSessionSnapshotByUserSessionId(const QByteArray& userSessionId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "DELETE FROM USER_SESSION_SNAPSHOT WHERE USER_SESSION_ID = ? OR USER_SESSION_ID = ?"));
  // Given a session id, this first value matches the stored key. Given the id of a snapshot read
  // back, hashing would hash it twice, and the second value, its plain hexadecimal form, matches
  // instead.
  statement.bind(userSessionIdHash(userSessionId).toHex());
  statement.bind(userSessionId.toHex());
  statement.exec();
}

void UserSessionSnapshotDaoImpl::deleteAllUserSessionSnapshots() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM USER_SESSION_SNAPSHOT"));
  statement.exec();
}

UserSessionSnapshot UserSessionSnapshotDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  // Read in the column order of CREATE TABLE, which SELECT * follows.
  const QString userSessionIdHex = row->nextString();
  const qint64 userId = row->nextInt64();
  const QByteArray properties = row->nextByteArray();
  const qint64 lastAccessedByClientUtcMillis = row->nextInt64();
  QByteArray userSessionId;
  // A key that does not parse is logged and the snapshot still returned, so one damaged key does
  // not keep allUserSessionSnapshots from the rows after it.
  if (!ByteArrayUtil::fromHex(userSessionIdHex.toUtf8(), &userSessionId))
    qCritical() << "Cannot parse userSessionIdHex:";
  return UserSessionSnapshot(userSessionId, userId, UserSessionSnapshotProperties::fromByteArray(properties),
                             lastAccessedByClientUtcMillis);
}

}  // namespace storage_impl
