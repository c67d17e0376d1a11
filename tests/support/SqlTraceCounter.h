#pragma once
// Counts the trace events of one kind (SQLITE_TRACE_STMT, SQLITE_TRACE_ROW) of a database
// connection whose statement's SQL begins with a prefix, or with one of several (every
// statement's for an empty one), while the counter lives. One counter at a time per connection:
// SQLite keeps one trace callback each.
#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include "sqlite/SQLiteDatabase.h"

class SqlTraceCounter {
 public:
  SqlTraceCounter(SQLiteDatabase* database, unsigned traceEvent, const QList<QByteArray>& sqlPrefixes)
      : m_sqlPrefixes(sqlPrefixes) {
    sqlite3_stmt* probe = database->prepareStmt(QStringLiteral("SELECT 1"));
    m_connection = sqlite3_db_handle(probe);
    sqlite3_finalize(probe);
    sqlite3_trace_v2(m_connection, traceEvent, &SqlTraceCounter::onEvent, this);
  }
  ~SqlTraceCounter() { sqlite3_trace_v2(m_connection, 0, nullptr, nullptr); }
  SqlTraceCounter(const SqlTraceCounter&) = delete;
  SqlTraceCounter& operator=(const SqlTraceCounter&) = delete;

  qint64 count() const { return m_count; }

 private:
  static int onEvent(unsigned, void* context, void* statement, void*) {
    auto* self = static_cast<SqlTraceCounter*>(context);
    const QByteArray sql(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    for (const QByteArray& prefix : self->m_sqlPrefixes) {
      if (sql.startsWith(prefix)) {
        ++self->m_count;
        break;
      }
    }
    return 0;
  }

  QList<QByteArray> m_sqlPrefixes;
  sqlite3* m_connection = nullptr;
  qint64 m_count = 0;
};
