/*
 * Drives prepared statements against a real database file in a temporary directory and checks what
 * is stored, what reads back and how failures are reported. After SetUp the table T is empty, and
 * its columns other than the key declare no type, so SQLite keeps a value in the storage class it
 * was bound with. Values go in through bind at indexes counted from 1 and come out through value
 * at indexes counted from 0, once nextRow has returned true. Failures arrive as a
 * DataLayerException that carries the signature of the throwing method and a message.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <limits>
#include <memory>

#include "core/prime/DataLayerException.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatement.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "ExpectPlace.h"

namespace {

class SQLiteStatementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_database = std::make_unique<SQLiteDatabase>(m_dir.filePath("profile.db"));
    m_database->exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, B, I, L, S, Y)");
  }

  QString typeOf(const char* column, long long id) {
    // A column name cannot be a bound parameter, so it is put into the SQL as text. typeof tells
    // NULL apart from empty text or an empty blob, which the read methods do not.
    SQLiteStatementWrapper statement(QString("SELECT typeof(%1) FROM T WHERE ID = ?").arg(column), m_database.get());
    statement.bind(id);
    EXPECT_TRUE(statement.nextRow());
    return statement.nextString();
  }

  QTemporaryDir m_dir;
  // Declared after the directory and so destroyed before it: the connection is gone by the time
  // the database file is removed.
  std::unique_ptr<SQLiteDatabase> m_database;
};

TEST_F(SQLiteStatementTest, ValuesComeBackAsTheyWereBound) {
  struct Case {
    bool b;
    int i;
    long long l;
    QString s;
    QByteArray y;
  };
  // The lengths given to QByteArray keep embedded zero bytes, where a plain literal would end at
  // the first one. The integers cover zero and both ends of their types, and the third text would
  // end the statement and drop the table if it were pasted into the SQL.
  const Case cases[] = {
      {true, 0, 0, "plain", QByteArray("\x01\x02", 2)},
      {false, std::numeric_limits<int>::min(), std::numeric_limits<long long>::min(), "Grüße, 日本, 😀",
       QByteArray("\0\0\xff\0", 4)},
      {true, std::numeric_limits<int>::max(), std::numeric_limits<long long>::max(), "a'); DROP TABLE T; --",
       QByteArray(100000, 'x')},
  };
  long long id = 0;
  for (const Case& c : cases) {
    ++id;
    SQLiteStatement insert("INSERT INTO T (ID, B, I, L, S, Y) VALUES (?, ?, ?, ?, ?, ?)", m_database.get());
    insert.bind(1, id);
    insert.bind(2, c.b);
    insert.bind(3, c.i);
    insert.bind(4, c.l);
    insert.bind(5, c.s);
    insert.bind(6, c.y);
    insert.exec();

    SQLiteStatement select("SELECT B, I, L, S, Y FROM T WHERE ID = ?", m_database.get());
    select.bind(1, id);
    ASSERT_TRUE(select.nextRow());
    // Each variable starts from something other than the bound value: b is inverted, the numbers
    // are 1 against 0 or a limit, the string and the bytes are empty. A value() that wrote nothing
    // would fail below.
    bool b = !c.b;
    int i = 1;
    long long l = 1;
    QString s;
    QByteArray y;
    select.value(0, &b);
    select.value(1, &i);
    select.value(2, &l);
    select.value(3, &s);
    select.value(4, &y);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(l, c.l);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(y, c.y);
    EXPECT_FALSE(select.nextRow());
  }
  SQLiteStatementWrapper count("SELECT COUNT(*) FROM T", m_database.get());
  ASSERT_TRUE(count.nextRow());
  EXPECT_EQ(count.nextInt64(), 3);  // the quoted text did not reach SQL as SQL
}

TEST_F(SQLiteStatementTest, EmptyValuesAreStoredEmptyNeverNullAndReadBackEmpty) {
  struct Case {
    long long id;
    QString s;
    QByteArray y;
  };
  // SQLite stores NULL when it is handed a null pointer to bind, so a null QString or QByteArray
  // has to be bound as a zero-length value to pass the typeof checks.
  const Case cases[] = {{1, QString(), QByteArray()}, {2, QString(""), QByteArray("")}};
  for (const Case& c : cases) {
    SQLiteStatement insert("INSERT INTO T (ID, S, Y) VALUES (?, ?, ?)", m_database.get());
    insert.bind(1, c.id);
    insert.bind(2, c.s);
    insert.bind(3, c.y);
    insert.exec();
    EXPECT_EQ(typeOf("S", c.id), "text");
    EXPECT_EQ(typeOf("Y", c.id), "blob");

    SQLiteStatement select("SELECT S, Y FROM T WHERE ID = ?", m_database.get());
    select.bind(1, c.id);
    ASSERT_TRUE(select.nextRow());
    QString s("stale");
    QByteArray y("stale");
    select.value(0, &s);
    select.value(1, &y);
    // Both rows give a null QString: the difference between null and empty does not survive the
    // table.
    EXPECT_TRUE(s.isNull());
    EXPECT_TRUE(y.isEmpty());
  }
}

TEST_F(SQLiteStatementTest, NullColumnsReadAsEmptyValues) {
  m_database->exec("INSERT INTO T (ID) VALUES (1)");
  SQLiteStatement select("SELECT B, I, L, S, Y FROM T", m_database.get());
  ASSERT_TRUE(select.nextRow());
  // A read that left its target alone on NULL would keep true, 5 and "stale".
  bool b = true;
  int i = 5;
  long long l = 5;
  QString s("stale");
  QByteArray y("stale");
  select.value(0, &b);
  select.value(1, &i);
  select.value(2, &l);
  select.value(3, &s);
  select.value(4, &y);
  EXPECT_FALSE(b);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(l, 0);
  EXPECT_TRUE(s.isNull());
  EXPECT_TRUE(y.isEmpty());
}

TEST_F(SQLiteStatementTest, StepAndBindFailuresNameTheirPlace) {
  m_database->exec("INSERT INTO T (ID) VALUES (1)");
  {
    SQLiteStatement yieldsRow("SELECT ID FROM T", m_database.get());
    try {
      // The SELECT steps onto a row, which exec rejects although SQLite reports no error, hence
      // the empty message.
      yieldsRow.exec();
      FAIL() << "no exception";
    } catch (const DataLayerException& exception) {
      expectPlace(exception, "void SQLiteStatement::exec()");
      EXPECT_TRUE(exception.message().isEmpty());
    }
  }
  {
    SQLiteStatement duplicate("INSERT INTO T (ID) VALUES (1)", m_database.get());
    try {
      duplicate.exec();
      FAIL() << "no exception";
    } catch (const DataLayerException& exception) {
      expectPlace(exception, "void SQLiteStatement::exec()");
      // This is SQLite's general text for the result code; it names neither the table nor the
      // column.
      EXPECT_EQ(exception.message(), "constraint failed");
    }
  }
  {
    // The expression gives the smallest 64-bit integer, whose absolute value does not fit, so the
    // error arises while stepping and not while preparing.
    SQLiteStatement overflow("SELECT abs(-9223372036854775807 - 1)", m_database.get());
    try {
      overflow.nextRow();
      FAIL() << "no exception";
    } catch (const DataLayerException& exception) {
      expectPlace(exception, "bool SQLiteStatement::nextRow()");
      EXPECT_EQ(exception.message(), "SQL logic error");
    }
    // SQLite repeats the step's error at reset.
    try {
      overflow.reset();
      FAIL() << "no exception";
    } catch (const DataLayerException& exception) {
      expectPlace(exception, "void SQLiteStatement::reset()");
    }
  }
  SQLiteStatement oneParameter("SELECT ?", m_database.get());
  struct BindCase {
    std::function<void()> bind;
    const char* place;
  };
  // With one parameter, 2 lies past the end and 0 before the start. The literal's type picks the
  // overload: 1 goes to qint32, 1LL to qint64.
  const BindCase bindCases[] = {
      {[&] { oneParameter.bind(2, true); }, "void SQLiteStatement::bind(int, bool)"},
      {[&] { oneParameter.bind(2, 1); }, "void SQLiteStatement::bind(int, qint32)"},
      {[&] { oneParameter.bind(2, 1LL); }, "void SQLiteStatement::bind(int, qint64)"},
      {[&] { oneParameter.bind(2, QString("x")); }, "void SQLiteStatement::bind(int, const QString &)"},
      {[&] { oneParameter.bind(0, QByteArray("x")); }, "void SQLiteStatement::bind(int, const QByteArray &)"},
      {[&] { oneParameter.bind(2, QByteArray()); }, "void SQLiteStatement::bind(int, const QByteArray &)"},
  };
  for (const BindCase& c : bindCases) {
    try {
      c.bind();
      // Unlike FAIL, this does not leave the test, so the remaining overloads still run.
      ADD_FAILURE() << c.place;
    } catch (const DataLayerException& exception) {
      expectPlace(exception, c.place);
      EXPECT_EQ(exception.message(), "column index out of range");
    }
  }
}

TEST_F(SQLiteStatementTest, ResetRunsFromTheFirstRowAndKeepsBindings) {
  m_database->exec("INSERT INTO T (ID, I) VALUES (1, 10), (2, 20), (3, 30)");
  SQLiteStatement select("SELECT ID FROM T WHERE I >= ? ORDER BY ID", m_database.get());
  select.bind(1, 20);
  ASSERT_TRUE(select.nextRow());
  long long id = 0;
  select.value(0, &id);
  EXPECT_EQ(id, 2);
  // Rows 2 and 3 match the bound 20. Had reset cleared the binding, the parameter would be NULL, I
  // >= NULL would hold for no row and the next nextRow would return false.
  select.reset();
  ASSERT_TRUE(select.nextRow());
  select.value(0, &id);
  EXPECT_EQ(id, 2);
  ASSERT_TRUE(select.nextRow());
  ASSERT_FALSE(select.nextRow());
}

}  // namespace
