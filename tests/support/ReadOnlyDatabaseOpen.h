#pragma once
// While it lives, SQLite opens one database file of this process for reading only, as it does by
// itself when the file cannot be opened for writing (its rights, an immutable file, a read-only
// disk): with no error, the connection simply cannot write. Rights cannot show that to a test run
// as root, and a read-only disk needs a mount; this asks SQLite's own file layer for the same open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace test_support {

class ReadOnlyDatabaseOpen {
 public:
  explicit ReadOnlyDatabaseOpen(const QString& databaseFilePathName) {
    path() = QFileInfo(databaseFilePathName).absoluteFilePath().toUtf8();
    base() = sqlite3_vfs_find(nullptr);
    EXPECT_NE(base(), nullptr);
    m_vfs = *base();
    m_vfs.zName = "quelda-read-only-open";
    m_vfs.pNext = nullptr;
    m_vfs.xOpen = &openReadOnly;
    EXPECT_EQ(sqlite3_vfs_register(&m_vfs, 1), SQLITE_OK);
  }
  ~ReadOnlyDatabaseOpen() {
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(base(), 1);
  }
  ReadOnlyDatabaseOpen(const ReadOnlyDatabaseOpen&) = delete;
  ReadOnlyDatabaseOpen& operator=(const ReadOnlyDatabaseOpen&) = delete;

 private:
  static QByteArray& path() {
    static QByteArray value;
    return value;
  }
  static sqlite3_vfs*& base() {
    static sqlite3_vfs* value = nullptr;
    return value;
  }
  static int openReadOnly(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (name != nullptr && (flags & SQLITE_OPEN_MAIN_DB) != 0 && path() == name)
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    return base()->xOpen(base(), name, file, flags, outFlags);
  }

  sqlite3_vfs m_vfs{};
};

}  // namespace test_support
