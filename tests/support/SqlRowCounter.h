#pragma once
// Counts the rows that the statements of a database connection yield whose SQL begins with a
// prefix, or with one of several (every statement's for an empty one), while the counter lives:
// what a read cost, row by row, as a turn of the window pays for it. One counter or statement
// counter at a time per connection: SQLite keeps one trace callback each.
#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include "sqlite/SQLiteDatabase.h"

class SqlRowCounter {
 public:
  explicit SqlRowCounter(SQLiteDatabase* database, const QByteArray& sqlPrefix = QByteArray())
      : SqlRowCounter(database, QList<QByteArray>{sqlPrefix}) {}
  SqlRowCounter(SQLiteDatabase* database, const QList<QByteArray>& sqlPrefixes) : m_sqlPrefixes(sqlPrefixes) {
    sqlite3_stmt* probe = database->prepareStmt(QStringLiteral("SELECT 1"));
    m_connection = sqlite3_db_handle(probe);
    sqlite3_finalize(probe);
    sqlite3_trace_v2(m_connection, SQLITE_TRACE_ROW, &SqlRowCounter::onRow, this);
  }
  ~SqlRowCounter() { sqlite3_trace_v2(m_connection, 0, nullptr, nullptr); }
  SqlRowCounter(const SqlRowCounter&) = delete;
  SqlRowCounter& operator=(const SqlRowCounter&) = delete;

  qint64 count() const { return m_count; }

 private:
  static int onRow(unsigned, void* context, void* statement, void*) {
    auto* self = static_cast<SqlRowCounter*>(context);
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
