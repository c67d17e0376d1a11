/*
 * Hands out compiled statements by the address of their SQL text and keeps ownership of them, so
 * callers must not delete one. The database is only borrowed and must outlive the pool.
 */
#include "storage/impl/PreparedStatementPool.h"

#include <cstring>

#include "sqlite/SQLiteStatement.h"
#include "storage/impl/TransactionAutomator.h"

namespace storage_impl {

PreparedStatementPool::PreparedStatementPool(SQLiteDatabase* database)
    : m_database(database), m_transactionAutomator(new TransactionAutomator(database)) {}

PreparedStatementPool::~PreparedStatementPool() {
  // The last batch is committed while its statements still exist.
  delete m_transactionAutomator;
  qDeleteAll(m_statements);
}

SQLiteStatement* PreparedStatementPool::preparedStatement(const char* sql) {
  // Comes before the lookup because a statement found in the pool needs the open transaction as
  // much as a new one.
  if (!isSelectStatement(sql))
    m_transactionAutomator->ensureTransaction();
  const long long key = reinterpret_cast<long long>(sql);
  SQLiteStatement* statement = m_statements.value(key, nullptr);
  if (statement != nullptr)
    return statement;
  statement = new SQLiteStatement(QString::fromUtf8(sql), m_database);
  m_statements.insert(key, statement);
  return statement;
}

bool PreparedStatementPool::isSelectStatement(const char* sql) {
  return sql != nullptr && std::strncmp(sql, "SELECT ", 7) == 0;
}

}  // namespace storage_impl
