#pragma once
// What every data-access object receives: the connection, the statement pool, the creation of
// indexes and the id counter.
#include <QByteArray>
#include <QList>
#include <QString>

class SQLiteDatabase;
class SQLiteStatement;

namespace storage_impl {

class EntityIdCounterDaoImpl;
class PreparedStatementPool;

class DaoImplNeeds {
 public:
  DaoImplNeeds(PreparedStatementPool* pool, EntityIdCounterDaoImpl* entityIdCounter);

  SQLiteDatabase* database() const;
  // sql must be a string literal; see PreparedStatementPool.
  SQLiteStatement* preparedStatement(const char* sql);
  // Commits the open batch of writes now, so that another connection reads them; throws.
  void commitPendingWrites();
  EntityIdCounterDaoImpl* entityIdCounter() const { return m_entityIdCounter; }

  // Table, index and trigger statements, run at once outside the pool.
  void execSqlQuery(const QByteArray& sql);
  // "IDX_" + table + "_" + column for each column; names are literals of the calling object.
  void createIndexesIfNotExists(const QString& tableName, const QList<QString>& columnNames);

 private:
  PreparedStatementPool* m_pool;
  EntityIdCounterDaoImpl* m_entityIdCounter;
};

}  // namespace storage_impl
