#pragma once
// Counts, by thread, the pages SQLite writes into the main file of a database (not its log or
// journal) and how often it syncs that file to the disk. With the write-ahead log only a
// checkpoint writes the file, a page at a time, and syncs it once: a sync on a thread is a
// checkpoint run on it, with the wait for the disk, and the pages are what it copied. The counting
// file system wraps SQLite's default one and becomes the default itself for the connections opened
// from then on; once installed, it stays for the rest of the process.
#include <sqlite3.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace test_support {

class DatabaseFileWrites {
 public:
  // Installs the counting file system; a second call changes nothing.
  static void install() {
    State& state = DatabaseFileWrites::state();
    QMutexLocker lock(&state.mutex);
    if (state.real)
      return;
    state.real = sqlite3_vfs_find(nullptr);
    state.vfs = *state.real;
    state.vfs.zName = "quelda-counting-writes";
    state.vfs.szOsFile = int(sizeof(CountingFile)) + state.real->szOsFile;
    state.vfs.xOpen = &DatabaseFileWrites::open;
    sqlite3_vfs_register(&state.vfs, 1);
  }

  // What the main database files got on a thread, or on every thread, since installing.
  struct Counts {
    qint64 syncs = 0;
    qint64 pages = 0;
  };
  static Counts onThread(Qt::HANDLE thread) {
    State& state = DatabaseFileWrites::state();
    QMutexLocker lock(&state.mutex);
    return state.byThread.value(thread);
  }
  static Counts onThisThread() { return onThread(QThread::currentThreadId()); }
  static Counts total() {
    State& state = DatabaseFileWrites::state();
    QMutexLocker lock(&state.mutex);
    Counts sum;
    for (const Counts& counts : std::as_const(state.byThread)) {
      sum.syncs += counts.syncs;
      sum.pages += counts.pages;
    }
    return sum;
  }

 private:
  struct CountingFile {
    sqlite3_file base;
    bool isMainDatabase;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  struct State {
    QMutex mutex;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    QHash<Qt::HANDLE, Counts> byThread;
  };
  static State& state() {
    static State* s = new State;
    return *s;
  }
  static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<CountingFile*>(file)->real(); }

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    State& s = state();
    auto* counting = reinterpret_cast<CountingFile*>(file);
    std::memset(counting, 0, sizeof(CountingFile));
    const int rc = s.real->xOpen(s.real, name, counting->real(), flags, outFlags);
    if (counting->real()->pMethods == nullptr)
      return rc;
    counting->isMainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    {
      QMutexLocker lock(&s.mutex);
      if (s.methods.iVersion == 0)
        s.methods = forwarding(counting->real()->pMethods);
    }
    file->pMethods = &s.methods;
    return rc;
  }

  // The real file's methods, each passed on to it; writes and syncs counted on the way.
  static sqlite3_io_methods forwarding(const sqlite3_io_methods* realMethods) {
    sqlite3_io_methods m{};
    m.iVersion = realMethods->iVersion;
    m.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
    m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      if (reinterpret_cast<CountingFile*>(f)->isMainDatabase) {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        ++s.byThread[QThread::currentThreadId()].pages;
      }
      return real(f)->pMethods->xWrite(real(f), b, n, o);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
    m.xSync = [](sqlite3_file* f, int flags) {
      if (reinterpret_cast<CountingFile*>(f)->isMainDatabase) {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        ++s.byThread[QThread::currentThreadId()].syncs;
      }
      return real(f)->pMethods->xSync(real(f), flags);
    };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); };
    m.xLock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); };
    m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
    if (m.iVersion >= 2) {
      m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
      };
      m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
      };
      m.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
      m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); };
    }
    if (m.iVersion >= 3) {
      m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
        return real(f)->pMethods->xFetch(real(f), o, n, out);
      };
      m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); };
    }
    return m;
  }
};

}  // namespace test_support
