/*
 * Stores user pictures in SQLite and reads them back, whole or only as modification times. The
 * constructor makes the table; after that a call prepares its statement through m_daoImplNeeds,
 * binds its values in the order of the placeholders and runs it. Properties are turned into bytes
 * on the way in and parsed again in fromRow. The checksum covers user ids and modification times
 * alone, so pictures can be compared without touching the image data.
 */
#include "storage/impl/UserPictureDaoImpl.h"

#include <QCryptographicHash>
#include <QList>

#include "model_types/UserPicture.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/SqlIdList.h"

namespace storage_impl {

UserPictureDaoImpl::UserPictureDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  // An existing table is left as it is, so a column added here does not reach a database made
  // earlier.
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS USER_PICTURE (USER_ID INTEGER PRIMARY KEY, IMAGE_DATA BLOB, PROPERTIES BLOB, "
      "CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL, FOREIGN KEY (USER_ID) "
      "REFERENCES USER (USER_ID))");
}

UserPictureDaoImpl::~UserPictureDaoImpl() {}

// USER_ID is the key, so a user's second picture replaces the whole earlier row, its creation time
// included.
void UserPictureDaoImpl::insertOrReplaceUserPicture(const UserPicture& userPicture) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT OR REPLACE INTO USER_PICTURE (USER_ID, IMAGE_DATA, PROPERTIES, CREATED_UTC_MILLIS, "
      "LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?)"));
  statement.bind(userPicture.userId());
  statement.bind(userPicture.imageData());
  statement.bind(userPicture.properties().toByteArray());
  statement.bind(userPicture.createdUtcMillis());
  statement.bind(userPicture.lastModifiedUtcMillis());
  statement.exec();
}

void UserPictureDaoImpl::deleteUserPictureByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM USER_PICTURE WHERE USER_ID = ?"));
  statement.bind(userId);
  statement.exec();
}

UserPicture UserPictureDaoImpl::findUserPictureByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM USER_PICTURE WHERE USER_ID = ?"));
  statement.bind(userId);
  return statement.nextRow() ? fromRow(&statement) : UserPicture();
}

// The ids go in as one JSON array, so the SQL text is the same for any number of them. ORDER BY
// fixes the order of the digested pairs. An id without a picture adds nothing: for ids 3, 5 and 9,
// with 3 changed at 1000, 5 at 2000 and no row for 9, the list is 3, 1000, 5, 2000, which is 32
// bytes. With no rows at all the result is the SHA-1 of empty input.
QByteArray UserPictureDaoImpl::usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT USER_ID, LAST_MODIFIED_UTC_MILLIS FROM USER_PICTURE WHERE USER_ID IN (SELECT value FROM "
      "json_each(?)) ORDER BY USER_ID ASC"));
  statement.bind(jsonArrayOfIds(userIds));
  QList<qint64> values;
  while (statement.nextRow()) {
    values.append(statement.nextInt64());
    values.append(statement.nextInt64());
  }
  // The server digests the same 8-byte little-endian pairs; the list's memory is exactly that on
  // the little-endian hosts the client runs on.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(values.constData()), values.size() * qsizetype(sizeof(qint64))),
      QCryptographicHash::Sha1);
}

qint64 UserPictureDaoImpl::userPictureLastModifiedUtcMillisByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT LAST_MODIFIED_UTC_MILLIS FROM USER_PICTURE WHERE USER_ID = ?"));
  statement.bind(userId);
  // -1 stands for a user without a picture row.
  return statement.nextRow() ? statement.nextInt64() : -1;
}

qint64 UserPictureDaoImpl::userPictureCount() {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT COUNT (*) FROM USER_PICTURE"));
  return statement.nextRow() ? statement.nextInt64() : 0;
}

UserPicture UserPictureDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  // The reads follow the column order of CREATE TABLE, which SELECT * returns. The locals keep
  // that order; as arguments of the constructor call the reads could run in any order.
  const qint64 userId = row->nextInt64();
  const QByteArray imageData = row->nextByteArray();
  const UserPictureProperties properties = UserPictureProperties::fromByteArray(row->nextByteArray());
  const qint64 createdUtcMillis = row->nextInt64();
  const qint64 lastModifiedUtcMillis = row->nextInt64();
  return UserPicture(userId, imageData, properties, createdUtcMillis, lastModifiedUtcMillis);
}

}  // namespace storage_impl
