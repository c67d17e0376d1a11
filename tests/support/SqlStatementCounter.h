#pragma once
// Counts the statements a database connection starts whose SQL begins with a prefix, while the
// counter lives: a reused prepared statement counts at each run.
#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include "sqlite/SQLiteDatabase.h"

class SqlStatementCounter {
 public:
  SqlStatementCounter(SQLiteDatabase* database, const QByteArray& sqlPrefix) : m_sqlPrefix(sqlPrefix) {
    sqlite3_stmt* probe = database->prepareStmt(QStringLiteral("SELECT 1"));
    m_connection = sqlite3_db_handle(probe);
    sqlite3_finalize(probe);
    sqlite3_trace_v2(m_connection, SQLITE_TRACE_STMT, &SqlStatementCounter::onStatement, this);
  }
  ~SqlStatementCounter() { sqlite3_trace_v2(m_connection, 0, nullptr, nullptr); }
  SqlStatementCounter(const SqlStatementCounter&) = delete;
  SqlStatementCounter& operator=(const SqlStatementCounter&) = delete;

  int count() const { return m_count; }

 private:
  static int onStatement(unsigned, void* context, void* statement, void*) {
    auto* self = static_cast<SqlStatementCounter*>(context);
    if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).startsWith(self->m_sqlPrefix))
      ++self->m_count;
    return 0;
  }

  QByteArray m_sqlPrefix;
  sqlite3* m_connection = nullptr;
  int m_count = 0;
};
