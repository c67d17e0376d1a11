/*
 * Stores users in the table USER, one row each, through prepared statements from DaoImplNeeds.
 * Values are bound and read by position, so the CREATE TABLE text, the column list of the insert
 * and the reads in fromRow must keep the same order. The finders and selectUsers both turn rows
 * into users through fromRow.
 */
#include "storage/impl/UserDaoImpl.h"

#include "model_types/EntityType.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"

namespace storage_impl {

UserDaoImpl::UserDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  // IF NOT EXISTS leaves an existing table as it is: a column added to this text alone does not
  // reach databases already created.
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS USER (USER_ID INTEGER PRIMARY KEY, USER_NAME TEXT UNIQUE NOT NULL, PASSWORD_HASH "
      "TEXT NOT NULL, ACCOUNT_STATUS INTEGER NOT NULL, IS_ADMIN INTEGER NOT NULL, PROPERTIES BLOB, CREATED_UTC_MILLIS "
      "INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL)");
  m_daoImplNeeds->createIndexesIfNotExists("USER", {"USER_NAME", "IS_ADMIN"});
}

UserDaoImpl::~UserDaoImpl() {}

qint64 UserDaoImpl::nextUserId() {
  return m_daoImplNeeds->entityIdCounter()->nextEntityId(EntityType::User);
}

// A conflict on either USER_ID or the unique USER_NAME replaces the old row: saving user 7 under a
// name held by user 3 removes row 3.
void UserDaoImpl::insertOrReplaceUser(const User& user) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "INSERT OR REPLACE INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, IS_ADMIN, PROPERTIES, "
      "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  statement.bind(user.userId());
  statement.bind(user.userName());
  statement.bind(QString(""));
  statement.bind(int(user.status().value()));
  statement.bind(user.isAdmin());
  statement.bind(user.properties().toByteArray());
  statement.bind(user.createdUtcMillis());
  statement.bind(user.lastModifiedUtcMillis());
  statement.exec();
}

void UserDaoImpl::deleteUserByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("DELETE FROM USER WHERE USER_ID = ?"));
  statement.bind(userId);
  statement.exec();
}

User UserDaoImpl::findUserByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM USER WHERE USER_ID = ?"));
  statement.bind(userId);
  // No row gives a default-constructed User rather than an exception.
  return statement.nextRow() ? fromRow(&statement) : User();
}

User UserDaoImpl::findUserByUserName(const QString& userName) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement("SELECT * FROM USER WHERE USER_NAME = ?"));
  statement.bind(userName);
  return statement.nextRow() ? fromRow(&statement) : User();
}

UserSet UserDaoImpl::selectAllUsers() {
  return selectUsers("SELECT * FROM USER ORDER BY USER_ID ASC");
}

UserSet UserDaoImpl::selectUsersByAdminRole(bool isAdmin) {
  // IS_ADMIN is NOT NULL, so the two conditions split the table with no user left out; any nonzero
  // value counts as admin.
  return isAdmin ? selectUsers("SELECT * FROM USER WHERE IS_ADMIN != 0 ORDER BY USER_ID ASC")
                 : selectUsers("SELECT * FROM USER WHERE IS_ADMIN = 0 ORDER BY USER_ID ASC");
}

// The text takes no parameters and must select all columns in table order, as fromRow expects.
UserSet UserDaoImpl::selectUsers(const char* sql) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(sql));
  UserSet users;
  while (statement.nextRow())
    users.insert(fromRow(&statement));
  return users;
}

// Needs a statement already standing on a row, with none of its columns read yet.
User UserDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  // Each call moves on to the next column, so the values are read in separate statements: C++ does
  // not fix the order in which constructor arguments in parentheses are evaluated.
  const qint64 userId = row->nextInt64();
  const QString userName = row->nextString();
  const QString passwordHash = row->nextString();
  const UserStatus status = UserStatus::fromInt(row->nextInt32());
  const bool isAdmin = row->nextBool();
  const UserProperties properties = UserProperties::fromByteArray(row->nextByteArray());
  const qint64 createdUtcMillis = row->nextInt64();
  const qint64 lastModifiedUtcMillis = row->nextInt64();
  return User(userId, userName, passwordHash, status, isAdmin, properties, createdUtcMillis, lastModifiedUtcMillis);
}

}  // namespace storage_impl
