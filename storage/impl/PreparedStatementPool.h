#pragma once
// Each SQL literal compiled once per connection, found again by the literal's address. Fetching a
// statement that is no SELECT opens the batch transaction.
#include <QHash>

class SQLiteDatabase;
class SQLiteStatement;

namespace storage_impl {

class TransactionAutomator;

class PreparedStatementPool {
 public:
  explicit PreparedStatementPool(SQLiteDatabase* database);
  // Commits an open batch first, then finalizes every statement.
  ~PreparedStatementPool();

  PreparedStatementPool(const PreparedStatementPool&) = delete;
  PreparedStatementPool& operator=(const PreparedStatementPool&) = delete;

  SQLiteDatabase* database() const { return m_database; }
  TransactionAutomator* transactionAutomator() const { return m_transactionAutomator; }

  // sql must be a string literal (static lifetime): it is looked up by address. Throws.
  SQLiteStatement* preparedStatement(const char* sql);

  // True when the text begins with "SELECT " (upper case, one blank).
  static bool isSelectStatement(const char* sql);

 private:
  SQLiteDatabase* m_database;
  QHash<long long, SQLiteStatement*> m_statements;
  TransactionAutomator* m_transactionAutomator;
};

}  // namespace storage_impl
