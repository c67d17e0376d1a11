#include "sqlite/SQLiteStatement.h"

#include <QDebug>

#include <sqlite3.h>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteResultCode.h"
#include "sqlite/impl/SQLitePlace.h"

SQLiteStatement::SQLiteStatement(const QString& sql, SQLiteDatabase* database)
    : m_database(database), m_sqlStatement(database->prepareStmt(sql)) {}

SQLiteStatement::~SQLiteStatement() {
  if (m_sqlStatement == nullptr)
    return;
  const SQLiteResultCode result(sqlite3_finalize(m_sqlStatement));
  // finalize repeats the error of the last failed step, which was already thrown then.
  if (result.isError())
    qCritical() << result.errorString();
}

void SQLiteStatement::raise(const QString& place, const SQLiteResultCode& result) const {
  m_database->raise(DataLayerException(place, result.errorString(), result.code()));
}

void SQLiteStatement::exec() {
  const SQLiteResultCode result(sqlite3_step(m_sqlStatement));
  if (result.code() != SQLITE_DONE)
    raise(SQLITE_PLACE("void SQLiteStatement::exec()"), result);
}

bool SQLiteStatement::nextRow() {
  const SQLiteResultCode result(sqlite3_step(m_sqlStatement));
  if (result.isError())
    raise(SQLITE_PLACE("bool SQLiteStatement::nextRow()"), result);
  return result.code() == SQLITE_ROW;
}

void SQLiteStatement::reset() {
  const SQLiteResultCode result(sqlite3_reset(m_sqlStatement));
  if (result.isError())
    raise(SQLITE_PLACE("void SQLiteStatement::reset()"), result);
}

void SQLiteStatement::bind(int index, bool value) {
  const SQLiteResultCode result(sqlite3_bind_int(m_sqlStatement, index, value ? 1 : 0));
  if (result.isError())
    raise(SQLITE_PLACE("void SQLiteStatement::bind(int, bool)"), result);
}

void SQLiteStatement::bind(int index, int value) {
  const SQLiteResultCode result(sqlite3_bind_int(m_sqlStatement, index, value));
  if (result.isError())
    raise(SQLITE_PLACE("void SQLiteStatement::bind(int, qint32)"), result);
}

void SQLiteStatement::bind(int index, long long value) {
  const SQLiteResultCode result(sqlite3_bind_int64(m_sqlStatement, index, value));
  if (result.isError())
    raise(SQLITE_PLACE("void SQLiteStatement::bind(int, qint64)"), result);
}

void SQLiteStatement::bind(int index, const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  // A non-null pointer even for an empty text, so that SQLite stores '' and never NULL.
  const SQLiteResultCode result(
      sqlite3_bind_text64(m_sqlStatement, index, utf8.isEmpty() ? "" : utf8.constData(),
                          sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
  if (result.isError())
    raise(SQLITE_PLACE("void SQLiteStatement::bind(int, const QString &)"), result);
}

void SQLiteStatement::bind(int index, const QByteArray& value) {
  // sqlite3_bind_blob with a null pointer would store NULL; a zero-length blob is wanted.
  const int code = value.isEmpty()
                       ? sqlite3_bind_zeroblob(m_sqlStatement, index, 0)
                       : sqlite3_bind_blob64(m_sqlStatement, index, value.constData(), sqlite3_uint64(value.size()),
                                             SQLITE_TRANSIENT);
  const SQLiteResultCode result(code);
  if (result.isError())
    raise(SQLITE_PLACE("void SQLiteStatement::bind(int, const QByteArray &)"), result);
}

void SQLiteStatement::value(int column, bool* out) const {
  *out = sqlite3_column_int(m_sqlStatement, column) != 0;
}

void SQLiteStatement::value(int column, int* out) const {
  *out = sqlite3_column_int(m_sqlStatement, column);
}

void SQLiteStatement::value(int column, long long* out) const {
  *out = sqlite3_column_int64(m_sqlStatement, column);
}

void SQLiteStatement::value(int column, QString* out) const {
  *out = QString();
  // The text pointer first, then the length: asking for the text may convert the value.
  const unsigned char* text = sqlite3_column_text(m_sqlStatement, column);
  const int length = sqlite3_column_bytes(m_sqlStatement, column);
  if (length <= 0 || text == nullptr)
    return;
  *out = QString::fromUtf8(reinterpret_cast<const char*>(text), length);
}

void SQLiteStatement::value(int column, QByteArray* out) const {
  out->clear();
  const QByteArrayView bytes = blobView(column);
  if (bytes.isEmpty())
    return;
  *out = bytes.toByteArray();
}

QByteArrayView SQLiteStatement::blobView(int column) const {
  // A blob is read as a blob: the text accessor would append a terminator copy for nothing.
  const void* data = sqlite3_column_blob(m_sqlStatement, column);
  const int length = sqlite3_column_bytes(m_sqlStatement, column);
  if (length < 1 || data == nullptr)
    return QByteArrayView();
  return QByteArrayView(static_cast<const char*>(data), length);
}
