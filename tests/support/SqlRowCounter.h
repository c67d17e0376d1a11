#pragma once
// Counts the rows that the statements of a database connection yield whose SQL begins with a
// prefix, or with one of several (every statement's for an empty one), while the counter lives:
// what a read cost, row by row, as a turn of the window pays for it. One counter or statement
// counter at a time per connection: SQLite keeps one trace callback each.
#include "SqlTraceCounter.h"

class SqlRowCounter : public SqlTraceCounter {
 public:
  explicit SqlRowCounter(SQLiteDatabase* database, const QByteArray& sqlPrefix = QByteArray())
      : SqlRowCounter(database, QList<QByteArray>{sqlPrefix}) {}
  SqlRowCounter(SQLiteDatabase* database, const QList<QByteArray>& sqlPrefixes)
      : SqlTraceCounter(database, SQLITE_TRACE_ROW, sqlPrefixes) {}
};
