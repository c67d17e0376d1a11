#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "core/serialization/ArgReader.h"

namespace {

static_assert(!std::is_constructible_v<ArgReader, ArgList&&>, "a reader must not keep a temporary list");
static_assert(std::is_constructible_v<ArgReader, const ArgList&>);
static_assert(std::is_constructible_v<ArgReader, QByteArray&&>);

TEST(ArgReader, ReadsEveryTypeInOrder) {
  ArgList nested;
  nested.appendInt8(1);
  ArgList args;
  args.appendBool(true);
  args.appendInt8(-1);
  args.appendUInt8(255);
  args.appendInt16(-300);
  args.appendUInt16(60000);
  args.appendInt32(-70000);
  args.appendUInt32(3000000000u);
  args.appendInt64(-5000000000LL);
  args.appendUInt64(10000000000ULL);
  args.appendFloat(1.5f);
  args.appendDouble(2.25);
  args.appendInt8List({-1});
  args.appendUInt8List({1});
  args.appendInt16List({-2});
  args.appendUInt16List({2});
  args.appendInt32List({-3});
  args.appendUInt32List({3});
  args.appendInt64List(QList<long long>{-4});
  args.appendUInt64List({4});
  args.appendFloatList({0.5f});
  args.appendDoubleList({0.25});
  args.appendByteArray("raw");
  args.appendString("text");
  args.appendStringList({"a", "b"});
  args.appendPoint(QPoint(1, 2));
  args.appendSize(QSize(3, 4));
  args.appendRect(QRect(5, 6, 7, 8));
  args.appendArgList(nested);

  ArgReader reader(args.data());
  EXPECT_EQ(reader.nextBool(), true);
  EXPECT_EQ(reader.nextInt8(), -1);
  EXPECT_EQ(reader.nextUInt8(), 255);
  EXPECT_EQ(reader.nextInt16(), -300);
  EXPECT_EQ(reader.nextUInt16(), 60000);
  EXPECT_EQ(reader.nextInt32(), -70000);
  EXPECT_EQ(reader.nextUInt32(), 3000000000u);
  EXPECT_EQ(reader.nextInt64(), -5000000000LL);
  EXPECT_EQ(reader.nextUInt64(), 10000000000ULL);
  EXPECT_EQ(reader.nextFloat(), 1.5f);
  EXPECT_EQ(reader.nextDouble(), 2.25);
  EXPECT_EQ(reader.nextInt8List(), QList<signed char>{-1});
  EXPECT_EQ(reader.nextUInt8List(), QList<unsigned char>{1});
  EXPECT_EQ(reader.nextInt16List(), QList<short>{-2});
  EXPECT_EQ(reader.nextUInt16List(), QList<unsigned short>{2});
  EXPECT_EQ(reader.nextInt32List(), QList<int>{-3});
  EXPECT_EQ(reader.nextUInt32List(), QList<unsigned int>{3});
  EXPECT_EQ(reader.nextInt64List(), QList<long long>{-4});
  EXPECT_EQ(reader.nextUInt64List(), QList<unsigned long long>{4});
  EXPECT_EQ(reader.nextFloatList(), QList<float>{0.5f});
  EXPECT_EQ(reader.nextDoubleList(), QList<double>{0.25});
  EXPECT_EQ(reader.nextByteArray(), QByteArray("raw"));
  EXPECT_EQ(reader.nextString(), "text");
  EXPECT_EQ(reader.nextStringList(), (QList<QString>{"a", "b"}));
  EXPECT_EQ(reader.nextPoint(), QPoint(1, 2));
  EXPECT_EQ(reader.nextSize(), QSize(3, 4));
  EXPECT_EQ(reader.nextRect(), QRect(5, 6, 7, 8));
  EXPECT_EQ(reader.nextArgList(), nested);
  EXPECT_FALSE(reader.hasError()) << reader.errorText().toStdString();
  EXPECT_FALSE(reader.hasNext());

  // One read past the end names the element count as its index.
  EXPECT_EQ(reader.nextInt32(), 0);
  EXPECT_EQ(reader.errorText(), "Cannot read qint32 by index 28");
}

TEST(ArgReader, FirstFailureIsStickyAndLaterReadsReturnDefaults) {
  ArgList args;
  args.appendInt32(7);
  args.appendString("not a number");
  args.appendInt64(9);
  ArgReader reader(args);
  EXPECT_EQ(reader.nextInt32(), 7);
  EXPECT_TRUE(reader.hasNext());
  EXPECT_EQ(reader.nextInt32(), 0);
  EXPECT_EQ(reader.errorText(), "Cannot read qint32 by index 1");
  EXPECT_EQ(reader.nextInt64(), 0);  // never read, although it would match
  EXPECT_EQ(reader.errorText(), "Cannot read qint32 by index 1");
  EXPECT_FALSE(reader.hasNext());
  EXPECT_EQ(reader.argTypeOfNext(), ArgType(ArgType::String));
}

// The value a failed read returns, per type: a size is invalid (-1 x -1), not empty.
TEST(ArgReader, DefaultsOfFailedReads) {
  struct Case {
    const char* typeText;
    std::function<bool(ArgReader&)> readsDefault;
  };
  const QList<Case> cases = {
      {"bool", [](ArgReader& r) { return r.nextBool() == false; }},
      {"qint8", [](ArgReader& r) { return r.nextInt8() == 0; }},
      {"quint8", [](ArgReader& r) { return r.nextUInt8() == 0; }},
      {"qint16", [](ArgReader& r) { return r.nextInt16() == 0; }},
      {"quint16", [](ArgReader& r) { return r.nextUInt16() == 0; }},
      {"qint32", [](ArgReader& r) { return r.nextInt32() == 0; }},
      {"quint32", [](ArgReader& r) { return r.nextUInt32() == 0; }},
      {"qint64", [](ArgReader& r) { return r.nextInt64() == 0; }},
      {"quint64", [](ArgReader& r) { return r.nextUInt64() == 0; }},
      {"float", [](ArgReader& r) { return r.nextFloat() == 0.0f; }},
      {"double", [](ArgReader& r) { return r.nextDouble() == 0.0; }},
      {"QList<qint8>", [](ArgReader& r) { return r.nextInt8List().isEmpty(); }},
      {"QList<quint8>", [](ArgReader& r) { return r.nextUInt8List().isEmpty(); }},
      {"QList<qint16>", [](ArgReader& r) { return r.nextInt16List().isEmpty(); }},
      {"QList<quint16>", [](ArgReader& r) { return r.nextUInt16List().isEmpty(); }},
      {"QList<qint32>", [](ArgReader& r) { return r.nextInt32List().isEmpty(); }},
      {"QList<quint32>", [](ArgReader& r) { return r.nextUInt32List().isEmpty(); }},
      {"QList<qint64>", [](ArgReader& r) { return r.nextInt64List().isEmpty(); }},
      {"QList<quint64>", [](ArgReader& r) { return r.nextUInt64List().isEmpty(); }},
      {"QList<float>", [](ArgReader& r) { return r.nextFloatList().isEmpty(); }},
      {"QList<double>", [](ArgReader& r) { return r.nextDoubleList().isEmpty(); }},
      {"QByteArray", [](ArgReader& r) { return r.nextByteArray().isEmpty(); }},
      {"QString", [](ArgReader& r) { return r.nextString().isEmpty(); }},
      {"QStringList", [](ArgReader& r) { return r.nextStringList().isEmpty(); }},
      {"QPoint", [](ArgReader& r) { return r.nextPoint() == QPoint(0, 0); }},
      {"QSize", [](ArgReader& r) { return r.nextSize() == QSize(-1, -1); }},
      {"QRect", [](ArgReader& r) { return r.nextRect().isNull(); }},
      {"ArgList", [](ArgReader& r) { return r.nextArgList().size() == 0; }},
  };
  ArgList mismatch;
  mismatch.appendInt16List({1});  // a type none of the cases but one reads; that one reads an empty list
  for (const Case& c : cases) {
    const ArgList& args = QString(c.typeText) == "QList<qint16>" ? ArgList() : mismatch;
    ArgReader reader(args);
    EXPECT_TRUE(c.readsDefault(reader)) << c.typeText;
    EXPECT_EQ(reader.errorText(), QString("Cannot read %1 by index 0").arg(c.typeText)) << c.typeText;
  }
}

TEST(ArgReader, EmptyAndMalformedBytes) {
  ArgReader empty{QByteArray()};
  EXPECT_FALSE(empty.hasError());
  EXPECT_FALSE(empty.hasNext());
  EXPECT_EQ(empty.argTypeOfNext(), ArgType(ArgType::Invalid));
  EXPECT_FALSE(empty.nextBool());
  EXPECT_EQ(empty.errorText(), "Cannot read bool by index 0");

  ArgReader malformed(QByteArray::fromHex("060100"));
  EXPECT_TRUE(malformed.hasError());
  EXPECT_EQ(malformed.errorText(), "Cannot create ArgList from QByteArray");
  EXPECT_EQ(malformed.nextInt32(), 0);
  EXPECT_EQ(malformed.errorText(), "Cannot create ArgList from QByteArray");
}

TEST(ArgReader, StoppingEarlyIsNoError) {
  ArgList args;
  args.appendInt32(1);
  args.appendInt32(2);
  ArgReader reader(args);
  reader.nextInt32();
  EXPECT_FALSE(reader.hasError());
  EXPECT_TRUE(reader.hasNext());
  EXPECT_EQ(reader.argTypeOfNext(), ArgType(ArgType::Int32));
}

TEST(ArgReader, DebugTextHidesTexts) {
  ArgList args;
  args.appendInt32(5);
  args.appendString("password");
  ArgReader reader(args);
  reader.nextInt32();
  EXPECT_EQ(reader.toString(), "ArgReader[m_args=ArgList[Int32:5, String], m_nextIndex=1, m_errorText=]");
  reader.nextInt32();
  EXPECT_EQ(reader.toString(),
            "ArgReader[m_args=ArgList[Int32:5, String], m_nextIndex=1, m_errorText=Cannot read qint32 by index 1]");
}

}  // namespace
