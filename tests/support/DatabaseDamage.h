#pragma once
// Ways a database file is found damaged on a real disk, done to a closed file: cut short, pages
// overwritten with noise, the header overwritten, emptied, a folder in its place; and the checks a
// test makes of a file through a read-only connection of its own, or of its bytes. The noise is the
// same in every run.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <vector>

namespace database_damage {

inline constexpr qint64 kPageSize = 4096;

inline QByteArray noise(qint64 size, unsigned seed = 20'261'229) {
  std::mt19937 random(seed);
  QByteArray bytes(size, Qt::Uninitialized);
  for (char& byte : bytes)
    byte = char(random() & 0xff);
  return bytes;
}

inline bool overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

inline bool cutToHalf(const QString& path) {
  QFile file(path);
  return file.resize(file.size() / 2);
}

// 64 KiB of noise over the pages after the first: the catalogue and the first tables' roots.
inline bool overwritePagesAfterTheFirst(const QString& path) {
  return overwrite(path, kPageSize, noise(64 * 1024));
}

// SQLite then says "file is not a database".
inline bool overwriteHeader(const QString& path) {
  return overwrite(path, 0, noise(100));
}

inline bool empty(const QString& path) {
  QFile file(path);
  return file.resize(0);
}

inline bool putFolderInPlace(const QString& path) {
  return QFile::remove(path) && QDir().mkdir(path) && QFile(path + QStringLiteral("/stray")).open(QIODevice::WriteOnly);
}

// The pages of a table (or index) as SQLite's page statistics list them: the root first.
inline QList<qint64> pagesOf(const QString& path, const QString& name, const char* pageType = nullptr) {
  QList<qint64> pages;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT pageno FROM dbstat WHERE name = ? AND (?2 IS NULL OR pagetype = ?2) ORDER BY path";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
      const QByteArray utf8 = name.toUtf8();
      sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
      if (pageType != nullptr)
        sqlite3_bind_text(statement, 2, pageType, -1, SQLITE_STATIC);
      while (sqlite3_step(statement) == SQLITE_ROW)
        pages.append(sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return pages;
}

// Noise over one page, counted from 1 as SQLite counts them.
inline bool overwritePage(const QString& path, qint64 page) {
  return overwrite(path, (page - 1) * kPageSize, noise(kPageSize, unsigned(page)));
}

// Noise over every page of a table (its root and what hangs on it): nothing of it is read in
// opening, only when the table is.
inline bool overwriteTable(const QString& path, const QString& table) {
  const QList<qint64> pages = pagesOf(path, table);
  for (qint64 page : pages)
    overwritePage(path, page);
  return !pages.isEmpty();
}

struct Damage {
  const char* label;
  std::function<bool(const QString&)> apply;
};

// The damages that the opening of a profile's database must survive, each done to a sound file.
inline std::vector<Damage> damagesOfTheDisk() {
  return {
      {"cut to half", &cutToHalf},
      {"noise over the pages after the first", &overwritePagesAfterTheFirst},
      {"noise over the header", &overwriteHeader},
      {"empty", &empty},
      {"a folder in its place", &putFolderInPlace},
      // Found only by the check before the window: the window reads the table as it is built.
      {"noise over the users' table", [](const QString& path) { return overwriteTable(path, "USER"); }},
  };
}

// One number the query gives of the closed file; -1 when it gives none.
inline qint64 queryNumber(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  qint64 value = -1;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
      value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

// Runs a statement of the test's own on the closed file; false when it fails.
inline bool execute(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  bool done = false;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    done = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return done;
}

// The file's bytes, to compare what was damaged with what was set aside; empty when it cannot be read.
inline QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What "PRAGMA integrity_check" says of the file: "ok" for a sound one.
inline QString integrityCheck(const QString& path) {
  QStringList rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW)
        rows.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    }
    sqlite3_finalize(statement);
    if (rows.isEmpty())
      rows.append(QString::fromUtf8(sqlite3_errmsg(db)));
  }
  sqlite3_close(db);
  return rows.join(QLatin1String("; "));
}

}  // namespace database_damage
