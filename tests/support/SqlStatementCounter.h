#pragma once
// Counts the statements a database connection starts whose SQL begins with a prefix, while the
// counter lives: a reused prepared statement counts at each run.
#include "SqlTraceCounter.h"

class SqlStatementCounter : public SqlTraceCounter {
 public:
  SqlStatementCounter(SQLiteDatabase* database, const QByteArray& sqlPrefix)
      : SqlTraceCounter(database, SQLITE_TRACE_STMT, {sqlPrefix}) {}
};
