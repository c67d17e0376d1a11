/*
 * Owns one SQLite connection and turns its result codes into exceptions. Calls that can fail wrap
 * their code in SQLiteResultCode, and once the connection is open most failures leave through
 * raise(), which informs the damage listener before throwing. The write-ahead log hook holds a
 * plain pointer to this object, so the object has to stay at its address while the connection
 * lives.
 */
#include "sqlite/SQLiteDatabase.h"

#include <QDebug>

#include <sqlite3.h>

#include <climits>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteResultCode.h"
#include "sqlite/impl/SQLitePlace.h"

SQLiteDatabase::SQLiteDatabase(const QString& databaseFilePathName, Access access)
    : m_databaseFilePathName(databaseFilePathName) {
  static const char* const kPlace = "SQLiteDatabase::SQLiteDatabase(const QString &)";
  const int accessFlags =
      access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // FULLMUTEX lets several threads use the connection, one call at a time. EXRESCODE makes
  // extended codes arrive from the open itself onwards.
  const int openFlags = accessFlags | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_EXRESCODE;
  sqlite3* connection = nullptr;
  const SQLiteResultCode openResult(
      sqlite3_open_v2(m_databaseFilePathName.toUtf8().constData(), &connection, openFlags, nullptr));
  if (openResult.isError()) {
    // Even a failed open may hand out a handle that must be closed.
    sqlite3_close(connection);
    // Thrown directly, as no listener can be set during construction. The destructor does not run
    // for a constructor that throws, which is why the handle is closed by hand on these paths.
    throw DataLayerException(SQLITE_PLACE(kPlace), openResult.errorString() + QLatin1String("; ") +
                                                       m_databaseFilePathName, openResult.code());
  }
  if (connection == nullptr) {
    throw DataLayerException(SQLITE_PLACE(kPlace),
                             QLatin1String("m_sqliteConnection == nullptr; ") + m_databaseFilePathName);
  }
  // The limit is in milliseconds, about 24.8 days, so a lock held elsewhere makes a call wait
  // practically without end. SQLite can still report busy at once where waiting would not help, as
  // with a stale snapshot.
  const SQLiteResultCode busyTimeoutResult(sqlite3_busy_timeout(connection, INT_MAX));
  if (busyTimeoutResult.isError()) {
    sqlite3_close(connection);
    throw DataLayerException(SQLITE_PLACE(kPlace), busyTimeoutResult.errorString(), busyTimeoutResult.code());
  }
  m_sqliteConnection = connection;
}

SQLiteDatabase::~SQLiteDatabase() {
  // A statement that outlives its database is its owner's fault. sqlite3_close would refuse and
  // leave the connection, its cache and its file open for good; sqlite3_close_v2 closes it when the
  // last such statement is finalized.
  if (sqlite3_next_stmt(m_sqliteConnection, nullptr) != nullptr) {
    qCritical() << "The database is closed with statements not finalized:" << m_databaseFilePathName;
  }
  const SQLiteResultCode closeResult(sqlite3_close_v2(m_sqliteConnection));
  if (closeResult.isError())
    qCritical() << closeResult.errorString() << m_databaseFilePathName;
}

void SQLiteDatabase::setDamageListener(const DamageListener& listener) {
  m_damageListener = listener;
}

void SQLiteDatabase::raise(const DataLayerException& exception) const {
  // Calling an empty std::function would throw an exception of its own, hence the first test. The
  // listener runs before the throw, so if it throws, its exception replaces this one.
  if (m_damageListener && exception.isDatabaseDamaged())
    m_damageListener(exception);
  throw exception;
}

void SQLiteDatabase::exec(const QString& sql) {
  // SQLite stops at the first statement that fails; those before it stay in effect unless a
  // transaction around them is rolled back.
  const SQLiteResultCode result(sqlite3_exec(m_sqliteConnection, sql.toUtf8().constData(), nullptr, nullptr, nullptr));
  if (result.isError()) {
    raise(DataLayerException(SQLITE_PLACE("void SQLiteDatabase::exec(const QString &)"),
                             result.errorString() + QLatin1String("; ") + sql, result.code()));
  }
}

bool SQLiteDatabase::isInWalMode() {
  sqlite3_stmt* statement = prepareStmt(QStringLiteral("PRAGMA journal_mode"));
  const bool wal = sqlite3_step(statement) == SQLITE_ROW &&
                   qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal") == 0;
  sqlite3_finalize(statement);
  return wal;
}

bool SQLiteDatabase::isInTransaction() const {
  // Autocommit is off from BEGIN until COMMIT or ROLLBACK.
  return sqlite3_get_autocommit(m_sqliteConnection) == 0;
}

void SQLiteDatabase::ensureFileIsInPlace() const {
  static const char* const kPlace = "void SQLiteDatabase::ensureFileIsInPlace() const";
  int hasMoved = 0;
  const SQLiteResultCode result(
      sqlite3_file_control(m_sqliteConnection, "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved));
  // SQLite answers that it knows no such control for a database without a file.
  if (result.code() == SQLITE_NOTFOUND)
    return;
  if (result.isError())
    raise(DataLayerException(SQLITE_PLACE(kPlace),
                             result.errorString() + QLatin1String("; ") + m_databaseFilePathName, result.code()));
  if (hasMoved != 0) {
    // The code SQLite itself gives a write to a moved file in rollback-journal mode.
    throw DataLayerException(SQLITE_PLACE(kPlace), SQLiteResultCode(SQLITE_READONLY_DBMOVED).errorString() +
                                                       QLatin1String(" (the file has been moved or deleted); ") +
                                                       m_databaseFilePathName, SQLITE_READONLY_DBMOVED);
  }
}

bool SQLiteDatabase::isReadOnly() const {
  // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name, so only 1
  // counts.
  return sqlite3_db_readonly(m_sqliteConnection, "main") == 1;
}

void SQLiteDatabase::setWalCommitListener(const WalCommitListener& listener) {
  // Stored before the hook is installed, so the hook finds a listener to call. SQLite has a single
  // slot for this hook and its automatic checkpoint uses it too: installing either one removes the
  // other.
  m_walCommitListener = listener;
  if (!m_walCommitListener) {
    // SQLite's own: a checkpoint after the commit that brings the log to a thousand frames.
    sqlite3_wal_autocheckpoint(m_sqliteConnection, 1000);
    return;
  }
  sqlite3_wal_hook(
      m_sqliteConnection,
      [](void* self, sqlite3*, const char*, int framesInLog) {
        // The hook is a C callback without captures, so the object comes back through the context
        // pointer given as the last argument.
        static_cast<SQLiteDatabase*>(self)->m_walCommitListener(framesInLog);
        return SQLITE_OK;
      },
      this);
}

bool SQLiteDatabase::checkpointPassively() {
  // A null database name means all attached databases. Without a write-ahead log there is nothing
  // to copy, and the call succeeds.
  const SQLiteResultCode result(
      sqlite3_wal_checkpoint_v2(m_sqliteConnection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
  // Busy: another connection's checkpoint holds the log; locked: this connection's own transaction.
  const int primary = result.code() & 0xff;
  // Extended codes keep the primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY, so each
  // variant of busy is caught here.
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    return false;
  if (result.isError()) {
    raise(DataLayerException(SQLITE_PLACE("bool SQLiteDatabase::checkpointPassively()"),
                             result.errorString() + QLatin1String("; ") + m_databaseFilePathName, result.code()));
  }
  return true;
}

long long SQLiteDatabase::changes() const {
  return sqlite3_changes64(m_sqliteConnection);
}

sqlite3_stmt* SQLiteDatabase::prepareStmt(const QString& sql) {
  static const char* const kPlace = "sqlite3_stmt *SQLiteDatabase::prepareStmt(const QString &)";
  // Kept in a local because SQLite reads the text through a bare pointer, and the length passed
  // must count UTF-8 bytes, not QString characters.
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* statement = nullptr;
  // No tail pointer is passed, so only the first statement of the text is compiled and anything
  // after it is ignored.
  const SQLiteResultCode result(sqlite3_prepare_v3(m_sqliteConnection, utf8.constData(), int(utf8.size()),
                                                   SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
  if (result.isError())
    raise(DataLayerException(SQLITE_PLACE(kPlace), result.errorString() + QLatin1String("; ") + sql, result.code()));
  // Empty text or a lone comment compiles without an error but gives no statement.
  if (statement == nullptr)
    throw DataLayerException(SQLITE_PLACE(kPlace), QLatin1String("sqlStatement == nullptr; ") + sql);
  // The caller owns the statement and has to finalize it, as isInWalMode does.
  return statement;
}
