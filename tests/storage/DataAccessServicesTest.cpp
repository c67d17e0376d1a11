/*
 * Checks the services under the data-access objects: the pool of prepared statements, the counter
 * of entity ids, and the automatic transaction that gathers writes into batches. Preparing a
 * statement that is not a SELECT opens a batch, and the event loop commits it later, so a case has
 * to let the loop run before it expects committed rows. A second connection to the same file shows
 * what is really committed, while the test's own connection also sees the open batch. The services
 * hold raw pointers to one another and are deleted in the reverse order of their creation.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "core/prime/DataLayerException.h"
#include "model_types/EntityType.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"
#include "storage/impl/PreparedStatementPool.h"
#include "storage/impl/TransactionAutomator.h"
#include "support/LogCapture.h"

using storage_impl::DaoImplNeeds;
using storage_impl::EntityIdCounterDaoImpl;
using storage_impl::PreparedStatementPool;

namespace {

// The services on a real database file, as the database storage builds them.
class DataAccessServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("profile.db");
    m_database = std::make_unique<SQLiteDatabase>(m_path);
    m_database->exec("PRAGMA foreign_keys = ON");
    // The deferred foreign key is checked at COMMIT and not at the insert, which gives the cases
    // below a way to make a commit fail.
    m_database->exec(
        "CREATE TABLE P (ID INTEGER PRIMARY KEY);"
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, P_ID INTEGER REFERENCES P (ID) DEFERRABLE INITIALLY DEFERRED)");
    m_pool = std::make_unique<PreparedStatementPool>(m_database.get());
    m_counter = std::make_unique<EntityIdCounterDaoImpl>(m_pool.get());
    m_needs = std::make_unique<DaoImplNeeds>(m_pool.get(), m_counter.get());
  }

  // The pool commits the open batch when it is deleted, so it has to go while the database is
  // still open. Cases that have already reset these pointers lose nothing, as a second reset does
  // nothing.
  void TearDown() override {
    m_needs.reset();
    m_counter.reset();
    m_pool.reset();
    m_database.reset();
  }

  // NULLIF turns a parentId of 0 into NULL, which means no parent and satisfies the foreign key.
  // With 42 the row points to a row of P that does not exist.
  void insertT(long long id, long long parentId = 0) {
    SQLiteStatementWrapper insert(m_needs->preparedStatement("INSERT INTO T (ID, P_ID) VALUES (?, NULLIF(?, 0))"));
    insert.bind(id);
    insert.bind(parentId);
    insert.exec();
  }

  // What another connection sees: only committed rows.
  long long committedCount(const char* table) {
    // The statement is declared after its connection and so is destroyed first. Both are gone on
    // return, so no read lock stays behind to hold up a later commit.
    SQLiteDatabase other(m_path);
    SQLiteStatementWrapper count(QString("SELECT COUNT(*) FROM %1").arg(table), &other);
    EXPECT_TRUE(count.nextRow());
    return count.nextInt64();
  }

  // Runs the event loop until the batch is closed, for at most five seconds. It also returns true
  // when a batch was rolled back or none was open, so callers check the row count too.
  bool waitForCommit() {
    return QTest::qWaitFor([this] { return !m_database->isInTransaction(); }, 5000);
  }

  QTemporaryDir m_dir;
  QString m_path;
  std::unique_ptr<SQLiteDatabase> m_database;
  std::unique_ptr<PreparedStatementPool> m_pool;
  std::unique_ptr<EntityIdCounterDaoImpl> m_counter;
  std::unique_ptr<DaoImplNeeds> m_needs;
};

TEST_F(DataAccessServicesTest, IdsStartAtOnePerKindAndGrowByOne) {
  // The kinds are interleaved to show that each has its own counter: the third User call still
  // gives 3 after Room and TextMessage calls. The stored number is the next id to hand out, one
  // more than the id returned.
  const struct {
    EntityType type;
    qint64 expectedId;
    qint64 expectedStoredNext;
  } steps[] = {
      {EntityType::User, 1, 2},        {EntityType::User, 2, 3},        {EntityType::Room, 1, 2},
      {EntityType::TextMessage, 1, 2}, {EntityType::User, 3, 4},        {EntityType::Attachment, 1, 2},
      {EntityType::LocalDataItem, 1, 2}, {EntityType::Room, 2, 3},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(m_counter->nextEntityId(step.type), step.expectedId) << step.type.name().toStdString();
    // Uses the test's own connection, because the counter's write may still be in the open batch.
    SQLiteStatementWrapper stored("SELECT NEXT_ENTITY_ID FROM ID_COUNTER WHERE ENTITY_TYPE = ?", m_database.get());
    stored.bind(int(step.type.value()));
    ASSERT_TRUE(stored.nextRow());
    EXPECT_EQ(stored.nextInt64(), step.expectedStoredNext);
  }
}

TEST_F(DataAccessServicesTest, WritesOfOneTurnAreCommittedTogetherOnTheNextTurn) {
  insertT(1);
  insertT(2);
  EXPECT_TRUE(m_database->isInTransaction());
  // Both rows are visible on the test's connection, but another connection sees none until the
  // commit.
  EXPECT_EQ(committedCount("T"), 0);
  ASSERT_TRUE(waitForCommit());
  EXPECT_EQ(committedCount("T"), 2);
  insertT(3);  // the next turn begins a new batch
  EXPECT_TRUE(m_database->isInTransaction());
  ASSERT_TRUE(waitForCommit());
  EXPECT_EQ(committedCount("T"), 3);
}

TEST_F(DataAccessServicesTest, OnlyStatementsThatBeginWithUpperCaseSelectStayOutOfTheBatch) {
  const struct {
    const char* sql;
    bool isSelect;
  } cases[] = {
      {"SELECT ID FROM T", true},
      {"select ID FROM T", false},
      {"SELECT\tID FROM T", false},
      {" SELECT ID FROM T", false},
      {"SELECT", false},
      {"DELETE FROM T", false},
      {nullptr, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PreparedStatementPool::isSelectStatement(c.sql), c.isSelect) << (c.sql ? c.sql : "null");

  // Neither statement is executed here: preparing one is already enough to open the batch.
  m_needs->preparedStatement("SELECT ID FROM T");
  EXPECT_FALSE(m_database->isInTransaction());
  m_needs->preparedStatement("select ID FROM T");
  EXPECT_TRUE(m_database->isInTransaction());
  ASSERT_TRUE(waitForCommit());
}

TEST_F(DataAccessServicesTest, StatementsAreFoundByTheLiteralsAddress) {
  // Two static arrays have two addresses even with equal text, while a compiler may merge equal
  // string literals into one.
  static const char kFirst[] = "SELECT ID FROM T";
  static const char kSecond[] = "SELECT ID FROM T";
  SQLiteStatement* first = m_needs->preparedStatement(kFirst);
  EXPECT_EQ(m_needs->preparedStatement(kFirst), first);
  EXPECT_NE(m_needs->preparedStatement(kSecond), first);
}

TEST_F(DataAccessServicesTest, APrepareFailureStoresNothingAndIsTriedAgain) {
  // One array serves both calls, so a failure kept under its address would be found again by the
  // second call.
  static const char kSql[] = "SELECT ID FROM LATER_TABLE";
  EXPECT_THROW(m_needs->preparedStatement(kSql), DataLayerException);
  m_database->exec("CREATE TABLE LATER_TABLE (ID INTEGER)");
  EXPECT_NE(m_needs->preparedStatement(kSql), nullptr);
}

TEST_F(DataAccessServicesTest, DeletingThePoolCommitsTheOpenBatchFirst) {
  insertT(1);
  // The counter writes through the same pool, so its row joins the batch of the insert. Both must
  // be in the file at the end.
  m_counter->nextEntityId(EntityType::Room);
  ASSERT_TRUE(m_database->isInTransaction());
  LogCapture log;
  m_needs.reset();
  m_counter.reset();
  m_pool.reset();
  EXPECT_FALSE(m_database->isInTransaction());
  m_database.reset();
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0) << log.messages().join('\n').toStdString();
  EXPECT_EQ(committedCount("T"), 1);
  EXPECT_EQ(committedCount("ID_COUNTER"), 1);
}

TEST_F(DataAccessServicesTest, AfterSqliteEndedTheBatchLaterWritesBeginANewOne) {
  insertT(1);
  // SQLite rolls a batch back on its own after a full disk or an I/O error; from outside that
  // looks like this.
  m_database->exec("ROLLBACK");
  // Row 1 went with the rollback, so the count below is 1, for row 2 alone. The pool has to go by
  // the connection's real state, not by its memory of having begun a batch.
  insertT(2);
  EXPECT_TRUE(m_database->isInTransaction()) << "the write must not autocommit on its own";
  ASSERT_TRUE(waitForCommit());
  EXPECT_EQ(committedCount("T"), 1);
  insertT(3);
  m_database->exec("ROLLBACK");
  LogCapture log;
  // The commit timer finds nothing to commit and reports nothing.
  m_pool->transactionAutomator()->commitTransaction();
  EXPECT_EQ(log.count(), 0);
}

TEST_F(DataAccessServicesTest, AFailedCommitReachesTheErrorHandlerAndLeavesNoOpenTransaction) {
  std::optional<DataLayerException> reported;
  m_pool->transactionAutomator()->setErrorHandler(
      [&reported](const DataLayerException& exception) { reported = exception; });
  insertT(1, 42);  // a deferred foreign key: the COMMIT fails, not the insert
  // Waits for the handler and not for the end of the transaction, since the report is what this
  // case is about.
  ASSERT_TRUE(QTest::qWaitFor([&reported] { return reported.has_value(); }, 5000));
  // The place starts with the signature of the function that threw, so changing the signature of
  // exec changes this text.
  EXPECT_TRUE(reported->place().startsWith("void SQLiteDatabase::exec(const QString &):"));
  EXPECT_EQ(reported->message(), "constraint failed; COMMIT");
  // SQLite keeps a transaction open when a deferred foreign key makes COMMIT fail, so it has to be
  // rolled back. That drops row 1 and lets the next insert start a new batch, hence the count of 1
  // below.
  EXPECT_FALSE(m_database->isInTransaction());

  insertT(2);
  ASSERT_TRUE(waitForCommit());
  EXPECT_EQ(committedCount("T"), 1);
}

TEST_F(DataAccessServicesTest, AFailedCommitAtTeardownIsLogged) {
  // With no error handler set, the failure that the pool meets while it is deleted goes to the
  // log.
  insertT(1, 42);
  LogCapture log;
  m_needs.reset();
  m_counter.reset();
  m_pool.reset();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "constraint failed; COMMIT"));
  EXPECT_FALSE(m_database->isInTransaction());
}

TEST_F(DataAccessServicesTest, IndexesAreNamedAfterTableAndColumn) {
  m_needs->createIndexesIfNotExists("T", {"P_ID", "ID"});
  m_needs->createIndexesIfNotExists("T", {"P_ID"});  // again: nothing happens
  // An INTEGER PRIMARY KEY makes no index of its own in SQLite, so the list holds just the two
  // made above.
  SQLiteStatementWrapper names("SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index' ORDER BY name",
                               m_database.get());
  QStringList found;
  while (names.nextRow()) {
    // Read in a statement of its own: C++ does not fix which operand of + is evaluated first, and
    // two reads in one expression could swap the columns.
    const QString name = names.nextString();
    found << name + "@" + names.nextString();
  }
  EXPECT_EQ(found.join(' ').toStdString(), "IDX_T_ID@T IDX_T_P_ID@T");
}

}  // namespace
