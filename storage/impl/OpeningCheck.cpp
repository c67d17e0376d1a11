#include "storage/impl/OpeningCheck.h"

#include <QDebug>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"

namespace storage_impl {

namespace {

const char kPlace[] = "static void storage_impl::OpeningCheck::run(SQLiteDatabase *)";

// Read piece by piece and only once the window exists; a whole check of them would cost every
// start a read of the whole history.
bool growsWithTheHistory(const QString& table) {
  static const QSet<QString> tables{QStringLiteral("TEXT_MESSAGE"), QStringLiteral("ATTACHMENT"),
                                    QStringLiteral("USER_PICTURE")};
  return tables.contains(table);
}

// The names come from the file's own catalogue: quoted all the same.
QString quoted(const QString& name) {
  QString escaped = name;
  escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QStringList names(SQLiteDatabase* database, const QString& sql) {
  SQLiteStatementWrapper statement(sql, database);
  QStringList result;
  while (statement.nextRow())
    result.append(statement.nextString());
  return result;
}

// Every page of the table and its indexes, as SQLite's quick check reads them.
void checkWhole(SQLiteDatabase* database, const QString& table) {
  const QStringList rows = names(database, QLatin1String("PRAGMA quick_check(") + quoted(table) + QLatin1Char(')'));
  if (rows == QStringList{QStringLiteral("ok")})
    return;
  database->raise(DataLayerException(QLatin1String(kPlace) + QLatin1Char(':') + QString::number(__LINE__),
                                     QLatin1String("PRAGMA quick_check(") + table + QLatin1String("): ") +
                                         rows.join(QLatin1String("; ")),
                                     SQLITE_CORRUPT));
}

// Runs the query to its end; only damage counts, since a query that SQLite cannot plan (a partial
// index) says nothing about the pages.
void readThrough(SQLiteDatabase* database, const QString& sql) {
  try {
    SQLiteStatementWrapper statement(sql, database);
    while (statement.nextRow()) {
    }
  } catch (const DataLayerException& exception) {
    if (exception.isDatabaseDamaged())
      throw;
    qWarning() << "The opening check skips" << sql << exception.toString();
  }
}

// The root and the first leaf of the table, and every page of each of its indexes. An index holds
// a number and a row id a row, a small part of the table, and statements only look some of them
// up at a few keys (the attachments of the messages shown): damage deep in one would never be met.
void checkFirstPagesAndIndexes(SQLiteDatabase* database, const QString& table) {
  readThrough(database, QLatin1String("SELECT 1 FROM ") + quoted(table) + QLatin1String(" LIMIT 1"));
  SQLiteStatementWrapper statement(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"), database);
  statement.bind(table);
  QStringList indexes;
  while (statement.nextRow())
    indexes.append(statement.nextString());
  // COUNT(*) would count by the smallest index, whichever is named; COUNT(1) walks the one named.
  for (const QString& index : indexes) {
    readThrough(database, QLatin1String("SELECT COUNT(1) FROM ") + quoted(table) + QLatin1String(" INDEXED BY ") +
                              quoted(index));
  }
}

}  // namespace

void OpeningCheck::run(SQLiteDatabase* database) {
  const QStringList tables = names(
      database, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
  for (const QString& table : tables) {
    if (growsWithTheHistory(table))
      checkFirstPagesAndIndexes(database, table);
    else
      checkWhole(database, table);
  }
}

}  // namespace storage_impl
