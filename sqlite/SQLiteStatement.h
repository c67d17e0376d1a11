#pragma once
// One prepared statement. Parameter indexes count from 1 and column indexes from 0, as in SQLite.
// Binding and stepping throw DataLayerException; reading a column never fails.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct sqlite3_stmt;
class SQLiteDatabase;
class SQLiteResultCode;

class SQLiteStatement {
 public:
  // Prepares the text on the connection; throws.
  SQLiteStatement(const QString& sql, SQLiteDatabase* database);
  ~SQLiteStatement();

  SQLiteStatement(const SQLiteStatement&) = delete;
  SQLiteStatement& operator=(const SQLiteStatement&) = delete;

  // One step that must finish the statement; a row is an error too.
  void exec();
  // One step: true for a row, false when done.
  bool nextRow();
  // Back to the first row; bound values stay bound.
  void reset();

  void bind(int index, bool value);
  void bind(int index, int value);
  void bind(int index, long long value);
  // Texts and byte arrays are copied by SQLite at once; an empty or null value binds an empty
  // text or a zero-length blob, never SQL NULL.
  void bind(int index, const QString& value);
  void bind(int index, const QByteArray& value);

  // SQL NULL, an empty text and a zero-length blob all read as an empty value (a null QString).
  void value(int column, bool* out) const;
  void value(int column, int* out) const;
  void value(int column, long long* out) const;
  void value(int column, QString* out) const;
  void value(int column, QByteArray* out) const;
  // The bytes of a blob column where SQLite holds them, not copied: valid only until the statement
  // steps, is reset or goes, or the column is read in another form. Empty as value() reads it.
  QByteArrayView blobView(int column) const;

 private:
  // Through the connection, which tells of a damaged file.
  [[noreturn]] void raise(const QString& place, const SQLiteResultCode& result) const;

  SQLiteDatabase* m_database = nullptr;
  sqlite3_stmt* m_sqlStatement = nullptr;
};
