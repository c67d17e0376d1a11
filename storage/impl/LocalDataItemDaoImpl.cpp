/*
 * Keeps the rows of LOCAL_DATA_ITEM and, for the StorageCache type, the triggers that go with
 * them. Storing such an item lists the other tables and puts three triggers on each; deleting by
 * that type drops them again. The triggers are part of the database file, so they outlast this
 * object and fire without its help. Values travel as bound parameters of prepared statements,
 * while trigger changes are built as text and run through execSqlQuery.
 */
#include "storage/impl/LocalDataItemDaoImpl.h"

#include "model_types/EntityType.h"
#include "model_types/LocalDataItem.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"

namespace storage_impl {

namespace {

// An INSERT OR REPLACE on a watched table is caught by its INSERT trigger: SQLite fires DELETE
// triggers for replaced rows only when recursive triggers are on.
const QString kTriggerOperations[] = {QStringLiteral("INSERT"), QStringLiteral("DELETE"), QStringLiteral("UPDATE")};

// Table names come from the database file, not from the program: quoted as identifiers, no name
// can change what the trigger statement does.
QString quotedIdentifier(const QString& name) {
  QString escaped = name;
  // Doubling is SQL's escape for a quote inside a quoted identifier: a"b becomes "a""b".
  escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

LocalDataItemDaoImpl::LocalDataItemDaoImpl(DaoImplNeeds* daoImplNeeds) : m_daoImplNeeds(daoImplNeeds) {
  m_daoImplNeeds->execSqlQuery(
      "CREATE TABLE IF NOT EXISTS LOCAL_DATA_ITEM (LOCAL_DATA_ITEM_ID INTEGER PRIMARY KEY, DATA_TYPE INTEGER NOT NULL, "
      "DATA BLOB)");
  // A trigger runs its delete by DATA_TYPE for each row written elsewhere, even when no snapshot
  // is left; the index spares it a scan of the table.
  m_daoImplNeeds->createIndexesIfNotExists("LOCAL_DATA_ITEM", {"DATA_TYPE"});
}

LocalDataItemDaoImpl::~LocalDataItemDaoImpl() {}

qint64 LocalDataItemDaoImpl::nextLocalDataItemId() {
  return m_daoImplNeeds->entityIdCounter()->nextEntityId(EntityType::LocalDataItem);
}

void LocalDataItemDaoImpl::insertOrReplaceLocalDataItem(const LocalDataItem& item) {
  {
    SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
        "INSERT OR REPLACE INTO LOCAL_DATA_ITEM (LOCAL_DATA_ITEM_ID, DATA_TYPE, DATA) VALUES (?, ?, ?)"));
    statement.bind(item.localDataItemId());
    statement.bind(int(item.dataType().value()));
    statement.bind(item.data());
    statement.exec();
  }
  // The block above ends the insert's wrapper before the schema changes. A repeated store comes
  // here again, and IF NOT EXISTS lets the existing triggers stand.
  if (item.dataType() == LocalDataItemDataType::StorageCache)
    createTriggers();
}

LocalDataItem LocalDataItemDaoImpl::findLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("SELECT * FROM LOCAL_DATA_ITEM WHERE LOCAL_DATA_ITEM_ID = ?"));
  statement.bind(localDataItemId);
  return statement.nextRow() ? fromRow(&statement) : LocalDataItem();
}

LocalDataItemList LocalDataItemDaoImpl::selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType,
                                                                      int limit) {
  // Only -1 selects the statement without LIMIT. A limit of 0 gives an empty list, and SQLite
  // reads any other negative LIMIT as no limit.
  const bool isUnlimited = limit == -1;
  SQLiteStatementWrapper statement(
      isUnlimited ? m_daoImplNeeds->preparedStatement(
                        "SELECT * FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = ? ORDER BY LOCAL_DATA_ITEM_ID ASC")
                  : m_daoImplNeeds->preparedStatement(
                        "SELECT * FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = ? ORDER BY LOCAL_DATA_ITEM_ID ASC LIMIT ?"));
  statement.bind(int(dataType.value()));
  // The statement without LIMIT has one placeholder, so a second bind would have nowhere to go.
  if (!isUnlimited)
    statement.bind(limit);
  LocalDataItemList items;
  while (statement.nextRow())
    items.append(fromRow(&statement));
  return items;
}

void LocalDataItemDaoImpl::deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  SQLiteStatementWrapper statement(
      m_daoImplNeeds->preparedStatement("DELETE FROM LOCAL_DATA_ITEM WHERE LOCAL_DATA_ITEM_ID = ?"));
  statement.bind(localDataItemId);
  statement.exec();
}

void LocalDataItemDaoImpl::deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) {
  {
    SQLiteStatementWrapper statement(
        m_daoImplNeeds->preparedStatement("DELETE FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = ?"));
    statement.bind(int(dataType.value()));
    statement.exec();
  }
  // Without a StorageCache row the triggers have nothing to delete and would only slow down writes
  // to the other tables.
  if (dataType == LocalDataItemDataType::StorageCache)
    removeTriggers();
}

LocalDataItem LocalDataItemDaoImpl::fromRow(SQLiteStatementWrapper* row) {
  // Columns are read by position, in the order of CREATE TABLE, since the queries use SELECT *.
  // Each goes into its own local because C++ leaves the evaluation order of constructor arguments
  // open.
  const qint64 localDataItemId = row->nextInt64();
  const LocalDataItemDataType dataType = LocalDataItemDataType::fromInt(row->nextInt32());
  const QByteArray data = row->nextByteArray();
  return LocalDataItem(localDataItemId, dataType, data);
}

void LocalDataItemDaoImpl::createTriggers() {
  for (const QString& tableName : loadAvailableTableNames()) {
    for (const QString& operation : kTriggerOperations)
      createTrigger(tableName, operation);
  }
}

void LocalDataItemDaoImpl::removeTriggers() {
  for (const QString& tableName : loadAvailableTableNames()) {
    for (const QString& operation : kTriggerOperations)
      removeTrigger(tableName, operation);
  }
}

QList<QString> LocalDataItemDaoImpl::loadAvailableTableNames() {
  // LOCAL_DATA_ITEM is left out because a trigger there would delete the snapshot as soon as it is
  // replaced; sqlite_stat1 is SQLite's own table, on which it refuses triggers.
  SQLiteStatementWrapper statement(m_daoImplNeeds->preparedStatement(
      "SELECT name FROM sqlite_schema WHERE type == 'table' and name != 'LOCAL_DATA_ITEM' and name != 'sqlite_stat1'"));
  // All names are collected before the callers create or drop a trigger, so the schema is not
  // changed in the middle of reading it.
  QList<QString> tableNames;
  while (statement.nextRow())
    tableNames.append(statement.nextString());
  return tableNames;
}

void LocalDataItemDaoImpl::createTrigger(const QString& tableName, const QString& operation) {
  // For ROOM and INSERT this gives CREATE TRIGGER IF NOT EXISTS "ON_ROOM_ROW_INSERT" AFTER INSERT
  // ON "ROOM". The type is written in as a number because SQLite allows no bound parameters in a
  // trigger.
  const QString sql = QLatin1String("CREATE TRIGGER IF NOT EXISTS ") +
                      quotedIdentifier(composeTriggerName(tableName, operation)) + QLatin1String(" AFTER ") +
                      operation + QLatin1String(" ON ") + quotedIdentifier(tableName) +
                      QLatin1String(" BEGIN DELETE FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = ") +
                      QString::number(int(LocalDataItemDataType::StorageCache)) + QLatin1String(";END");
  m_daoImplNeeds->execSqlQuery(sql.toUtf8());
}

void LocalDataItemDaoImpl::removeTrigger(const QString& tableName, const QString& operation) {
  const QString sql =
      QLatin1String("DROP TRIGGER IF EXISTS ") + quotedIdentifier(composeTriggerName(tableName, operation));
  m_daoImplNeeds->execSqlQuery(sql.toUtf8());
}

// Creating and dropping both take the name from here. Triggers already in a file keep their old
// name, so after a change of this pattern removeTrigger would no longer find them.
QString LocalDataItemDaoImpl::composeTriggerName(const QString& tableName, const QString& operation) {
  return QLatin1String("ON_") + tableName + QLatin1String("_ROW_") + operation;
}

}  // namespace storage_impl
