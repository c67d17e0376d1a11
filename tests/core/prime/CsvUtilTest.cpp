/*
 * Pins down the CSV dialect: which fields the writer quotes, how the reader treats blanks and
 * quotes, and how integer lists are built on the same line format. Every read starts from a list
 * that already holds something, so a success has to replace the content and a failure has to keep
 * it. Writer and reader are also run back to back on fields that need quoting.
 */
#include <gtest/gtest.h>

#include "core/prime/CsvUtil.h"
#include "support/LogCapture.h"

namespace {

TEST(CsvUtilTest, WritesQuotedFieldsOnlyWhereNeeded) {
  // Commas, quotes, line breaks and blanks at the edge of a field call for quotes, and an inner
  // quote is doubled. The blank inside "plain text" does not. The last field is empty and shows
  // only as the trailing comma.
  EXPECT_EQ(CsvUtil::toCsv(QStringList({"a", "b,c", "d\"e", " f", ""})), "a,\"b,c\",\"d\"\"e\",\" f\",");
  EXPECT_EQ(CsvUtil::toCsv(QStringList({"", "a"})), ",a");
  EXPECT_EQ(CsvUtil::toCsv(QStringList({"x\ny", "r\r", "t\t", "plain text"})), "\"x\ny\",\"r\r\",\"t\t\",plain text");
  EXPECT_EQ(CsvUtil::toCsv(QStringList()), "");
  // A list with one empty field writes the same text as an empty list, so the two cannot be told
  // apart when read back.
  EXPECT_EQ(CsvUtil::toCsv(QStringList({""})), "");
}

TEST(CsvUtilTest, ReadsFields) {
  struct Case {
    QString line;
    QStringList fields;
  };
  // Blanks before a field are dropped, but those after an unquoted field are kept, as in "b ".
  // After a closing quote they are dropped. A lone empty field, quoted or blank, reads as an empty
  // list, while a single comma gives two empty fields. A missing closing quote is accepted.
  const Case cases[] = {
      {"a, b ,c", {"a", "b", "c"}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"a\"\"b\"", {"a\"b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {",", {"", ""}},
      {"\"\"", {}},
      {"   ", {}},
      {"\"\",\"\"", {"", ""}},
      {"\"abc", {"abc"}},
      {"a, b ", {"a", "b "}},
      {"\"a\" \"b\"", {"a\"b"}},
      {"\" padded \" , x", {" padded ", "x"}},
      {"\"q\" ", {"q"}},
      {"a\nb,c", {"a\nb", "c"}},
      {"one", {"one"}},
  };
  for (const Case& c : cases) {
    QStringList fields{"previous"};
    EXPECT_TRUE(CsvUtil::fromCsv(c.line, &fields)) << c.line.toStdString();
    EXPECT_EQ(fields, c.fields) << c.line.toStdString();
  }
}

TEST(CsvUtilTest, EmptyLineGivesEmptyList) {
  QStringList fields{"previous"};
  EXPECT_TRUE(CsvUtil::fromCsv("", &fields));
  EXPECT_TRUE(fields.isEmpty());
}

TEST(CsvUtilTest, MalformedLinesLeaveOutputUntouchedSilently) {
  LogCapture log;
  // A quote inside an unquoted field and text after a closing quote are both refused.
  for (const QString& line : {QString("a\"b"), QString("\"a\"b"), QString("x,\"a\" b"), QString("a b\"")}) {
    QStringList fields{"previous"};
    EXPECT_FALSE(CsvUtil::fromCsv(line, &fields)) << line.toStdString();
    EXPECT_EQ(fields, QStringList({"previous"}));
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(CsvUtilTest, RoundTripsAwkwardFields) {
  const QStringList fields{"plain", " lead", "trail ", "com,ma", "quo\"te", "", "multi\nline", "\"\"", "Мир"};
  QStringList read;
  ASSERT_TRUE(CsvUtil::fromCsv(CsvUtil::toCsv(fields), &read));
  EXPECT_EQ(read, fields);
}

TEST(CsvUtilTest, IntegerLists) {
  EXPECT_EQ(CsvUtil::toCsv(QList<int>({1, -2, 3}), 10), "1,-2,3");
  EXPECT_EQ(CsvUtil::toCsv(QList<int>({255}), 16), "ff");
  EXPECT_EQ(CsvUtil::toCsv(QList<qint16>({-32768, 32767}), 10), "-32768,32767");
  // The minimum is built as -max - 1 because 9223372036854775808 does not fit a signed 64-bit
  // literal.
  EXPECT_EQ(CsvUtil::toCsv(QList<qint64>({Q_INT64_C(-9223372036854775807) - 1, 1}), 10), "-9223372036854775808,1");
  EXPECT_EQ(CsvUtil::toCsv(QList<qint64>(), 10), "");

  QList<int> ints{7};
  EXPECT_TRUE(CsvUtil::fromCsv("1, 2,3", &ints, 10));
  EXPECT_EQ(ints, QList<int>({1, 2, 3}));
  EXPECT_TRUE(CsvUtil::fromCsv("\"4\", 5 ", &ints, 10));
  EXPECT_EQ(ints, QList<int>({4, 5}));
  EXPECT_TRUE(CsvUtil::fromCsv("ff,-10", &ints, 16));
  EXPECT_EQ(ints, QList<int>({255, -16}));
  EXPECT_TRUE(CsvUtil::fromCsv("", &ints, 10));
  EXPECT_TRUE(ints.isEmpty());

  QList<qint64> ids;
  EXPECT_TRUE(CsvUtil::fromCsv("9223372036854775807,-1", &ids, 10));
  EXPECT_EQ(ids, QList<qint64>({Q_INT64_C(9223372036854775807), -1}));
}

TEST(CsvUtilTest, IntegerListFailuresLeaveOutputUntouched) {
  // Splitting succeeds for most of these lines and the number conversion fails: "1,,2" and "1,"
  // hold an empty field, and 2147483648 is one above the int maximum. Only a"b already fails as
  // CSV.
  for (const QString& line : {QString("1,,2"), QString("2147483648"), QString("1,x"), QString("1,"), QString("a\"b"),
                              QString("1.5")}) {
    QList<int> ints{7};
    EXPECT_FALSE(CsvUtil::fromCsv(line, &ints, 10)) << line.toStdString();
    EXPECT_EQ(ints, QList<int>({7}));
  }
  QList<qint64> ids{7};
  EXPECT_FALSE(CsvUtil::fromCsv("9223372036854775808", &ids, 10));
  EXPECT_EQ(ids, QList<qint64>({7}));
}

}  // namespace
