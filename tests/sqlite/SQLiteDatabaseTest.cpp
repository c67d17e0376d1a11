/*
 * Runs the SQLite wrapper against real database files in temporary folders, plus one database in
 * memory. Most tests provoke a failure and check the exception: the function it names, SQLite's
 * text followed by the SQL or the path, and whether it counts as a full disk or a damaged file.
 * Others watch the listeners for commits and for damage, the transaction state, and when the
 * connection lets go of its file. Each test makes its own database, so they share no state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteResultCode.h"
#include "sqlite/SQLiteStatement.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "ExpectPlace.h"
#include "support/DatabaseDamage.h"
#include "support/LogCapture.h"

namespace {

// The place is the signature, ":" and a line number.
DataLayerException catchOpen(const QString& path) {
  // Returns a copy of what the constructor threw. If opening succeeds, the test is marked failed
  // and the caller gets an exception with empty texts, so that its own checks can still run.
  try {
    SQLiteDatabase database(path);
  } catch (const DataLayerException& exception) {
    return exception;
  }
  ADD_FAILURE() << "no exception for " << path.toStdString();
  return DataLayerException(QString(), QString());
}

TEST(SQLiteResultCodeTest, ClassifiesCodesAndGivesSqliteTexts) {
  struct Case {
    int code;
    bool isError;
    const char* text;  // nullptr: a null string
  };
  // A nonzero code is not always an error: 100 and 101 are SQLite's row and done results. Extended
  // codes keep the primary code in their low byte: 517 is 2 * 256 + 5 and so shares the text of 5,
  // and 787 is 3 * 256 + 19.
  const Case cases[] = {
      {0, false, nullptr},
      {100, false, nullptr},
      {101, false, nullptr},
      {1, true, "SQL logic error"},
      {5, true, "database is locked"},
      {517, true, "database is locked"},  // an extended code arrives unreduced and still has a text
      {13, true, "database or disk is full"},
      {26, true, "file is not a database"},
      {787, true, "constraint failed"},
  };
  for (const Case& c : cases) {
    const SQLiteResultCode code(c.code);
    EXPECT_EQ(code.isError(), c.isError) << c.code;
    if (c.text == nullptr)
      EXPECT_TRUE(code.errorString().isNull()) << c.code;
    else
      EXPECT_EQ(code.errorString(), QString::fromUtf8(c.text)) << c.code;
  }
}

TEST(SQLiteDatabaseTest, OpensOrCreatesTheFileAndKeepsItsRows) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.db");
  {
    // The inner scope closes this connection before the file is reopened, so the rows read below
    // must come from the file.
    SQLiteDatabase database(path);
    EXPECT_EQ(database.databaseFilePathName(), path);
    database.exec("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (7); INSERT INTO T VALUES (8)");
  }
  ASSERT_TRUE(QFile::exists(path));
  SQLiteDatabase reopened(path);
  SQLiteStatementWrapper count("SELECT COUNT(*), SUM(A) FROM T", &reopened);
  ASSERT_TRUE(count.nextRow());
  // Each call reads the next column of the row: first the count of 2, then the sum 7 + 8 = 15.
  EXPECT_EQ(count.nextInt64(), 2);
  EXPECT_EQ(count.nextInt64(), 15);
}

TEST(SQLiteDatabaseTest, OpeningFailuresNamePlaceSqliteTextAndPath) {
  QTemporaryDir dir;
  const QString missingFolder = dir.filePath("no/such/folder/profile.db");
  const QString folderItself = dir.path();

  // The first path lacks its parent folders, the second is an existing folder; SQLite gives the
  // same text for both, so the path in the message is what tells them apart.
  for (const QString& path : {missingFolder, folderItself}) {
    const DataLayerException exception = catchOpen(path);
    expectPlace(exception, "SQLiteDatabase::SQLiteDatabase(const QString &)");
    EXPECT_EQ(exception.message(), QLatin1String("unable to open database file; ") + path);
  }
  // A failed open must not leave newly made parent folders behind.
  EXPECT_FALSE(QDir(dir.filePath("no")).exists());
}

TEST(SQLiteDatabaseTest, AFileThatIsNoDatabaseFailsAtFirstUseAndIsLeftAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.db");
  // The file needs real content: SQLite takes an empty file for a new database and would not
  // complain.
  const QByteArray garbage = QByteArray("This is a letter, not a database.\n").repeated(200);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
  }
  SQLiteDatabase database(path);  // SQLite reads the file lazily
  try {
    database.exec("PRAGMA foreign_keys = ON; CREATE TABLE IF NOT EXISTS T (A INTEGER)");
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    expectPlace(exception, "void SQLiteDatabase::exec(const QString &)");
    // The message carries the whole text given to exec, not just the statement that failed.
    EXPECT_EQ(exception.message(),
              "file is not a database; PRAGMA foreign_keys = ON; CREATE TABLE IF NOT EXISTS T (A INTEGER)");
    EXPECT_TRUE(exception.isDatabaseDamaged());
    EXPECT_FALSE(exception.isDiskFull());
  }
  try {
    // Preparing a statement already needs the schema, so the failure comes from the constructor,
    // before any row is asked for.
    SQLiteStatement statement("SELECT * FROM sqlite_schema", &database);
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    expectPlace(exception, "sqlite3_stmt *SQLiteDatabase::prepareStmt(const QString &)");
    EXPECT_EQ(exception.message(), "file is not a database; SELECT * FROM sqlite_schema");
    EXPECT_TRUE(exception.isDatabaseDamaged());
  }
  // Neither failed attempt may have written to the file, so its bytes are compared with the
  // original content.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), garbage);
}

TEST(SQLiteDatabaseTest, AWriteBeyondTheRoomLeftSaysTheDiskIsFull) {
  QTemporaryDir dir;
  SQLiteDatabase database(dir.filePath("full.db"));
  database.exec("CREATE TABLE T (A BLOB)");
  // With SQLite's default page size of 4096 bytes, 8 pages hold 32768 bytes, too few for a blob of
  // 100000. The limit belongs to the connection, so the insert has to use the same one.
  database.exec("PRAGMA max_page_count = 8");
  try {
    database.exec("INSERT INTO T VALUES (zeroblob(100000))");
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    EXPECT_TRUE(exception.message().startsWith("database or disk is full")) << exception.toString().toStdString();
    EXPECT_TRUE(exception.isDiskFull());
    EXPECT_FALSE(exception.isDatabaseDamaged());
  }
  // An ordinary SQL mistake is the counterexample: it must count as neither a full disk nor a
  // damaged file.
  try {
    database.exec("SELECT * FROM NoSuchTable");
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    EXPECT_FALSE(exception.isDiskFull());
    EXPECT_FALSE(exception.isDatabaseDamaged());
  }
}

TEST(SQLiteDatabaseTest, ExecAndPrepareFailuresCarryTheSqlText) {
  QTemporaryDir dir;
  SQLiteDatabase database(dir.filePath("profile.db"));
  struct Case {
    QString sql;
    QString message;
  };
  // For blank text or a bare comment SQLite reports success but returns no statement. The wrapper
  // turns that into a failure of its own, so the message shows its condition in place of a SQLite
  // text.
  const Case prepareCases[] = {
      {"SELEKT 1", "SQL logic error; SELEKT 1"},
      {"SELECT * FROM MISSING_TABLE", "SQL logic error; SELECT * FROM MISSING_TABLE"},
      {"   ", "sqlStatement == nullptr;    "},
      {"-- only a comment", "sqlStatement == nullptr; -- only a comment"},
  };
  for (const Case& c : prepareCases) {
    try {
      SQLiteStatement statement(c.sql, &database);
      // Marks the case failed without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.sql.toStdString();
    } catch (const DataLayerException& exception) {
      expectPlace(exception, "sqlite3_stmt *SQLiteDatabase::prepareStmt(const QString &)");
      EXPECT_EQ(exception.message(), c.message);
    }
  }
  try {
    // The first CREATE succeeds and the second fails because T exists by then.
    database.exec("CREATE TABLE T (A); CREATE TABLE T (A)");
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    expectPlace(exception, "void SQLiteDatabase::exec(const QString &)");
    EXPECT_EQ(exception.message(), "SQL logic error; CREATE TABLE T (A); CREATE TABLE T (A)");
    // Just the beginning is compared, because a line number follows the colon.
    EXPECT_TRUE(exception.toString().startsWith("DataLayerException at void SQLiteDatabase::exec(const QString &):"));
  }
}

TEST(SQLiteDatabaseTest, TransactionStateIsAskedOfSqlite) {
  QTemporaryDir dir;
  SQLiteDatabase database(dir.filePath("profile.db"));
  database.exec("CREATE TABLE T (A INTEGER UNIQUE)");
  EXPECT_FALSE(database.isInTransaction());
  // The transaction starts and ends through plain SQL, so a flag kept by separate begin and commit
  // methods would miss it.
  database.exec("BEGIN TRANSACTION");
  EXPECT_TRUE(database.isInTransaction());
  database.exec("INSERT INTO T VALUES (1)");
  EXPECT_EQ(database.changes(), 1);
  database.exec("COMMIT");
  EXPECT_FALSE(database.isInTransaction());
  // A failed statement inside a transaction keeps it open; ROLLBACK ends it.
  database.exec("BEGIN TRANSACTION");
  // The value 1 was committed above, so the UNIQUE column refuses it. SQLite undoes the failed
  // statement alone and leaves the transaction to the caller.
  EXPECT_THROW(database.exec("INSERT INTO T VALUES (1)"), DataLayerException);
  EXPECT_TRUE(database.isInTransaction());
  database.exec("ROLLBACK");
  EXPECT_FALSE(database.isInTransaction());
}

// While a listener hears the commits, SQLite leaves the log to it; a passive checkpoint of another
// connection copies the log, and with the listener gone SQLite checkpoints after its commits again.
TEST(SQLiteDatabaseTest, ACommitListenerTakesTheLogsCheckpointsOverUntilItIsCleared) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.db");
  SQLiteDatabase writer(path);
  writer.exec("PRAGMA journal_mode = WAL");
  writer.exec("CREATE TABLE T (A BLOB)");
  QList<int> heard;
  // The listener writes through a reference to heard, so it must not be called once that list is
  // gone.
  writer.setWalCommitListener([&heard](int framesInLog) { heard.append(framesInLog); });
  // Each insert commits on its own and fills at least 400 * 1024 / 4096 = 100 pages, so ten of
  // them reach 1000 pages, the log size at which SQLite checkpoints by default.
  const auto writeAThousandPages = [&writer] {
    for (int i = 0; i < 10; ++i)
      writer.exec("INSERT INTO T VALUES (zeroblob(400 * 1024))");
  };
  const auto databaseBytes = [&path] { return QFileInfo(path).size(); };
  const qint64 empty = databaseBytes();
  writeAThousandPages();
  ASSERT_EQ(heard.size(), 10);
  EXPECT_GE(heard.last(), 1000);
  // The frame count grows with each commit as long as the log is only appended to; a log started
  // over would make it drop and break the order.
  EXPECT_TRUE(std::is_sorted(heard.cbegin(), heard.cend())) << "a checkpoint started the log over";
  EXPECT_EQ(databaseBytes(), empty) << "nothing reached the database file";

  SQLiteDatabase checkpointer(path);
  ASSERT_TRUE(checkpointer.isInWalMode());
  EXPECT_TRUE(checkpointer.checkpointPassively());
  const qint64 checkpointed = databaseBytes();
  // The ten blobs alone take 10 * 409600 = 4096000 bytes, which is 1000 * 4096; page overhead puts
  // the real growth above that.
  EXPECT_GT(checkpointed, empty + 1000 * 4096);
  // Inside a transaction of its own the connection leaves the log alone.
  checkpointer.exec("BEGIN");
  // A plain BEGIN is deferred and takes no lock yet; the SELECT is what opens the read
  // transaction.
  checkpointer.exec("SELECT COUNT(*) FROM T");
  EXPECT_FALSE(checkpointer.checkpointPassively());
  checkpointer.exec("COMMIT");

  writer.setWalCommitListener({});
  // After a complete checkpoint SQLite can write the log from its start again, so the frame count
  // begins low. Two rounds add at least 2000 pages, well past the default threshold of 1000.
  writeAThousandPages();
  writeAThousandPages();
  EXPECT_EQ(heard.size(), 10) << "the cleared listener was still called";
  EXPECT_GT(databaseBytes(), checkpointed) << "SQLite did not checkpoint after its commits";
}

TEST(SQLiteDatabaseTest, AFileThatLeftItsPathIsNoticed) {
  // Each case changes the file while the connection is open. In the second one a file exists at
  // the path again, so checking for existence would not be enough; it has to be the same file.
  const struct {
    const char* label;
    std::function<void(const QString&)> change;
  } cases[] = {
      {"renamed", [](const QString& path) { ASSERT_TRUE(QFile::rename(path, path + ".old")); }},
      {"replaced by another file",
       [](const QString& path) {
         ASSERT_TRUE(QFile::rename(path, path + ".old"));
         QFile(path).open(QIODevice::WriteOnly);
       }},
      {"deleted", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }},
      {"folder deleted", [](const QString& path) { ASSERT_TRUE(QFileInfo(path).dir().removeRecursively()); }},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    // The database sits in a subfolder so that the last case can delete its folder without
    // removing the temporary one.
    const QString path = dir.filePath("profile/profile.db");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("profile")));
    SQLiteDatabase database(path);
    database.exec("CREATE TABLE T (A INTEGER)");
    // This call comes before the change and must not throw, so the exception below is caused by
    // the change.
    database.ensureFileIsInPlace();
    c.change(path);
    try {
      database.ensureFileIsInPlace();
      ADD_FAILURE() << c.label;
    } catch (const DataLayerException& exception) {
      expectPlace(exception, "void SQLiteDatabase::ensureFileIsInPlace() const");
      EXPECT_EQ(exception.message(),
                "attempt to write a readonly database (the file has been moved or deleted); " + path);
    }
  }
}

// Whoever catches a failure, the owner of the connection hears of each that shows the file damaged,
// from the connection and from its statements, and of no other failure.
TEST(SQLiteDatabaseTest, TheDamageListenerHearsEachFailureThatShowsTheFileDamagedAndNoOther) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.db");
  {
    SQLiteDatabase database(path);
    database.exec("CREATE TABLE T (A INTEGER PRIMARY KEY, B BLOB)");
    // 200 rows of 500 bytes come to about 8 rows per 4096-byte page, which spreads the table over
    // enough leaf pages to damage one in the middle.
    database.exec("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200) "
                  "INSERT INTO T SELECT I, randomblob(500) FROM N");
  }
  const QList<qint64> leaves = database_damage::pagesOf(path, "T", "leaf");
  ASSERT_GT(leaves.size(), 4);
  // Damaging a middle leaf keeps the schema and the first rows readable, so preparing a statement
  // works and the failure comes while stepping. The connection above is closed by now and cannot
  // write the page back.
  ASSERT_TRUE(database_damage::overwritePage(path, leaves.at(leaves.size() / 2)));

  SQLiteDatabase database(path);
  QList<int> heard;
  database.setDamageListener([&](const DataLayerException& exception) { heard.append(exception.resultCode()); });
  // Swallows the exception and hands it back, or nothing if the action succeeds. The listener must
  // have heard of the damage although the exception ends here.
  const auto failureOf = [](const std::function<void()>& action) -> std::optional<DataLayerException> {
    try {
      action();
    } catch (const DataLayerException& exception) {
      return exception;
    }
    return std::nullopt;
  };

  const std::optional<DataLayerException> missingTable =
      failureOf([&] { SQLiteStatement("SELECT * FROM NoSuchTable", &database); });
  ASSERT_TRUE(missingTable.has_value());
  EXPECT_TRUE(heard.isEmpty()) << "a wrong statement says nothing about the file";

  // Declared after the database and therefore destroyed before it, so the statement is finalized
  // while its connection is still open.
  SQLiteStatement scan("SELECT B FROM T ORDER BY A", &database);
  const std::optional<DataLayerException> fromStep = failureOf([&] {
    while (scan.nextRow()) {
    }
  });
  ASSERT_TRUE(fromStep.has_value());
  EXPECT_TRUE(fromStep->isDatabaseDamaged()) << fromStep->toString().toStdString();
  expectPlace(*fromStep, "bool SQLiteStatement::nextRow()");
  // The reset of a statement whose last step failed reports that error again, so the listener
  // hears the same damage a second time.
  const std::optional<DataLayerException> fromReset = failureOf([&] { scan.reset(); });
  ASSERT_TRUE(fromReset.has_value()) << "SQLite repeats the failure at reset";

  // The condition matches all rows, so the update has to pass through the damaged page.
  const std::optional<DataLayerException> fromExec =
      failureOf([&] { database.exec("UPDATE T SET B = zeroblob(10) WHERE A > 0"); });
  ASSERT_TRUE(fromExec.has_value());
  EXPECT_TRUE(fromExec->isDatabaseDamaged()) << fromExec->toString().toStdString();

  // Exactly three entries in the order of the failures; the statement on the unknown table adds
  // none.
  EXPECT_EQ(heard, (QList<int>{fromStep->resultCode(), fromReset->resultCode(), fromExec->resultCode()}));
}

TEST(SQLiteDatabaseTest, ADatabaseInMemoryHasNoFileToLose) {
  SQLiteDatabase database(":memory:");
  database.exec("CREATE TABLE T (A INTEGER)");
  // There is no path to compare, so the check must pass quietly; an exception would escape and
  // fail the test.
  database.ensureFileIsInPlace();
  database.exec("BEGIN TRANSACTION; INSERT INTO T VALUES (1); COMMIT");
  database.ensureFileIsInPlace();
}

// How many of this process's file descriptors are open on the file.
int openDescriptorsOn(const QString& path) {
  // The links under /proc/self/fd give resolved paths, so symbolic links in the temporary folder's
  // path have to be resolved before comparing.
  const QString target = QFileInfo(path).canonicalFilePath();
  int count = 0;
  // The System filter also lists links whose target is no ordinary path, such as sockets and
  // pipes; they simply do not match.
  for (const QFileInfo& link : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
    if (link.symLinkTarget() == target) ++count;
  }
  return count;
}

TEST(SQLiteDatabaseTest, ClosingWithAnUnfinalizedStatementIsLoggedNotThrownAndClosesWithTheStatement) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profile.db");
  // Held by pointer so that the test can destroy the database before its statement, the reverse of
  // the usual order.
  auto database = std::make_unique<SQLiteDatabase>(path);
  database->exec("CREATE TABLE T (A INTEGER)");
  auto statement = std::make_unique<SQLiteStatement>("SELECT A FROM T", database.get());
  ASSERT_EQ(openDescriptorsOn(path), 1);
  LogCapture log;
  database.reset();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "statements not finalized"));
  // The connection waits for the statement, which can still be finalized cleanly.
  EXPECT_EQ(openDescriptorsOn(path), 1);
  // Finalizing the last statement lets SQLite complete the pending close, which shows as the
  // descriptor going from 1 to 0.
  statement.reset();
  EXPECT_EQ(openDescriptorsOn(path), 0) << "the connection stayed open after its last statement";
}

}  // namespace
