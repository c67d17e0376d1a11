#include "sqlite/SQLiteResultCode.h"

#include <sqlite3.h>

bool SQLiteResultCode::isError() const {
  return m_code != SQLITE_OK && m_code != SQLITE_ROW && m_code != SQLITE_DONE;
}

QString SQLiteResultCode::errorString() const {
  if (!isError())
    return QString();
  return QString::fromUtf8(sqlite3_errstr(m_code));
}
