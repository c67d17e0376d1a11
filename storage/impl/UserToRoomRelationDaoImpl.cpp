/*
 * Stores which user belongs to which room and answers questions from either side. Lists are
 * written and deleted in statements of kRowsPerInsert rows, and what is left over goes one row at
 * a time, so just two shapes of each statement are prepared. The constructor must have made the
 * table before anything else runs. Rows come back through fromRow, which readAll repeats for the
 * selects that return a set; the select of the whole table has a loop of its own to log its
 * progress.
 */
#include "storage/impl/UserToRoomRelationDaoImpl.h"

#include <QDebug>
#include <QElapsedTimer>

#include "core/misc/PercentFormatter.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/MultiRowInsert.h"
#include "storage/impl/SqlIdList.h"

namespace storage_impl {

namespace {
constexpr qsizetype kProgressStepRows = 50000;

// 3 is the number of columns named in the text; it has to change together with them and with the
// three binds a row in insertMemberships.
QByteArray membershipInsertSql(qsizetype rows) {
  return multiRowInsertSql("INSERT OR REPLACE INTO USER_TO_ROOM_RELATION (USER_ID, ROOM_ID, PROPERTIES) VALUES ", 3, rows);
}

// Built once for the life of the process: the statement pool finds statements by address.
const char* membershipInsertSqlFor(qsizetype rows) {
  // Only two texts exist, so rows must be 1 or kRowsPerInsert: any other number gets the long
  // text, whose placeholders would not match the values bound. The arrays are never changed, which
  // keeps the returned pointers valid.
  static const QByteArray oneRow = membershipInsertSql(1);
  static const QByteArray manyRows = membershipInsertSql(kRowsPerInsert);
  return rows == 1 ? oneRow.constData() : manyRows.constData();
}

// "(USER_ID = ? AND ROOM_ID = ?) OR ...": SQLite finds each pair by the primary key, where a
// "(USER_ID, ROOM_ID) IN (VALUES ...)" would walk the whole table.
QByteArray membershipDeleteSql(qsizetype rows) {
  // For 2 rows the condition is "(USER_ID = ? AND ROOM_ID = ?) OR (USER_ID = ? AND ROOM_ID = ?)",
  // with four values to bind, user before room. rows must be at least 1, or the text ends at
  // WHERE.
  QByteArray sql = "DELETE FROM USER_TO_ROOM_RELATION WHERE ";
  for (qsizetype row = 0; row < rows; ++row)
    sql += row == 0 ? "(USER_ID = ? AND ROOM_ID = ?)" : " OR (USER_ID = ? AND ROOM_ID = ?)";
  return sql;
}

// kRowsPerInsert relations from first on in one statement, built once for the life of the process
// as the inserts are.
void deleteMemberships(DaoImplNeeds* daoImplNeeds, const QList<UserToRoomRelation>& relations, qsizetype first) {
  // The caller makes sure that kRowsPerInsert relations are left from first on; the loop reads
  // them without a check of its own.
  static const QByteArray sql = membershipDeleteSql(kRowsPerInsert);
  SQLiteStatementWrapper statement(daoImplNeeds->preparedStatement(sql.constData()));
  for (qsizetype row = first; row < first + kRowsPerInsert; ++row) {
    statement.bind(relations.at(row).userId());
    statement.bind(relations.at(row).roomId());
  }
  statement.exec();
}

// The memberships of a batch nearly all have the same properties: their bytes are made once for
// a run of equal ones rather than once a row.
class PropertiesEncoder {
 public:
  // Only the last properties are remembered: the run A, A, B, A is encoded three times, for the
  // first A, for B and for the A after it. The reference is to the member, so its content changes
  // with the next call that encodes.
  const QByteArray& bytesOf(const UserToRoomRelationProperties& properties) {
    // Without m_hasLast, first properties equal to default-constructed ones would pass for already
    // encoded and get the empty initial bytes.
    if (!m_hasLast || !(properties == m_lastProperties)) {
      m_lastProperties = properties;
      m_lastBytes = properties.toByteArray();
      m_hasLast = true;
    }
    return m_lastBytes;
  }

 private:
  bool m_hasLast = false;
  UserToRoomRelationProperties m_lastProperties;
  QByteArray m_lastBytes;
};

// count relations from first on in one statement; of the same pair the later row wins, as it
// would written one by one.
void insertMemberships(DaoImplNeeds* daoImplNeeds, const QList<UserToRoomRelation>& relations, qsizetype first,
                       qsizetype count, PropertiesEncoder* encoder) {
  // count picks the SQL text, so it is either 1 or kRowsPerInsert.
  SQLiteStatementWrapper statement(daoImplNeeds->preparedStatement(membershipInsertSqlFor(count)));
  for (qsizetype row = first; row < first + count; ++row) {
    const UserToRoomRelation& relation = relations.at(row);
    statement.bind(relation.userId());
    statement.bind(relation.roomId());
    statement.bind(encoder->bytesOf(relation.properties()));
  }
  statement.exec();
}
}  // namespace

UserToRoomRelationDaoImpl::UserToRoomRelationDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS USER_TO_ROOM_RELATION (USER_ID INTEGER NOT NULL, ROOM_ID INTEGER NOT NULL, "
      "PROPERTIES BLOB, PRIMARY KEY (USER_ID, ROOM_ID), FOREIGN KEY (USER_ID) REFERENCES USER (USER_ID), FOREIGN KEY "
      "(ROOM_ID) REFERENCES ROOM (ROOM_ID))");
  // The primary key begins with USER_ID, so it does not serve a search by ROOM_ID alone, as
  // selectUserToRoomRelationsByRoomId makes.
  m_daoImplNeeds->createIndexesIfNotExists("USER_TO_ROOM_RELATION", {"USER_ID", "ROOM_ID"});
}

UserToRoomRelationDaoImpl::~UserToRoomRelationDaoImpl() {}

void UserToRoomRelationDaoImpl::insertOrReplaceUserToRoomRelation(const UserToRoomRelation& relation) {
  PropertiesEncoder encoder;
  insertMemberships(m_daoImplNeeds, {relation}, 0, 1, &encoder);
}

void UserToRoomRelationDaoImpl::insertOrReplaceUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  // One encoder serves the full batches and the single rows after them, so a run of equal
  // properties may cross from one statement to the next.
  PropertiesEncoder encoder;
  qsizetype first = 0;
  // Were kRowsPerInsert 100, 250 relations would make two full statements, from 0 and from 100,
  // and the loop below would write the last 50 singly. An empty list runs neither loop.
  for (; first + kRowsPerInsert <= relations.size(); first += kRowsPerInsert)
    insertMemberships(m_daoImplNeeds, relations, first, kRowsPerInsert, &encoder);
  for (; first < relations.size(); ++first)
    insertMemberships(m_daoImplNeeds, relations, first, 1, &encoder);
}

void UserToRoomRelationDaoImpl::deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("DELETE FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? AND ROOM_ID = ?"));
  statement.bind(userId);
  statement.bind(roomId);
  statement.exec();
}

void UserToRoomRelationDaoImpl::deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  qsizetype first = 0;
  for (; first + kRowsPerInsert <= relations.size(); first += kRowsPerInsert)
    deleteMemberships(m_daoImplNeeds, relations, first);
  // The remainder, fewer than kRowsPerInsert pairs, goes through the single delete. A pair that is
  // not in the table deletes nothing and is no error.
  for (; first < relations.size(); ++first)
    deleteUserToRoomRelationByUserIdAndRoomId(relations.at(first).userId(), relations.at(first).roomId());
}

UserToRoomRelationSet UserToRoomRelationDaoImpl::selectUserToRoomRelationsByUserId(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? ORDER BY ROOM_ID ASC"));
  statement.bind(userId);
  return readAll(&statement);
}

UserToRoomRelationSet UserToRoomRelationDaoImpl::selectUserToRoomRelationsByRoomId(qint64 roomId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM USER_TO_ROOM_RELATION WHERE ROOM_ID = ? ORDER BY USER_ID ASC"));
  statement.bind(roomId);
  return readAll(&statement);
}

// The room ids travel as one JSON array, so one SQL text serves sets of any size; an empty set
// matches no row.
UserToRoomRelationSet UserToRoomRelationDaoImpl::selectUserToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT * FROM USER_TO_ROOM_RELATION WHERE ROOM_ID IN (SELECT value FROM json_each(?)) ORDER BY USER_ID ASC, "
      "ROOM_ID ASC"));
  statement.bind(jsonArrayOfIds(roomIds));
  return readAll(&statement);
}

UserToRoomRelationSet UserToRoomRelationDaoImpl::selectAllUserToRoomRelations() {
  qint64 total = 0;
  {
    // The count is read first only to give the progress a total. Its block ends the statement
    // before the long read begins.
    SQLiteStatementWrapper count(m_daoImplNeeds->preparedStatement("SELECT COUNT (*) FROM USER_TO_ROOM_RELATION"));
    if (count.nextRow())
      total = count.nextInt64();
  }
  qDebug() << "Reading" << total << "user-to-room relations...";
  QElapsedTimer timer;
  timer.start();
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM USER_TO_ROOM_RELATION ORDER BY USER_ID ASC, ROOM_ID ASC"));
  UserToRoomRelationSet relations;
  while (statement.nextRow()) {
    relations.insert(fromRow(&statement));
    const qsizetype read = relations.size();
    // With 120000 rows this logs at 50000, 100000 and, as the last row, 120000. An empty table
    // never gets here, so the total divided by is not 0.
    if (read % kProgressStepRows == 0 || read == total)
      qDebug().noquote() << read << "-" << PercentFormatter::format(double(read), double(total));
  }
  qDebug() << "Done. Read" << relations.size() << "user-to-room relations in" << timer.elapsed() << "millis.";
  return relations;
}

UserToRoomRelation UserToRoomRelationDaoImpl::findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? AND ROOM_ID = ?"));
  statement.bind(userId);
  statement.bind(roomId);
  // A pair that is not stored gives a default-constructed relation.
  return statement.nextRow() ? fromRow(&statement) : UserToRoomRelation();
}

// The table is joined with itself: t2 finds the user's rooms, t1 everyone in them. If user 7 is in
// rooms 1 and 2, user 8 in 1 and user 9 in both, the result is 7, 8, 9; DISTINCT keeps 9 from
// appearing twice. The user's own rows match too, so he is missing only when he has no room.
FlatSet<qint64> UserToRoomRelationDaoImpl::userIdsByMutualRooms(qint64 userId) {
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT DISTINCT t1.USER_ID AS uid FROM USER_TO_ROOM_RELATION AS t1 INNER JOIN USER_TO_ROOM_RELATION AS t2 ON "
      "t1.ROOM_ID = t2.ROOM_ID WHERE t2.USER_ID = ? ORDER BY uid ASC"));
  statement.bind(userId);
  QList<qint64> userIds;
  while (statement.nextRow())
    userIds.append(statement.nextInt64());
  if (userIds.isEmpty())
    userIds.append(userId);
  return FlatSet<qint64>(userIds);
}

UserToRoomRelation UserToRoomRelationDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  // The order of these reads is the column order of CREATE TABLE; a new column there must be read
  // here at its place.
  const qint64 userId = row->nextInt64();
  const qint64 roomId = row->nextInt64();
  const UserToRoomRelationProperties properties = UserToRoomRelationProperties::fromByteArray(row->nextByteArray());
  return UserToRoomRelation(userId, roomId, properties);
}

// Takes a statement whose values are already bound and reads it to its end.
UserToRoomRelationSet UserToRoomRelationDaoImpl::readAll(SQLiteStatementWrapper* statement) {
  UserToRoomRelationSet relations;
  while (statement->nextRow())
    relations.insert(fromRow(statement));
  return relations;
}

}  // namespace storage_impl
