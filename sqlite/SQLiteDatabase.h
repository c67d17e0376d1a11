#pragma once
// One connection to one database file. Every failure of SQLite becomes a DataLayerException that
// names the place and SQLite's text; the destructor logs instead of throwing.
#include <QString>

#include <functional>

class DataLayerException;
struct sqlite3;
struct sqlite3_stmt;

class SQLiteDatabase {
 public:
  enum class Access {
    // Opens or creates the file.
    ReadWrite,
    // Opens a file that exists, for reading alone: a second connection to a database in use.
    ReadOnly,
  };

  // Throws DataLayerException.
  explicit SQLiteDatabase(const QString& databaseFilePathName, Access access = Access::ReadWrite);
  ~SQLiteDatabase();

  SQLiteDatabase(const SQLiteDatabase&) = delete;
  SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

  const QString& databaseFilePathName() const { return m_databaseFilePathName; }

  // Hears every failure of this connection and of the statements on it that shows the file damaged
  // (DataLayerException::isDatabaseDamaged), just before it is thrown: whoever catches the
  // exception and however it is told, the owner of the file learns that only a new file helps.
  using DamageListener = std::function<void(const DataLayerException&)>;
  void setDamageListener(const DamageListener& listener);
  // Throws the exception, after telling the damage listener when the exception is of that kind.
  [[noreturn]] void raise(const DataLayerException& exception) const;

  // Runs SQL text without parameters (one or several statements, rows discarded). Only for
  // literals of the program: values always go through bound statements.
  void exec(const QString& sql);

  // Whether a transaction is open, as SQLite itself knows it: SQLite may end a transaction on its
  // own (a full disk, an I/O error), which no bookkeeping of ours would notice.
  bool isInTransaction() const;

  // Throws when the database file is no longer at its path (deleted, renamed, its folder gone):
  // SQLite would go on writing into a file nobody can open again, and everything written from then
  // on would be lost without an error. A database in memory has no file to lose.
  void ensureFileIsInPlace() const;

  // Whether SQLite opened the file for reading only: it does so without an error when the file
  // cannot be opened for writing (its rights, an immutable file, a read-only disk).
  bool isReadOnly() const;
  // Whether the database keeps a write-ahead log: then a connection of another thread reads what
  // is committed while this one writes.
  bool isInWalMode();

  // Hears each commit of this connection to the write-ahead log, with the frames the log holds
  // then. While a listener is set SQLite's own checkpoint after a commit is off; clearing it puts
  // that checkpoint back. The listener runs on the committing thread, within the commit, and may
  // checkpoint this connection.
  using WalCommitListener = std::function<void(int framesInLog)>;
  void setWalCommitListener(const WalCommitListener& listener);

  // A passive checkpoint of the write-ahead log: it copies what no reader or writer holds back and
  // waits for none of them. Another checkpoint under way, or a transaction of this connection,
  // leaves it undone (false); throws on a failure.
  bool checkpointPassively();

  // Rows changed by the last INSERT, UPDATE or DELETE of this connection.
  long long changes() const;

  // Compiles one statement; throws. Used only by SQLiteStatement.
  sqlite3_stmt* prepareStmt(const QString& sql);

 private:
  QString m_databaseFilePathName;
  sqlite3* m_sqliteConnection = nullptr;
  DamageListener m_damageListener;
  WalCommitListener m_walCommitListener;
};
