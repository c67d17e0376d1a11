/*
 * Checks the wrapper that binds and reads by a position it keeps itself, so calls carry no
 * indexes. Each bind fills the next "?", each read takes the next column, and nextRow moves to the
 * next row and back to its first column. A wrapper made from SQL text has a statement of its own,
 * while one made from a pointer borrows a statement that later wrappers use again. The tests start
 * from the same three rows in a new database file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatement.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "support/LogCapture.h"

namespace {

class SQLiteStatementWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_database = std::make_unique<SQLiteDatabase>(m_dir.filePath("profile.db"));
    // One exec runs both statements of the string. The flags 1, 0, 1 let a filter on FLAG separate
    // row 2 from rows 1 and 3.
    m_database->exec(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, FLAG INTEGER, NAME TEXT, DATA BLOB);"
        "INSERT INTO T VALUES (1, 1, 'one', x'01'), (2, 0, 'two', x'0202'), (3, 1, 'three', x'030303')");
  }

  QTemporaryDir m_dir;
  std::unique_ptr<SQLiteDatabase> m_database;
};

TEST_F(SQLiteStatementWrapperTest, ReadsColumnsInOrderAndRestartsThemOnEveryRow) {
  SQLiteStatementWrapper select("SELECT ID, FLAG, NAME, DATA FROM T WHERE ID >= ? ORDER BY ID", m_database.get());
  select.bind(2LL);
  ASSERT_TRUE(select.nextRow());
  EXPECT_EQ(select.nextInt64(), 2);
  EXPECT_FALSE(select.nextBool());
  EXPECT_EQ(select.nextString(), "two");
  EXPECT_EQ(select.nextByteArray(), QByteArray("\x02\x02"));
  ASSERT_TRUE(select.nextRow());
  // Had the position run on from the previous row, this would ask for a fifth column. DATA stays
  // unread on this row, and nextRow still moves on.
  EXPECT_EQ(select.nextInt32(), 3);
  EXPECT_TRUE(select.nextBool());
  EXPECT_EQ(select.nextString(), "three");
  EXPECT_FALSE(select.nextRow());
}

// The bytes of a column without a copy are those the copying read gives, each value's own on its
// row, NULL and a zero-length blob empty alike, and a text column's bytes its UTF-8.
TEST_F(SQLiteStatementWrapperTest, AColumnReadInPlaceHoldsTheBytesOfItsCopy) {
  m_database->exec("INSERT INTO T VALUES (4, 0, 'grüße', NULL), (5, 0, '', x''), (6, 0, NULL, zeroblob(70000))");
  // Each column is selected twice because a read moves on to the next column: the first pair
  // serves the views, the second the copies of the same values.
  SQLiteStatementWrapper select("SELECT NAME, DATA, NAME, DATA FROM T ORDER BY ID", m_database.get());
  int rows = 0;
  while (select.nextRow()) {
    ++rows;
    // SQLite may release or reuse a column's memory once the statement steps on, so the views are
    // compared within the same turn of the loop.
    const QByteArrayView name = select.nextByteArrayView();
    const QByteArrayView data = select.nextByteArrayView();
    const QByteArray nameCopy = select.nextByteArray();
    const QByteArray dataCopy = select.nextByteArray();
    SCOPED_TRACE(rows);
    EXPECT_EQ(name.toByteArray(), nameCopy);
    EXPECT_EQ(data.toByteArray(), dataCopy);
    EXPECT_EQ(name.isEmpty(), nameCopy.isEmpty());
  }
  EXPECT_EQ(rows, 6);
  SQLiteStatementWrapper one("SELECT NAME, DATA FROM T WHERE ID = 4", m_database.get());
  ASSERT_TRUE(one.nextRow());
  // The literal is split before its last letter because "e" is a hex digit and would otherwise be
  // read as part of the \x9f escape.
  EXPECT_EQ(one.nextByteArrayView(), QByteArrayView("gr\xc3\xbc\xc3\x9f" "e"));
  EXPECT_TRUE(one.nextByteArrayView().isEmpty());
}

TEST_F(SQLiteStatementWrapperTest, APooledStatementStartsAgainAfterItsWrapperIsGone) {
  SQLiteStatement pooled("SELECT ID FROM T WHERE ID >= ? AND FLAG = ? ORDER BY ID", m_database.get());
  {
    SQLiteStatementWrapper first(&pooled);
    first.bind(1LL);
    first.bind(true);
    ASSERT_TRUE(first.nextRow());
    EXPECT_EQ(first.nextInt64(), 1);
    // left in the middle of its rows
  }
  {
    SQLiteStatementWrapper second(&pooled);  // binds from the first "?" again
    // SQLite refuses to bind on a statement that was stepped and not reset, so this works only
    // because the rewinding is done by now.
    second.bind(2LL);
    second.bind(true);
    ASSERT_TRUE(second.nextRow());
    EXPECT_EQ(second.nextInt64(), 3);
    EXPECT_FALSE(second.nextRow());
  }
  SQLiteStatementWrapper third(&pooled);
  // With the previous bindings, 2 and true, the first row would be 3 instead of 2.
  third.bind(0LL);
  third.bind(false);
  ASSERT_TRUE(third.nextRow());
  EXPECT_EQ(third.nextInt64(), 2);
}

TEST_F(SQLiteStatementWrapperTest, WritesThroughBindAndExec) {
  SQLiteStatementWrapper insert("INSERT INTO T (ID, FLAG, NAME, DATA) VALUES (?, ?, ?, ?)", m_database.get());
  insert.bind(4LL);
  // 7 would not survive a detour through bool, so reading it back below shows that the number was
  // bound as an integer.
  insert.bind(7);
  insert.bind(QString("four"));
  insert.bind(QByteArray("\x04", 1));
  insert.exec();
  SQLiteStatementWrapper select("SELECT FLAG, NAME FROM T WHERE ID = 4", m_database.get());
  ASSERT_TRUE(select.nextRow());
  EXPECT_EQ(select.nextInt32(), 7);
  EXPECT_EQ(select.nextString(), "four");
}

TEST_F(SQLiteStatementWrapperTest, AFailedStepOfAPooledStatementLeavesTheWrapperQuietly) {
  SQLiteStatement pooled("INSERT INTO T (ID) VALUES (?)", m_database.get());
  {
    SQLiteStatementWrapper duplicate(&pooled);
    duplicate.bind(1LL);
    EXPECT_THROW(duplicate.exec(), DataLayerException);
  }  // the reset repeats the error; the destructor must not throw
  // The same pooled statement must work again after its failure: it adds row 9 to the three rows
  // of SetUp, which makes four.
  SQLiteStatementWrapper next(&pooled);
  next.bind(9LL);
  next.exec();
  SQLiteStatementWrapper count("SELECT COUNT(*) FROM T", m_database.get());
  ASSERT_TRUE(count.nextRow());
  EXPECT_EQ(count.nextInt64(), 4);
}

TEST_F(SQLiteStatementWrapperTest, OwnStatementsAreFinalizedSoTheConnectionCloses) {
  {
    SQLiteStatementWrapper own("SELECT ID FROM T", m_database.get());
    ASSERT_TRUE(own.nextRow());
  }
  // SQLite refuses to close a connection that still has an unfinalized statement. The capture has
  // to be in place before the database is destroyed, since a destructor returns nothing and only
  // the log can tell how the close went.
  LogCapture log;
  m_database.reset();
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0);
}

}  // namespace
