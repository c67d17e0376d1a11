#pragma once
// A profile's database file read back table by table through a read-only connection of its own,
// for comparing the files of two clients after their stacks are closed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// Tables that hold what belongs to one device only and so differ between two clients of one user
// by design.
inline const QSet<QString>& perDeviceTables() {
  static const QSet<QString> tables{
      // Work queued on this device for the server (read marks not yet answered), which another
      // device never had, and the storage cache's snapshot of this device's own state.
      QStringLiteral("LOCAL_DATA_ITEM"),
      // File transfers with this device's file paths and their progress.
      QStringLiteral("ATTACHMENT_UPLOAD_TASK"),
      QStringLiteral("ATTACHMENT_DOWNLOAD_TASK"),
      // Each device holds its own sessions, and a device that logged in earlier saw fewer.
      QStringLiteral("USER_SESSION_SNAPSHOT"),
      // The next local id of each entity type: advances with what this device created locally.
      QStringLiteral("ID_COUNTER"),
  };
  return tables;
}

// Each table's rows as text, sorted: two devices insert the same rows in different orders, so the
// row ids and the scan order say nothing.
using TableRows = QMap<QString, QStringList>;

inline TableRows dumpProfileDatabase(const QString& path) {
  TableRows result;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << (db ? sqlite3_errmsg(db) : "");
    sqlite3_close(db);
    return result;
  }
  QStringList tables;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                     &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW)
    tables.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
  sqlite3_finalize(statement);

  for (const QString& table : tables) {
    QStringList rows;
    // The names come from the file's own catalogue; quoted all the same.
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot read " << table.toStdString() << ": " << sqlite3_errmsg(db);
      continue;
    }
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      QStringList values;
      for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, c));
        switch (sqlite3_column_type(statement, c)) {
          case SQLITE_NULL:
            values.append(name + QStringLiteral("=NULL"));
            break;
          case SQLITE_INTEGER:
            values.append(name + QLatin1Char('=') + QString::number(sqlite3_column_int64(statement, c)));
            break;
          case SQLITE_FLOAT:
            values.append(name + QLatin1Char('=') + QString::number(sqlite3_column_double(statement, c)));
            break;
          case SQLITE_TEXT:
            values.append(name + QStringLiteral("='") +
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))) +
                          QLatin1Char('\''));
            break;
          default: {
            const QByteArray blob(static_cast<const char*>(sqlite3_column_blob(statement, c)),
                                  sqlite3_column_bytes(statement, c));
            values.append(name + QStringLiteral("=x") + QString::fromLatin1(blob.toHex()));
          }
        }
      }
      rows.append(values.join(QStringLiteral(", ")));
    }
    sqlite3_finalize(statement);
    rows.sort();
    result.insert(table, rows);
  }
  sqlite3_close(db);
  return result;
}

// Every table both files share, except the per-device ones, holds the same rows; the files have
// the same tables, and each of them was either compared or named per-device on purpose.
inline void expectSameSharedData(const TableRows& first, const TableRows& second, const QSet<QString>& mustHaveRows = {}) {
  const QStringList firstTables = first.keys();
  const QStringList secondTables = second.keys();
  EXPECT_EQ(firstTables, secondTables);
  for (const QString& table : firstTables) {
    if (perDeviceTables().contains(table) || !second.contains(table))
      continue;
    SCOPED_TRACE(table.toStdString());
    const QStringList& a = first.value(table);
    const QStringList& b = second.value(table);
    if (mustHaveRows.contains(table)) {
      EXPECT_FALSE(a.isEmpty());
    }
    if (a == b)
      continue;
    // The rows on one side only, a few of each, say more than two long lists.
    QStringList onlyFirst;
    QStringList onlySecond;
    for (const QString& row : a)
      if (!b.contains(row) && onlyFirst.size() < 5) onlyFirst.append(row);
    for (const QString& row : b)
      if (!a.contains(row) && onlySecond.size() < 5) onlySecond.append(row);
    ADD_FAILURE() << table.toStdString() << ": " << a.size() << " rows against " << b.size() << "\nonly in first:\n  "
                  << onlyFirst.join(QStringLiteral("\n  ")).toStdString() << "\nonly in second:\n  "
                  << onlySecond.join(QStringLiteral("\n  ")).toStdString();
  }
}
