#pragma once
// While it lives, SQLite's files under one folder can be put on a disk that has no room left:
// every write to them is then refused as SQLite's file layer refuses one that meets ENOSPC, with
// SQLITE_FULL, the write-ahead log's and the journal's as much as the database's, so that the
// statements may still run in the page cache and the commit fails, as on a real full disk. Reads go
// on. A real full disk needs a mount, which a test cannot have; a page limit (PRAGMA
// max_page_count) refuses only the pages of the database file, never the log's. Registered as
// SQLite's default file layer, so it must live before the connection to the files is opened.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <atomic>

namespace test_support {

class FullDisk {
 public:
  FullDisk() {
    if (base() == nullptr) base() = sqlite3_vfs_find(nullptr);
    EXPECT_NE(base(), nullptr);
    sqlite3_vfs& layer = vfs();
    layer = *base();
    layer.zName = "quelda-full-disk";
    layer.pNext = nullptr;
    layer.szOsFile = int(sizeof(File)) + base()->szOsFile;
    layer.xOpen = &open;
    EXPECT_EQ(sqlite3_vfs_register(&layer, 1), SQLITE_OK);
    refused() = 0;
  }
  // A connection opened meanwhile may outlive this and goes on through the layer, on a disk with
  // room; later connections open through the base layer again.
  ~FullDisk() {
    empty();
    sqlite3_vfs_unregister(&vfs());
    sqlite3_vfs_register(base(), 1);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // From now on nothing more is written to the files under the folder (a path SQLite was given).
  void fill(const QString& folderPath) {
    // SQLite names its files by their path with every link resolved.
    folder() = (QFileInfo(folderPath).canonicalFilePath() + QLatin1Char('/')).toUtf8();
    isFull() = true;
  }
  // Room again.
  void empty() { isFull() = false; }
  // The writes refused since this layer was made.
  static int refusedWrites() { return refused(); }

 private:
  // SQLite's file of the base layer follows this one in the same block.
  struct File {
    sqlite3_file file;
    sqlite3_file* real;
    // SQLite keeps the full name it opened the file by until it closes it; null for a temporary
    // file without a name, which stays the base layer's own business.
    const char* name;
  };

  static sqlite3_vfs& vfs() {
    static sqlite3_vfs value{};
    return value;
  }
  static sqlite3_vfs*& base() {
    static sqlite3_vfs* value = nullptr;
    return value;
  }
  static QByteArray& folder() {
    static QByteArray value;
    return value;
  }
  static std::atomic<bool>& isFull() {
    static std::atomic<bool> value{false};
    return value;
  }
  static std::atomic<int>& refused() {
    static std::atomic<int> value{0};
    return value;
  }
  static bool refuses(sqlite3_file* file) {
    const char* name = reinterpret_cast<File*>(file)->name;
    if (!isFull() || name == nullptr || !QByteArray(name).startsWith(folder())) return false;
    ++refused();
    return true;
  }
  static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<File*>(file);
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->name = name;
    const int result = base()->xOpen(base(), name, own->real, flags, outFlags);
    if (own->real->pMethods == nullptr) {
      file->pMethods = nullptr;
      return result;
    }
    file->pMethods = methods(own->real->pMethods->iVersion);
    return result;
  }

  static const sqlite3_io_methods* methods(int version) {
    static const sqlite3_io_methods table[3] = {makeMethods(1), makeMethods(2), makeMethods(3)};
    return &table[qBound(1, version, 3) - 1];
  }

  static sqlite3_io_methods makeMethods(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = [](sqlite3_file* f) {
      const int result = real(f)->pMethods->xClose(real(f));
      f->pMethods = nullptr;
      return result;
    };
    m.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
      return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    };
    m.xWrite = [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
      if (refuses(f)) return SQLITE_FULL;
      return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
    m.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); };
    m.xLock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); };
    m.xUnlock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return real(f)->pMethods->xCheckReservedLock(real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* argument) {
      // Growing the file ahead of the writes needs room as much as the writes do.
      if (op == SQLITE_FCNTL_SIZE_HINT && refuses(f)) return SQLITE_FULL;
      return real(f)->pMethods->xFileControl(real(f), op, argument);
    };
    m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
    if (version >= 2) {
      m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
      };
      m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
      };
      m.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
      m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); };
    }
    if (version >= 3) {
      m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return real(f)->pMethods->xFetch(real(f), offset, amount, out);
      };
      m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return real(f)->pMethods->xUnfetch(real(f), offset, page);
      };
    }
    return m;
  }
};

}  // namespace test_support
