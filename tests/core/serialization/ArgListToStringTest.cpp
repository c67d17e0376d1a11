/*
 * Pins the exact text that ArgList::toString() gives for scalars, number lists, geometry values
 * and nested lists, and the text of the static ArgListToStringHelper functions behind single
 * types. The expectations compare whole strings, so a changed label, separator or number format
 * fails here. Number lists long enough to be shortened come from range().
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/serialization/ArgList.h"
#include "core/serialization/impl/ArgListToStringHelper.h"

using serialization_impl::ArgListToStringHelper;

namespace {

// Both ends are included, so range(1, 10) holds ten values; a `from` above `to` gives an empty
// list. `to` must stay below the largest long long, or ++v overflows before the loop can end.
QList<long long> range(long long from, long long to) {
  QList<long long> values;
  for (long long v = from; v <= to; ++v) values.append(v);
  return values;
}

TEST(ArgListToString, ShowsEveryElementByItsType) {
  ArgList nested;
  nested.appendBool(true);
  ArgList list;
  list.appendInt32(42);
  list.appendInt64List(range(1, 10));
  list.appendArgList(nested);
  list.appendBool(false);
  list.appendInt8(-5);
  list.appendUInt32(4000000000u);
  list.appendUInt8List({255});
  // Doubles are cut to six significant digits, which turns 3.14159265 into 3.14159.
  list.appendDouble(3.14159265);
  list.appendFloat(0.5f);
  list.appendStringList({"a, b", "c]"});
  list.appendPoint(QPoint(1, -2));
  list.appendSize(QSize(3, 4));
  list.appendRect(QRect(10, 20, 30, 40));
  EXPECT_EQ(list.toString(),
            "ArgList[Int32:42, Int64List(10)[1, 2, 3 .. 8, 9, 10], ArgList[Bool:true], Bool:false, Int8:-5, "
            "UInt32:4000000000, UInt8List(1)[255], Double:3.14159, Float:0.5, StringList[a, b, c]], Point[1, -2], "
            "Size[3, 4], Rect[10, 20, 30x40]]");
}

// Lists that a reader rejects are logged after "Wrong args:"; they may carry passwords, keys and
// tokens, or records that hold them, so texts and byte arrays show neither content nor length.
TEST(ArgListToString, TextsAndByteArraysShowOnlyTheirType) {
  // Puts the same secret in as a string, as a byte array and inside a nested list, so that each of
  // these paths to the output is covered.
  const auto listWith = [](const QString& secret) {
    ArgList nested;
    nested.appendString(secret);
    ArgList list;
    list.appendString(secret);
    list.appendByteArray(secret.toUtf8());
    list.appendArgList(nested);
    list.appendInt32(7);
    return list.toString();
  };
  const QString text = listWith(QStringLiteral("s3cret-password"));
  EXPECT_EQ(text, "ArgList[String, ByteArray, ArgList[String], Int32:7]");
  // The first text has the same length and differs in its last character; the others differ in
  // length, one being null and one non-ASCII. Equal output for all of them shows that neither
  // content nor length gets through.
  for (const QString& other : {QStringLiteral("s3cret-passworx"), QStringLiteral("pw"), QString(),
                               QString::fromUtf8("\xC3\xA9t\xC3\xA9-plus-long-que-les-autres")}) {
    EXPECT_EQ(listWith(other), text) << other.toStdString();
  }
}

TEST(ArgListToString, EmptyLists) {
  EXPECT_EQ(ArgList().toString(), "ArgList[]");
  ArgList list;
  list.appendArgList(ArgList());
  EXPECT_EQ(list.toString(), "ArgList[ArgList[]]");
  list.clear();
  list.appendInt32List({});
  EXPECT_EQ(list.toString(), "ArgList[Int32List(0)[]]");
}

TEST(ArgListToString, NumericListsShowAtMostSixItems) {
  // Seven items still appear in full. With eight, only the first three and last three remain
  // around "..", while the parentheses keep the real count.
  EXPECT_EQ(ArgListToStringHelper::toStringInt64List(range(1, 7)), "Int64List(7)[1, 2, 3, 4, 5, 6, 7]");
  EXPECT_EQ(ArgListToStringHelper::toStringInt64List(range(1, 8)), "Int64List(8)[1, 2, 3 .. 6, 7, 8]");
  EXPECT_EQ(ArgListToStringHelper::toStringInt32List({7, 8, 9}), "Int32List(3)[7, 8, 9]");
  EXPECT_EQ(ArgListToStringHelper::toStringFloatList({}), "FloatList(0)[]");
  EXPECT_EQ(ArgListToStringHelper::toStringInt8List({-128, 127}), "Int8List(2)[-128, 127]");
  EXPECT_EQ(ArgListToStringHelper::toStringUInt8List({0, 255}), "UInt8List(2)[0, 255]");
  EXPECT_EQ(ArgListToStringHelper::toStringUInt64List({std::numeric_limits<unsigned long long>::max()}),
            "UInt64List(1)[18446744073709551615]");
  EXPECT_EQ(ArgListToStringHelper::toStringDoubleList({1e20, 0.1}), "DoubleList(2)[1e+20, 0.1]");
}

TEST(ArgListToString, ByteArrayHelperShowsSignedBytes) {
  // Bytes count as signed, so FF reads -1 and 80 reads -128. The helper prints content, whereas
  // toString() on a list names just the type.
  EXPECT_EQ(ArgListToStringHelper::toStringByteArray(QByteArray::fromHex("01FF00")), "ByteArray(3)[1, -1, 0]");
  EXPECT_EQ(ArgListToStringHelper::toStringByteArray(QByteArray::fromHex("80")), "ByteArray(1)[-128]");
  EXPECT_EQ(ArgListToStringHelper::toStringByteArray(QByteArray()), "ByteArray(0)[]");
  EXPECT_EQ(ArgListToStringHelper::toStringByteArray(QByteArray(20, 'A')), "ByteArray(20)[65, 65, 65 .. 65, 65, 65]");
}

}  // namespace
