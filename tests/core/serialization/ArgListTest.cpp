/*
 * Holds ArgList to its byte layout, using bytes worked out by hand, and to what it must refuse. An
 * element is a one-byte type tag followed by a little-endian payload, and a list is its elements
 * in a row. A table of cases drives the parameterised tests: each is written, compared with its
 * bytes, and read back from both the written list and one parsed from those bytes, so writer and
 * parser cannot share a mistake unnoticed. The other tests cover malformed input, nesting,
 * removal, equality, shared bytes and input cut short at each offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/prime/FlatSet.h"
#include "core/serialization/ArgList.h"
#include "support/HexBytes.h"

namespace {

// One element type: how it is written, its bytes worked out by hand from the layout, and a check
// that the matching getter reads the written value back.
struct EncodingCase {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters,
  // digits and underscores, as GoogleTest demands.
  const char* name;
  // Compared with the type read from the list, and used to leave out the one getter that would
  // rightly succeed when the others are tried.
  ArgType::Value type;
  // Must append exactly one element: the tests expect a size of 1 and look at index 0 only.
  std::function<void(ArgList*)> write;
  const char* bytes;
  // Called on the written list and on the one parsed from `bytes`.
  std::function<bool(const ArgList&)> readsBack;
};

// T is deduced from `expected` and has to be the very type the getter writes to, because the
// getter takes a pointer to it. That is why the table casts its literals, as in static_cast<signed
// char>(-5) or -1LL.
template <typename T, typename Getter>
std::function<bool(const ArgList&)> readsAs(Getter getter, T expected) {
  return [getter, expected](const ArgList& list) {
    T value{};
    // The getter's own result counts first. For the case that expects false, `value` already
    // equals the expected value before the call, so only the result can show a failed read.
    return (list.*getter)(0, &value) && value == expected;
  };
}

const QList<EncodingCase>& encodingCases() {
  // How to read the bytes: 4000000000 is EE6B2800 in hexadecimal, so after the tag 07 come 00 28
  // 6B EE. The four bytes after a numeric list's or a string list's tag count items, but those
  // after a nested list, a byte array or a string count bytes: one Bool nested gives 2, and the
  // single character é gives 2 as well. A rectangle is stored as x, y, width and height, not as
  // two corners.
  static const QList<EncodingCase> cases = {
      {"Bool", ArgType::Bool, [](ArgList* l) { l->appendBool(true); }, "01 01", readsAs(&ArgList::getBool, true)},
      {"BoolFalse", ArgType::Bool, [](ArgList* l) { l->appendBool(false); }, "01 00",
       readsAs(&ArgList::getBool, false)},
      {"Int8", ArgType::Int8, [](ArgList* l) { l->appendInt8(-5); }, "02 FB",
       readsAs(&ArgList::getInt8, static_cast<signed char>(-5))},
      {"UInt8", ArgType::UInt8, [](ArgList* l) { l->appendUInt8(200); }, "03 C8",
       readsAs(&ArgList::getUInt8, static_cast<unsigned char>(200))},
      {"Int16", ArgType::Int16, [](ArgList* l) { l->appendInt16(-2); }, "04 FE FF",
       readsAs(&ArgList::getInt16, short(-2))},
      {"UInt16", ArgType::UInt16, [](ArgList* l) { l->appendUInt16(0x7F00); }, "05 00 7F",
       readsAs(&ArgList::getUInt16, static_cast<unsigned short>(0x7F00))},
      {"Int32", ArgType::Int32, [](ArgList* l) { l->appendInt32(std::numeric_limits<int>::min()); },
       "06 00 00 00 80", readsAs(&ArgList::getInt32, std::numeric_limits<int>::min())},
      {"UInt32", ArgType::UInt32, [](ArgList* l) { l->appendUInt32(4000000000u); }, "07 00 28 6B EE",
       readsAs(&ArgList::getUInt32, 4000000000u)},
      {"Int64", ArgType::Int64, [](ArgList* l) { l->appendInt64(-1); }, "08 FF FF FF FF FF FF FF FF",
       readsAs(&ArgList::getInt64, -1LL)},
      {"UInt64", ArgType::UInt64, [](ArgList* l) { l->appendUInt64(0x0102030405060708ULL); },
       "09 08 07 06 05 04 03 02 01", readsAs(&ArgList::getUInt64, 0x0102030405060708ULL)},
      {"Float", ArgType::Float, [](ArgList* l) { l->appendFloat(1.0f); }, "0A 00 00 80 3F",
       readsAs(&ArgList::getFloat, 1.0f)},
      {"Double", ArgType::Double, [](ArgList* l) { l->appendDouble(1.0); }, "0B 00 00 00 00 00 00 F0 3F",
       readsAs(&ArgList::getDouble, 1.0)},
      {"Int8List", ArgType::Int8List, [](ArgList* l) { l->appendInt8List({-1, 2}); }, "0C 02 00 00 00 FF 02",
       readsAs(&ArgList::getInt8List, QList<signed char>{-1, 2})},
      {"UInt8List", ArgType::UInt8List, [](ArgList* l) { l->appendUInt8List({255}); }, "0D 01 00 00 00 FF",
       readsAs(&ArgList::getUInt8List, QList<unsigned char>{255})},
      {"Int16List", ArgType::Int16List, [](ArgList* l) { l->appendInt16List({-2, 3}); },
       "0E 02 00 00 00 FE FF 03 00", readsAs(&ArgList::getInt16List, QList<short>{-2, 3})},
      {"UInt16List", ArgType::UInt16List, [](ArgList* l) { l->appendUInt16List({0x1234}); },
       "0F 01 00 00 00 34 12", readsAs(&ArgList::getUInt16List, QList<unsigned short>{0x1234})},
      {"Int32List", ArgType::Int32List, [](ArgList* l) { l->appendInt32List({7, -7}); },
       "10 02 00 00 00 07 00 00 00 F9 FF FF FF", readsAs(&ArgList::getInt32List, QList<int>{7, -7})},
      {"UInt32List", ArgType::UInt32List, [](ArgList* l) { l->appendUInt32List({0xFFFFFFFFu}); },
       "11 01 00 00 00 FF FF FF FF", readsAs(&ArgList::getUInt32List, QList<unsigned int>{0xFFFFFFFFu})},
      {"Int64List", ArgType::Int64List, [](ArgList* l) { l->appendInt64List(QList<long long>{3, 5}); },
       "12 02 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00",
       readsAs(&ArgList::getInt64List, QList<long long>{3, 5})},
      // A set is written in ascending order, exactly as the list of its values.
      {"Int64ListFromSet", ArgType::Int64List, [](ArgList* l) { l->appendInt64List(FlatSet<long long>{5, 3}); },
       "12 02 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00",
       readsAs(&ArgList::getInt64List, QList<long long>{3, 5})},
      {"UInt64List", ArgType::UInt64List, [](ArgList* l) { l->appendUInt64List({1}); },
       "13 01 00 00 00 01 00 00 00 00 00 00 00", readsAs(&ArgList::getUInt64List, QList<unsigned long long>{1})},
      {"FloatList", ArgType::FloatList, [](ArgList* l) { l->appendFloatList({-2.0f}); }, "14 01 00 00 00 00 00 00 C0",
       readsAs(&ArgList::getFloatList, QList<float>{-2.0f})},
      {"DoubleList", ArgType::DoubleList, [](ArgList* l) { l->appendDoubleList({0.5}); },
       "15 01 00 00 00 00 00 00 00 00 00 E0 3F", readsAs(&ArgList::getDoubleList, QList<double>{0.5})},
      {"EmptyDoubleList", ArgType::DoubleList, [](ArgList* l) { l->appendDoubleList({}); }, "15 00 00 00 00",
       readsAs(&ArgList::getDoubleList, QList<double>{})},
      {"ArgList", ArgType::ArgList,
       [](ArgList* l) {
         ArgList nested;
         nested.appendBool(true);
         l->appendArgList(nested);
       },
       "16 02 00 00 00 01 01",
       [](const ArgList& l) {
         ArgList nested;
         bool value = false;
         return l.getArgList(0, &nested) && nested.size() == 1 && nested.getBool(0, &value) && value;
       }},
      {"EmptyArgList", ArgType::ArgList, [](ArgList* l) { l->appendArgList(ArgList()); }, "16 00 00 00 00",
       [](const ArgList& l) {
         ArgList nested;
         // The output starts with an element in it, so a getter that succeeds but leaves the old
         // content in place is caught.
         nested.appendInt8(1);
         return l.getArgList(0, &nested) && nested.size() == 0 && nested.data().isEmpty();
       }},
      {"ByteArray", ArgType::ByteArray, [](ArgList* l) { l->appendByteArray(hex("01FF00")); },
       "18 03 00 00 00 01 FF 00", readsAs(&ArgList::getByteArray, hex("01FF00"))},
      {"String", ArgType::String, [](ArgList* l) { l->appendString("ab"); }, "1A 02 00 00 00 61 62",
       readsAs(&ArgList::getString, QString("ab"))},
      {"StringUtf8", ArgType::String, [](ArgList* l) { l->appendString(QString::fromUtf8("\xC3\xA9")); },
       "1A 02 00 00 00 C3 A9", readsAs(&ArgList::getString, QString::fromUtf8("\xC3\xA9"))},
      {"EmptyString", ArgType::String, [](ArgList* l) { l->appendString(QString()); }, "1A 00 00 00 00",
       readsAs(&ArgList::getString, QString(""))},
      {"StringList", ArgType::StringList, [](ArgList* l) { l->appendStringList({"a", ""}); },
       "1B 02 00 00 00 01 00 00 00 61 00 00 00 00", readsAs(&ArgList::getStringList, QList<QString>{"a", ""})},
      {"Point", ArgType::Point, [](ArgList* l) { l->appendPoint(QPoint(1, -1)); }, "1C 01 00 00 00 FF FF FF FF",
       readsAs(&ArgList::getPoint, QPoint(1, -1))},
      {"Size", ArgType::Size, [](ArgList* l) { l->appendSize(QSize(640, 480)); }, "1E 80 02 00 00 E0 01 00 00",
       readsAs(&ArgList::getSize, QSize(640, 480))},
      {"Rect", ArgType::Rect, [](ArgList* l) { l->appendRect(QRect(10, 20, 30, 40)); },
       "22 0A 00 00 00 14 00 00 00 1E 00 00 00 28 00 00 00", readsAs(&ArgList::getRect, QRect(10, 20, 30, 40))},
  };
  return cases;
}

class ArgListEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ArgListEncoding, WritesTheLayoutAndReadsItBack) {
  const EncodingCase& c = GetParam();
  ArgList written;
  c.write(&written);
  // Compared as spaced hexadecimal text so that a failure prints both byte sequences readably.
  EXPECT_EQ(written.data().toHex(' '), hex(c.bytes).toHex(' '));
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written.argTypeAt(0), ArgType(c.type));
  EXPECT_TRUE(c.readsBack(written));

  // Parsed from the bytes in the table and not from written.data(), which makes the parser answer
  // to the layout independently of the writer.
  ArgList parsed;
  ASSERT_TRUE(ArgList::fromByteArray(hex(c.bytes), &parsed));
  EXPECT_EQ(parsed, written);
  EXPECT_TRUE(c.readsBack(parsed));
}

// No conversion between types: a getter of another type fails and leaves its output alone.
TEST_P(ArgListEncoding, GettersOfOtherTypesFailWithoutTouchingTheOutput) {
  const EncodingCase& c = GetParam();
  ArgList list;
  c.write(&list);
  // None of the cases encodes 42 or "kept", so a getter that writes before it fails changes these
  // values visibly.
  long long int64 = 42;
  int int32 = 42;
  QString text = "kept";
  if (c.type != ArgType::Int64) {
    EXPECT_FALSE(list.getInt64(0, &int64));
  }
  if (c.type != ArgType::Int32) {
    EXPECT_FALSE(list.getInt32(0, &int32));
  }
  if (c.type != ArgType::String) {
    EXPECT_FALSE(list.getString(0, &text));
  }
  EXPECT_EQ(int64, 42);
  EXPECT_EQ(int32, 42);
  EXPECT_EQ(text, "kept");
}

// Runs each test of the suite once per entry in the table; a new entry is covered by both without
// further code.
INSTANTIATE_TEST_SUITE_P(EveryElementType, ArgListEncoding, ::testing::ValuesIn(encodingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The Int32 takes 1 + 4 bytes and the string 1 + 4 + 2, so the list is 12 bytes long with nothing
// before, between or after them. size() counts elements, not bytes.
TEST(ArgList, ElementsAreConcatenatedWithoutHeaderOrTerminator) {
  ArgList list;
  list.appendInt32(1);
  list.appendString("ab");
  EXPECT_EQ(list.data(), hex("06 01 00 00 00 1A 02 00 00 00 61 62"));
  EXPECT_EQ(list.size(), 2);

  ArgList parsed;
  ASSERT_TRUE(ArgList::fromByteArray(list.data(), &parsed));
  EXPECT_EQ(parsed, list);
  int number = 0;
  QString text;
  EXPECT_TRUE(parsed.getInt32(0, &number));
  EXPECT_TRUE(parsed.getString(1, &text));
  EXPECT_EQ(number, 1);
  EXPECT_EQ(text, "ab");
}

TEST(ArgList, ExtremeValuesRoundTrip) {
  ArgList list;
  list.appendInt64(std::numeric_limits<long long>::min());
  list.appendUInt64(std::numeric_limits<unsigned long long>::max());
  list.appendDouble(-0.0);
  list.appendDouble(std::numeric_limits<double>::quiet_NaN());
  list.appendFloat(std::numeric_limits<float>::infinity());
  // The width from the lowest to the highest int is 2^32, which is 0 in the 32 bits it is stored
  // in. Read back, the right edge is -2^31 + 0 - 1, which wraps round to 2^31 - 1, the edge that
  // was written.
  list.appendRect(QRect(QPoint(std::numeric_limits<int>::min(), 0), QPoint(std::numeric_limits<int>::max(), 0)));
  // A character beyond 16 bits: two units in the QString but four bytes in UTF-8, so a length
  // taken from the QString would be too short.
  list.appendString(QString::fromUtf8("\xF0\x9F\x98\x80 emoji"));

  ArgList parsed;
  ASSERT_TRUE(ArgList::fromByteArray(list.data(), &parsed));
  long long int64 = 0;
  unsigned long long uint64 = 0;
  // Starts at 1 because a start at 0 could pass for a value that was read.
  double negativeZero = 1, nan = 0;
  float infinity = 0;
  QRect rect;
  QString text;
  ASSERT_TRUE(parsed.getInt64(0, &int64));
  ASSERT_TRUE(parsed.getUInt64(1, &uint64));
  ASSERT_TRUE(parsed.getDouble(2, &negativeZero));
  ASSERT_TRUE(parsed.getDouble(3, &nan));
  ASSERT_TRUE(parsed.getFloat(4, &infinity));
  ASSERT_TRUE(parsed.getRect(5, &rect));
  ASSERT_TRUE(parsed.getString(6, &text));
  EXPECT_EQ(int64, std::numeric_limits<long long>::min());
  EXPECT_EQ(uint64, std::numeric_limits<unsigned long long>::max());
  // -0.0 equals 0.0, so only the sign bit tells them apart. NaN in turn equals nothing, itself
  // included, and needs isnan.
  EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
  EXPECT_TRUE(std::isnan(nan));
  EXPECT_TRUE(std::isinf(infinity));
  EXPECT_EQ(rect.left(), std::numeric_limits<int>::min());
  EXPECT_EQ(rect.right(), std::numeric_limits<int>::max());
  EXPECT_EQ(text, QString::fromUtf8("\xF0\x9F\x98\x80 emoji"));
}

// Sizes that do not fit in 32 bits wrap exactly as the peers compute them, without overflow.
TEST(ArgList, RectWithExtremeFieldsReadsWithWrappedCorners) {
  ArgList list;
  // The fields are x, y and width of 2^31 - 1 and a height of -2^31.
  ASSERT_TRUE(ArgList::fromByteArray(hex("22 FF FF FF 7F FF FF FF 7F FF FF FF 7F 00 00 00 80"), &list));
  QRect rect;
  ASSERT_TRUE(list.getRect(0, &rect));
  EXPECT_EQ(rect.left(), std::numeric_limits<int>::max());
  EXPECT_EQ(rect.top(), std::numeric_limits<int>::max());
  // (2^31 - 1) + (2^31 - 1) - 1 and (2^31 - 1) + (-2^31) - 1, modulo 2^32.
  EXPECT_EQ(rect.right(), -3);
  EXPECT_EQ(rect.bottom(), -2);
  // The text shows the width and height as stored, not the wrapped corners.
  EXPECT_EQ(list.toString(), "ArgList[Rect[2147483647, 2147483647, 2147483647x-2147483648]]");

  // Written back, the rectangle gives the same bytes.
  ArgList rewritten;
  // The width is worked out again from the corners: -3 - (2^31 - 1) + 1 is -2^31 - 1, which wraps
  // to 2^31 - 1, the width in the input. The height, -2 - (2^31 - 1) + 1, is -2^31 without
  // wrapping.
  rewritten.appendRect(rect);
  EXPECT_EQ(rewritten, list);
}

struct ParseCase {
  const char* name;
  const char* bytes;
};

class ArgListRejects : public ::testing::TestWithParam<ParseCase> {};

// A parse that fails halfway must not leave its first elements in the target.
// EndsInsideSecondElement is such a case: a whole Bool comes before the Int32 that is cut off.
TEST_P(ArgListRejects, MalformedBytesAndKeepsTheTarget) {
  ArgList target;
  target.appendInt32(7);
  const ArgList before = target;
  EXPECT_FALSE(ArgList::fromByteArray(hex(GetParam().bytes), &target));
  EXPECT_EQ(target, before);
  // Equality goes by the bytes, so the number of elements is checked separately.
  EXPECT_EQ(target.size(), 1);
}

// Most of the refused tags have zeros after them, so that it is the tag and not an early end that
// is refused. In the two NestedInner cases the outer length fits the data and the fault lies
// inside, so a parse has to walk nested lists at once and not when they are fetched. For the huge
// Int64 list, (2^31 - 1) * 8 would come out as -8 in 32 bits and look as if it fitted.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ArgListRejects,
    ::testing::Values(ParseCase{"EndsInsideInt32", "06 01 00"}, ParseCase{"EndsInsideSecondElement", "01 01 06 01"},
                      ParseCase{"EndsInsideBool", "01"}, ParseCase{"EndsInsideCount", "18 01 00"},
                      ParseCase{"EndsInsideRect", "22 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagInvalid", "00 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagBitArray", "17 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagByteArrayList", "19 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagPointF", "1D 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagSizeF", "1F 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagLine", "20 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagLineF", "21 00 00 00 00 00 00 00 00"},
                      ParseCase{"TagRectF", "23 00 00 00 00 00 00 00 00"},
                      ParseCase{"Tag36", "24 00 00 00 00 00 00 00 00"}, ParseCase{"Tag127", "7F 00 00 00 00"},
                      ParseCase{"Tag128", "80 00 00 00 00"}, ParseCase{"Tag255", "FF 00 00 00 00"},
                      ParseCase{"NegativeNumericCount", "0C FF FF FF FF"},
                      ParseCase{"NegativeByteArrayLength", "18 FF FF FF FF"},
                      ParseCase{"NegativeStringLength", "1A 00 00 00 80"},
                      ParseCase{"NegativeNestedLength", "16 FF FF FF FF"},
                      ParseCase{"NegativeLengthInsideStringList", "1B 01 00 00 00 FF FF FF FF"},
                      ParseCase{"ByteArrayBeyondData", "18 05 00 00 00 01 02"},
                      ParseCase{"Int32ListBeyondData", "10 02 00 00 00 01 00 00 00"},
                      // 2^31 - 1 items of 8 bytes: the length must be computed in 64 bits.
                      ParseCase{"HugeInt64ListCount", "12 FF FF FF 7F 00 00 00 00"},
                      ParseCase{"HugeDoubleListCount", "15 FF FF FF 7F"},
                      ParseCase{"HugeStringListCount", "1B FF FF FF 7F 00 00 00 00"},
                      ParseCase{"StringListTextBeyondData", "1B 01 00 00 00 05 00 00 00 61"},
                      ParseCase{"StringListMissingText", "1B 02 00 00 00 00 00 00 00"},
                      ParseCase{"NestedBeyondData", "16 03 00 00 00 01 01"},
                      ParseCase{"NestedInnerTruncated", "16 03 00 00 00 06 01 00"},
                      ParseCase{"NestedInnerBadTag", "16 02 00 00 00 00 00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArgList, AcceptsEmptyAndDegenerateElements) {
  ArgList list;
  // No bytes at all are a valid list of no elements, not a failure.
  ASSERT_TRUE(ArgList::fromByteArray(QByteArray(), &list));
  EXPECT_EQ(list.size(), 0);
  EXPECT_TRUE(list.data().isEmpty());

  // A zero or negative count makes a string list of five bytes that reads as empty.
  for (const char* bytes : {"1B 00 00 00 00", "1B FF FF FF FF", "1B 00 00 00 80"}) {
    ASSERT_TRUE(ArgList::fromByteArray(hex(bytes), &list)) << bytes;
    // Filled beforehand, so that "reads as empty" means the getter emptied it. Unlike here, a
    // negative count in a numeric list, or a negative length of a byte array or string, is refused
    // by the parse.
    QList<QString> texts = {"old"};
    EXPECT_TRUE(list.getStringList(0, &texts));
    EXPECT_TRUE(texts.isEmpty());
  }

  // Any non-zero byte is true.
  ASSERT_TRUE(ArgList::fromByteArray(hex("01 02"), &list));
  bool value = false;
  EXPECT_TRUE(list.getBool(0, &value));
  EXPECT_TRUE(value);
}

TEST(ArgList, GetStringListReplacesTheOutput) {
  ArgList list;
  list.appendStringList({"x"});
  // Longer than the stored list, so both appending to the output and overwriting only its first
  // items would show.
  QList<QString> texts = {"a", "b", "c"};
  ASSERT_TRUE(list.getStringList(0, &texts));
  EXPECT_EQ(texts, QList<QString>{"x"});
}

TEST(ArgList, GetNumericListReplacesTheOutput) {
  ArgList list;
  list.appendInt32List({1});
  QList<int> values = {9, 9, 9};
  ASSERT_TRUE(list.getInt32List(0, &values));
  EXPECT_EQ(values, QList<int>{1});
}

TEST(ArgList, IndexOutOfRangeFailsEveryGetter) {
  ArgList list;
  list.appendInt32(5);
  int value = 42;
  // 1 is the first index past the end. The two extremes catch an index narrowed to 32 bits: the
  // lowest long long would become 0 and read the element that is there.
  for (long long index : {-1LL, 1LL, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()}) {
    EXPECT_FALSE(list.getInt32(index, &value)) << index;
    EXPECT_EQ(list.argTypeAt(index), ArgType(ArgType::Invalid)) << index;
  }
  EXPECT_EQ(value, 42);
  EXPECT_EQ(list.argTypeAt(0), ArgType(ArgType::Int32));
  long long wide = 7;
  // The index is good and the value would fit, but an Int32 is not widened for the Int64 getter.
  EXPECT_FALSE(list.getInt64(0, &wide));
  EXPECT_EQ(wide, 7);
}

namespace {
// Depth 0 is the empty list, and each further level wraps the last in a header of 5 bytes, so
// depth 2 gives 10 bytes.
ArgList nestedLists(int depth) {
  ArgList list;
  for (int i = 0; i < depth; ++i) {
    ArgList outer;
    outer.appendArgList(list);
    list = outer;
  }
  return list;
}
}  // namespace

TEST(ArgList, NestingIsLimitedSoInputCannotExhaustTheStack) {
  ArgList parsed;
  // The limit itself is still accepted and one level more is not, which pins the bound from both
  // sides.
  EXPECT_TRUE(ArgList::fromByteArray(nestedLists(ArgList::MaxNestingDepth).data(), &parsed));
  EXPECT_FALSE(ArgList::fromByteArray(nestedLists(ArgList::MaxNestingDepth + 1).data(), &parsed));

  // A million levels of headers, each claiming the rest of the input, fail at the limit.
  const int levels = 1000000;
  // The headers are written directly because nestedLists() copies all the inner bytes again at
  // each level, far too much for a million levels.
  QByteArray deep;
  deep.reserve(levels * 5);
  for (int i = 0; i < levels; ++i) {
    // Each length is correct, so the depth is the only thing wrong. The first of the 5,000,000
    // bytes' headers claims the 4,999,995 after it, and the last claims 0.
    const qint32 rest = (levels - i - 1) * 5;
    deep.append(char(ArgType::ArgList));
    deep.append(reinterpret_cast<const char*>(&rest), 4);
  }
  EXPECT_FALSE(ArgList::fromByteArray(deep, &parsed));
}

TEST(ArgList, RemoveAtKeepsTheOtherElements) {
  ArgList list;
  list.appendInt32(1);
  list.appendString("two");
  list.appendInt64(3);

  ArgList withoutFirst = list;
  ASSERT_TRUE(withoutFirst.removeAt(0));
  ArgList expected;
  expected.appendString("two");
  expected.appendInt64(3);
  EXPECT_EQ(withoutFirst, expected);
  QString text;
  long long number = 0;
  // Reading by index shows that the positions moved along with the bytes, which equality would not
  // reveal: without the 5 bytes of the Int32, the string starts at 0 and not at 5, and the Int64
  // at 8 and not at 13.
  EXPECT_TRUE(withoutFirst.getString(0, &text));
  EXPECT_TRUE(withoutFirst.getInt64(1, &number));
  EXPECT_EQ(text, "two");
  EXPECT_EQ(number, 3);

  ArgList withoutMiddle = list;
  ASSERT_TRUE(withoutMiddle.removeAt(1));
  expected.clear();
  expected.appendInt32(1);
  expected.appendInt64(3);
  EXPECT_EQ(withoutMiddle, expected);
  EXPECT_TRUE(withoutMiddle.getInt64(1, &number));

  ArgList withoutLast = list;
  ASSERT_TRUE(withoutLast.removeLast());
  EXPECT_EQ(withoutLast.size(), 2);
  // Index 2 held the Int64 until now; its position must be gone with its bytes.
  EXPECT_EQ(withoutLast.argTypeAt(2), ArgType(ArgType::Invalid));

  // The copy that was not changed keeps its elements: copies are independent.
  EXPECT_EQ(list.size(), 3);
  // Nothing is removed at an index equal to the size, below zero, or from an empty list, and the
  // result says so.
  EXPECT_FALSE(list.removeAt(3));
  EXPECT_FALSE(list.removeAt(-1));
  EXPECT_FALSE(ArgList().removeLast());
}

// The same number under two types differs by its tag, and 0.0 differs from -0.0 by the sign bit in
// the last byte, although the two compare equal as doubles. A parsed list and one built by
// appending are equal when their bytes are.
TEST(ArgList, EqualityFollowsTheBytes) {
  ArgList a;
  a.appendInt32(5);
  ArgList b;
  b.appendInt64(5);
  EXPECT_NE(a, b);
  ArgList c;
  ASSERT_TRUE(ArgList::fromByteArray(a.data(), &c));
  EXPECT_EQ(a, c);
  ArgList zero;
  zero.appendDouble(0.0);
  ArgList negativeZero;
  negativeZero.appendDouble(-0.0);
  EXPECT_NE(zero, negativeZero);
  EXPECT_EQ(ArgList(), ArgList());
}

TEST(ArgList, ParsingSharesTheInputBytes) {
  const QByteArray bytes = hex("06 01 00 00 00");
  ArgList list;
  ASSERT_TRUE(ArgList::fromByteArray(bytes, &list));
  // The addresses are compared, not the contents: a parse that copied the input would give equal
  // bytes elsewhere.
  EXPECT_EQ(list.data().constData(), bytes.constData());
}

// Read where it lies, a payload of megabytes costs no copy; another type or a bad index reads
// nothing.
TEST(ArgList, AByteArrayViewIsThePayloadWhereItLiesInTheList) {
  ArgList list;
  list.appendInt32(7);
  list.appendByteArray(hex("01FF00"));
  list.appendByteArray(QByteArray());
  // A view owns nothing; it points into the list's bytes and is good only while the list keeps
  // them unchanged.
  QByteArrayView view;
  ASSERT_TRUE(list.getByteArrayView(1, &view));
  EXPECT_EQ(view.toByteArray(), hex("01FF00"));
  EXPECT_EQ(view.data(), list.data().constData() + 5 + 5) << "after the Int32 element and the payload's header";
  ASSERT_TRUE(list.getByteArrayView(2, &view));
  EXPECT_TRUE(view.isEmpty());
  // The pointer is checked afterwards, so a failing call that merely cleared the view would be
  // noticed too. Index 0 is the Int32, 3 is one past the end.
  const QByteArrayView kept = QByteArrayView("kept");
  view = kept;
  for (long long index : {0LL, 3LL, -1LL}) {
    EXPECT_FALSE(list.getByteArrayView(index, &view)) << index;
    EXPECT_EQ(view.data(), kept.data()) << index;
  }
}

// Lists of a few elements and of many, on both sides of the count whose positions the parse
// keeps from its validating walk: every element reads back at its index, every prefix that ends
// at an element boundary parses to the elements before it, and every other prefix is refused.
TEST(ArgList, ParseFindsEveryElementOfShortAndLongListsAndRefusesEveryCutInside) {
  for (const int count : {0, 1, 2, 31, 32, 33, 34, 70}) {
    ArgList written;
    // Offsets at which an element ends, with 0 for the empty prefix. The first four elements take
    // 9, 6, 7 and 29 bytes, so the list begins 0, 9, 15, 22, 51.
    QList<qsizetype> boundaries = {0};
    for (int i = 0; i < count; ++i) {
      // Four kinds in turn, of fixed and of varying length, so a wrong position seldom lands on
      // another element's start. Every value depends on i, which tells neighbours of one kind
      // apart.
      switch (i % 4) {
        case 0:
          written.appendInt64(std::numeric_limits<long long>::min() + i);
          break;
        case 1:
          written.appendString(QString(i, QLatin1Char('s')));
          break;
        case 2: {
          ArgList nested;
          // The highest i is 69, well within a signed char.
          nested.appendInt8(static_cast<signed char>(i));
          written.appendArgList(nested);
          break;
        }
        default:
          written.appendInt64List(QList<long long>(i % 5, i));
          break;
      }
      boundaries.append(written.data().size());
    }
    const QByteArray bytes = written.data();
    ArgList parsed;
    ASSERT_TRUE(ArgList::fromByteArray(bytes, &parsed)) << count;
    ASSERT_EQ(parsed.size(), count);
    EXPECT_EQ(parsed.toString(), written.toString()) << count;
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(parsed.argTypeAt(i), written.argTypeAt(i)) << count << " " << i;
      long long number = 0;
      QString text;
      ArgList nested;
      QList<long long> numbers;
      // A getter of another type fails without side effects, so the first one to succeed tells the
      // element's kind. An element that none can read ends in the assertion.
      if (parsed.getInt64(i, &number))
        EXPECT_EQ(number, std::numeric_limits<long long>::min() + i);
      else if (parsed.getString(i, &text))
        EXPECT_EQ(text, QString(i, QLatin1Char('s')));
      else if (parsed.getArgList(i, &nested))
        EXPECT_EQ(nested.toString(), QStringLiteral("ArgList[Int8:%1]").arg(i));
      else
        ASSERT_TRUE(parsed.getInt64List(i, &numbers)) << count << " " << i;
    }
    // Stops short of the full length, which was parsed above. With no elements there is no prefix
    // to try.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
      ArgList prefix;
      // One element beforehand, so a refused prefix must leave a size of 1.
      prefix.appendBool(true);
      // The place of an offset among the boundaries is the number of whole elements before it: a
      // cut at 15 gives 2, and a cut at 16 gives -1 and must be refused. No element is empty, so
      // no offset occurs twice.
      const qsizetype whole = boundaries.indexOf(length);
      ASSERT_EQ(ArgList::fromByteArray(bytes.left(length), &prefix), whole >= 0) << count << " " << length;
      ASSERT_EQ(prefix.size(), whole >= 0 ? whole : 1) << count << " " << length;
      if (whole > 0) {
        ASSERT_EQ(prefix.argTypeAt(whole - 1), written.argTypeAt(whole - 1));
      }
    }
  }
}

}  // namespace
