#include "storage/impl/DaoImplNeeds.h"

#include "sqlite/SQLiteDatabase.h"
#include "storage/impl/PreparedStatementPool.h"
#include "storage/impl/TransactionAutomator.h"

namespace storage_impl {

DaoImplNeeds::DaoImplNeeds(PreparedStatementPool* pool, EntityIdCounterDaoImpl* entityIdCounter)
    : m_pool(pool), m_entityIdCounter(entityIdCounter) {}

SQLiteDatabase* DaoImplNeeds::database() const {
  return m_pool->database();
}

SQLiteStatement* DaoImplNeeds::preparedStatement(const char* sql) {
  return m_pool->preparedStatement(sql);
}

void DaoImplNeeds::commitPendingWrites() {
  m_pool->transactionAutomator()->commitTransaction();
}

void DaoImplNeeds::execSqlQuery(const QByteArray& sql) {
  database()->exec(QString::fromUtf8(sql));
}

void DaoImplNeeds::createIndexesIfNotExists(const QString& tableName, const QList<QString>& columnNames) {
  for (const QString& columnName : columnNames) {
    database()->exec(QLatin1String("CREATE INDEX IF NOT EXISTS IDX_") + tableName + QLatin1Char('_') + columnName +
                     QLatin1String(" ON ") + tableName + QLatin1Char('(') + columnName + QLatin1Char(')'));
  }
}

}  // namespace storage_impl
