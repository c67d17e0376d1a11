#pragma once
// A cursor over a statement: bind every parameter in the order of the "?" marks, then either
// exec() once or nextRow() until false, reading the columns in order after each row.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class SQLiteDatabase;
class SQLiteStatement;

class SQLiteStatementWrapper {
 public:
  // Over a pooled statement owned elsewhere; it is reset when the wrapper goes.
  explicit SQLiteStatementWrapper(SQLiteStatement* statement);
  // Prepares a statement of its own, finalized when the wrapper goes; throws.
  SQLiteStatementWrapper(const QString& sql, SQLiteDatabase* database);
  ~SQLiteStatementWrapper();

  SQLiteStatementWrapper(const SQLiteStatementWrapper&) = delete;
  SQLiteStatementWrapper& operator=(const SQLiteStatementWrapper&) = delete;

  void exec();
  // Starts the columns again at the first one.
  bool nextRow();

  void bind(bool value);
  void bind(int value);
  void bind(long long value);
  void bind(const QString& value);
  void bind(const QByteArray& value);

  bool nextBool();
  int nextInt32();
  long long nextInt64();
  QByteArray nextByteArray();
  // The column's bytes without a copy, for a reader that is done with them before the next row
  // (see SQLiteStatement::blobView).
  QByteArrayView nextByteArrayView();
  QString nextString();

 private:
  SQLiteStatement* m_statement;
  int m_nextParameterIndex = 1;
  int m_nextColumnIndex = 0;
  bool m_isStatementOwnedElsewhere;
};
