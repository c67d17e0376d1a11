#pragma once
// A result code exactly as SQLite returned it; the connection uses extended codes, so values such
// as 517 (a busy snapshot) arrive unreduced.
#include <QString>

class SQLiteResultCode {
 public:
  explicit SQLiteResultCode(int code) : m_code(code) {}

  int code() const { return m_code; }
  // True for everything but SQLITE_OK, SQLITE_ROW and SQLITE_DONE.
  bool isError() const;
  // SQLite's generic text for an error code; a null string for the three codes that are no error.
  QString errorString() const;

 private:
  int m_code;
};
