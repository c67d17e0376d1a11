/*
 * Checks a map from short keys to typed values, its byte form, and a view that reads that byte
 * form in place. The bytes are an ArgList of alternating Int16 keys and ByteArrays, each ByteArray
 * being the data of a one-element ArgList. The later tests build blobs with everyKindMap() and
 * pairBytes(), cut and alter them in variantsOf(), and compare ArgMap::fromByteArray() with
 * referenceParse(), which uses ArgList alone. ArgMapView is then compared with ArgMap on the same
 * blobs, so its test relies on the map being right.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <limits>
#include <map>
#include <optional>

#include "core/serialization/ArgMap.h"
#include "core/serialization/ArgMapView.h"
#include "support/HexBytes.h"

namespace {

TEST(ArgMap, ByteFormIsCanonical) {
  ArgMap map;
  map.insertInt32(3, 7);
  map.insertBool(1, true);
  // Key 1 comes out first although it was inserted second: the byte form depends on the entries,
  // not on the order of the calls.
  EXPECT_EQ(map.toByteArray().toHex(' '),
            hex("04 01 00 18 02 00 00 00 01 01 04 03 00 18 05 00 00 00 06 07 00 00 00").toHex(' '));
  EXPECT_TRUE(ArgMap().toByteArray().isEmpty());

  // Keys sort as signed numbers. Compared as unsigned, -1 would be 65535 and come last instead of
  // first.
  ArgMap signedOrder;
  signedOrder.insertInt8(5, 1);
  signedOrder.insertInt8(-1, 1);
  signedOrder.insertInt8(0, 1);
  EXPECT_EQ(signedOrder.toByteArray().left(3), hex("04 FF FF"));
  EXPECT_EQ(signedOrder.toString(), "ArgMap[-1=ArgList[Int8:1], 0=ArgList[Int8:1], 5=ArgList[Int8:1]]");
}

TEST(ArgMap, EveryTypeRoundTripsThroughBytes) {
  ArgList nested;
  nested.appendString("inner");
  // One entry per value type under the keys 0 to 27, hence the size of 28 below. A new value type
  // needs an insert here, a matching getter check and a higher count.
  ArgMap map;
  map.insertBool(0, true);
  map.insertInt8(1, -1);
  map.insertUInt8(2, 255);
  map.insertInt16(3, -3);
  map.insertUInt16(4, 4);
  map.insertInt32(5, -5);
  map.insertUInt32(6, 6);
  map.insertInt64(7, -7);
  map.insertUInt64(8, 8);
  map.insertFloat(9, 9.5f);
  map.insertDouble(10, 10.5);
  map.insertInt8List(11, {-11});
  map.insertUInt8List(12, {12});
  map.insertInt16List(13, {-13});
  map.insertUInt16List(14, {14});
  map.insertInt32List(15, {-15});
  map.insertUInt32List(16, {16});
  map.insertInt64List(17, {-17});
  map.insertUInt64List(18, {18});
  map.insertFloatList(19, {19.5f});
  map.insertDoubleList(20, {20.5});
  map.insertByteArray(21, "21");
  map.insertString(22, "twenty-two");
  map.insertStringList(23, {"2", "3"});
  map.insertPoint(24, QPoint(2, 4));
  map.insertSize(25, QSize(2, 5));
  map.insertRect(26, QRect(2, 6, 1, 1));
  map.insertArgList(27, nested);

  ArgMap parsed;
  ASSERT_TRUE(ArgMap::fromByteArray(map.toByteArray(), &parsed));
  EXPECT_EQ(parsed, map);
  EXPECT_EQ(parsed.size(), 28);
  // Each default passed to a getter differs from the stored value, so a look-up that misses its
  // key or type fails the check instead of passing by chance.
  EXPECT_EQ(parsed.getBool(0, false), true);
  EXPECT_EQ(parsed.getInt8(1, 0), -1);
  EXPECT_EQ(parsed.getUInt8(2, 0), 255);
  EXPECT_EQ(parsed.getInt16(3, 0), -3);
  EXPECT_EQ(parsed.getUInt16(4, 0), 4);
  EXPECT_EQ(parsed.getInt32(5, 0), -5);
  EXPECT_EQ(parsed.getUInt32(6, 0), 6u);
  EXPECT_EQ(parsed.getInt64(7, 0), -7);
  EXPECT_EQ(parsed.getUInt64(8, 0), 8u);
  EXPECT_EQ(parsed.getFloat(9, 0), 9.5f);
  EXPECT_EQ(parsed.getDouble(10, 0), 10.5);
  EXPECT_EQ(parsed.getInt8List(11, QList<signed char>()), QList<signed char>{-11});
  EXPECT_EQ(parsed.getUInt8List(12, QList<unsigned char>()), QList<unsigned char>{12});
  EXPECT_EQ(parsed.getInt16List(13, QList<short>()), QList<short>{-13});
  EXPECT_EQ(parsed.getUInt16List(14, QList<unsigned short>()), QList<unsigned short>{14});
  EXPECT_EQ(parsed.getInt32List(15, QList<int>()), QList<int>{-15});
  EXPECT_EQ(parsed.getUInt32List(16, QList<unsigned int>()), QList<unsigned int>{16});
  EXPECT_EQ(parsed.getInt64List(17, QList<long long>()), QList<long long>{-17});
  EXPECT_EQ(parsed.getUInt64List(18, QList<unsigned long long>()), QList<unsigned long long>{18});
  EXPECT_EQ(parsed.getFloatList(19, QList<float>()), QList<float>{19.5f});
  EXPECT_EQ(parsed.getDoubleList(20, QList<double>()), QList<double>{20.5});
  EXPECT_EQ(parsed.getByteArray(21, QByteArray()), QByteArray("21"));
  EXPECT_EQ(parsed.getString(22, QString()), "twenty-two");
  EXPECT_EQ(parsed.getStringList(23, QList<QString>()), (QList<QString>{"2", "3"}));
  EXPECT_EQ(parsed.getPoint(24, QPoint()), QPoint(2, 4));
  EXPECT_EQ(parsed.getSize(25, QSize()), QSize(2, 5));
  EXPECT_EQ(parsed.getRect(26, QRect()), QRect(2, 6, 1, 1));
  EXPECT_EQ(parsed.getArgList(27, ArgList()), nested);
}

TEST(ArgMap, LookupsMatchTypesExactly) {
  ArgMap map;
  map.insertInt32(3, 5);
  map.insertInt8(4, 1);
  // The pointer form of a getter reports success and leaves the target alone on a miss, so `wide`
  // keeps 99; the other form returns the default, 42. An Int32 is not widened to Int64, even
  // though its value would fit.
  long long wide = 99;
  EXPECT_FALSE(map.getInt64(3, &wide));
  EXPECT_EQ(wide, 99);
  EXPECT_EQ(map.getInt64(3, 42), 42);
  bool flag = false;
  // An Int8 holding 1 is neither a Bool nor a UInt8: the stored type has to match, not just the
  // value or the width.
  EXPECT_FALSE(map.getBool(4, &flag));
  unsigned char byte = 0;
  EXPECT_FALSE(map.getUInt8(4, &byte));
  EXPECT_EQ(map.getInt32List(1, QList<int>{1, 2}), (QList<int>{1, 2}));

  // A key holds one value whatever its type, so inserting a String under key 3 removes the Int32
  // and the size stays at 2.
  map.insertString(3, "replaced");
  int number = 0;
  EXPECT_FALSE(map.getInt32(3, &number));
  EXPECT_EQ(map.getString(3, QString()), "replaced");
  EXPECT_EQ(map.size(), 2);
}

TEST(ArgMap, EqualityComparesTypesAndBits) {
  ArgMap int32;
  int32.insertInt32(1, 5);
  ArgMap int64;
  int64.insertInt64(1, 5);
  EXPECT_NE(int32, int64);
  ArgMap zero;
  // 0.0 == -0.0 is true for doubles, but the two differ in the sign bit, and map equality has to
  // see that.
  zero.insertDouble(1, 0.0);
  ArgMap negativeZero;
  negativeZero.insertDouble(1, -0.0);
  EXPECT_NE(zero, negativeZero);
  EXPECT_EQ(ArgMap(), ArgMap());
}

TEST(ArgMap, ParsingAcceptsAnyKeyOrderAndTheLastDuplicateWins) {
  ArgList pairs;
  // Builds the pairs by hand, since ArgMap itself would sort the keys and drop the repeated one.
  auto appendEntry = [&pairs](short key, int value) {
    ArgList v;
    v.appendInt32(value);
    pairs.appendInt16(key);
    pairs.appendByteArray(v.data());
  };
  appendEntry(5, 50);
  appendEntry(-2, 20);
  appendEntry(5, 51);

  ArgMap map;
  // An entry that the blob lacks; it has to be gone after the parse, which replaces the whole map.
  map.insertBool(100, true);
  ASSERT_TRUE(ArgMap::fromByteArray(pairs.data(), &map));
  EXPECT_EQ(map.size(), 2);
  EXPECT_EQ(map.getInt32(5, 0), 51);
  EXPECT_EQ(map.getInt32(-2, 0), 20);
  EXPECT_FALSE(map.getBool(100, false));  // nothing is merged
  // Writing the map again does not return the input: the entries are now sorted and the first
  // value of key 5, 50, is dropped. Key -2 leads, stored low byte first as FE FF.
  EXPECT_NE(map.toByteArray(), pairs.data());
  EXPECT_EQ(map.toByteArray().mid(1, 2), hex("FE FF"));

  // Empty bytes are a valid, empty map, so this parse succeeds and clears the two entries from
  // before.
  ASSERT_TRUE(ArgMap::fromByteArray(QByteArray(), &map));
  EXPECT_EQ(map.size(), 0);
  // A database column bound to null bytes holds NULL, not the empty blob of an empty map.
  EXPECT_FALSE(map.toByteArray().isNull());
  EXPECT_FALSE(ArgMap().toByteArray().isNull());
}

TEST(ArgMap, MalformedBytesLeaveTheTargetAsItWas) {
  ArgList one;
  one.appendInt32(1);
  ArgList two = one;
  two.appendInt32(2);
  // Builds a list from one key step and one value step, so each case below can break a single part
  // of an otherwise valid pair. A step that appends nothing leaves an odd element count.
  auto entry = [](auto appendKey, auto appendValue) {
    ArgList list;
    appendKey(&list);
    appendValue(&list);
    return list.data();
  };
  auto int16Key = [](ArgList* l) { l->appendInt16(1); };
  // Apart from the first case, each blob is a readable ArgList and is refused only for its shape
  // as a map. An empty ByteArray value reads as a list of zero elements, which fails the rule of
  // exactly one just as two elements do.
  const QList<QPair<const char*, QByteArray>> cases = {
      {"not a list", hex("06 01 00")},
      {"odd element count", entry(int16Key, [](ArgList*) {})},
      {"UInt16 key", entry([](ArgList* l) { l->appendUInt16(1); }, [&](ArgList* l) { l->appendByteArray(one.data()); })},
      {"Int32 key", entry([](ArgList* l) { l->appendInt32(1); }, [&](ArgList* l) { l->appendByteArray(one.data()); })},
      {"String value", entry(int16Key, [](ArgList* l) { l->appendString("x"); })},
      {"value without element", entry(int16Key, [](ArgList* l) { l->appendByteArray(QByteArray()); })},
      {"value with two elements", entry(int16Key, [&](ArgList* l) { l->appendByteArray(two.data()); })},
      {"value not a list", entry(int16Key, [](ArgList* l) { l->appendByteArray(hex("06 01")); })},
  };
  for (const auto& c : cases) {
    ArgMap map;
    // The target starts with an entry so that a parse which clears or half fills it before failing
    // is noticed.
    map.insertString(7, "kept");
    EXPECT_FALSE(ArgMap::fromByteArray(c.second, &map)) << c.first;
    EXPECT_EQ(map.size(), 1) << c.first;
    EXPECT_EQ(map.getString(7, QString()), "kept") << c.first;
  }
}

// Inserts in any order, replacing keys with values of other types, against a plain map of what
// each key last received: the byte form, the look-ups and a parse of the bytes agree with it.
TEST(ArgMap, RandomInsertsMatchAMapOfTheLastValuePerKey) {
  for (const quint32 seed : {1u, 77u, 4242u}) {
    // With a fixed seed the same steps run each time, and the seed and step in the failure message
    // are enough to repeat a failure.
    QRandomGenerator random(seed);
    ArgMap map;
    std::map<short, ArgList> expected;
    for (int step = 0; step < 300; ++step) {
      // The upper bound is exclusive, so keys run from -6 to 6. Thirteen keys over 300 steps mean
      // that most inserts replace an entry, often with another type.
      const short key = short(random.bounded(-6, 7));
      const int value = int(random.bounded(1000));
      ArgList one;
      switch (random.bounded(3)) {
        case 0:
          map.insertInt32(key, value);
          one.appendInt32(value);
          break;
        case 1:
          map.insertString(key, QString::number(value));
          one.appendString(QString::number(value));
          break;
        default:
          // Makes value % 4 copies of value: 402 gives two copies of 402, and 400 gives an empty
          // list, which still counts as an entry.
          map.insertInt64List(key, QList<long long>(value % 4, value));
          one.appendInt64List(QList<long long>(value % 4, value));
          break;
      }
      expected[key] = one;

      // std::map walks its short keys in ascending signed order, the order the map must write.
      // Rebuilding the bytes after each insert ties a failure to the step that caused it.
      ArgList canonical;
      for (const auto& [k, v] : expected) {
        canonical.appendInt16(k);
        canonical.appendByteArray(v.data());
      }
      ASSERT_EQ(map.toByteArray(), canonical.data()) << "seed " << seed << " step " << step;
      ASSERT_EQ(map.size(), qsizetype(expected.size()));
      int int32 = -1;
      // The look-up must succeed exactly when the last insert for this key was an Int32. The value
      // itself is already covered by the byte comparison above.
      ASSERT_EQ(map.getInt32(key, &int32), one.argTypeAt(0) == ArgType::Int32);
    }
    ArgMap parsed;
    ASSERT_TRUE(ArgMap::fromByteArray(map.toByteArray(), &parsed));
    EXPECT_EQ(parsed, map);
    for (const auto& [k, v] : expected) {
      QString text;
      EXPECT_EQ(map.getString(k, &text), v.argTypeAt(0) == ArgType::String) << k;
    }
    // 7 and -7 lie just outside the range of keys drawn, so they test a search beyond either end
    // of the entries.
    int absent = 0;
    EXPECT_FALSE(map.getInt32(7, &absent));
    EXPECT_FALSE(map.getInt32(-7, &absent));
  }
}

TEST(ArgMap, NestedListValue) {
  ArgList nested;
  nested.appendInt32(1);
  nested.appendString("x");
  ArgMap map;
  map.insertArgList(9, nested);
  ArgMap parsed;
  ASSERT_TRUE(ArgMap::fromByteArray(map.toByteArray(), &parsed));
  ArgList out;
  ASSERT_TRUE(parsed.getArgList(9, &out));
  EXPECT_EQ(out, nested);
  // The outer ArgList in the text is the one-element list that wraps the value of every entry; the
  // inner one is the value itself.
  EXPECT_EQ(parsed.toString(), "ArgMap[9=ArgList[ArgList[Int32:1, String]]]");
}

}  // namespace

namespace {

// What a parse of the bytes must give, worked out through the list's public form alone: nullopt
// when they are no map (not a list, an odd count, a pair that is not an Int16 key and a ByteArray,
// a value that is not exactly one element), else the canonical bytes of the last value per key.
std::optional<QByteArray> referenceParse(const QByteArray& bytes) {
  ArgList pairs;
  // The even count checked here is what lets the loop below read i + 1 without a bounds check.
  if (!ArgList::fromByteArray(bytes, &pairs) || pairs.size() % 2 != 0)
    return std::nullopt;
  std::map<short, QByteArray> lastValues;
  for (long long i = 0; i < pairs.size(); i += 2) {
    short key = 0;
    QByteArray value;
    ArgList element;
    if (!pairs.getInt16(i, &key) || !pairs.getByteArray(i + 1, &value) || !ArgList::fromByteArray(value, &element) ||
        element.size() != 1)
      return std::nullopt;
    // A later pair overwrites an earlier one with the same key. The value keeps its bytes as
    // received, so the map under test must also write an accepted value back unchanged.
    lastValues[key] = value;
  }
  ArgList canonical;
  for (const auto& [key, value] : lastValues) {
    canonical.appendInt16(key);
    canonical.appendByteArray(value);
  }
  return canonical.data();
}

QByteArray pairBytes(const QList<QPair<short, QByteArray>>& pairs) {
  // Keeps the order and the repeats it is given and does not check the values, which allows blobs
  // that ArgMap::toByteArray() would not produce.
  ArgList list;
  for (const auto& [key, value] : pairs) {
    list.appendInt16(key);
    list.appendByteArray(value);
  }
  return list.data();
}

// A map of every value kind, empty and extreme values, nested as deep as the parser allows.
ArgMap everyKindMap() {
  ArgList deepest;
  deepest.appendInt8(1);
  // Starting from one list, MaxNestingDepth - 1 wraps give MaxNestingDepth lists inside one
  // another; a limit of 3 would mean two wraps. One wrap more could make the parser refuse the
  // whole blob, and the tests need it accepted.
  for (int depth = 0; depth < ArgList::MaxNestingDepth - 1; ++depth) {
    ArgList outer;
    outer.appendArgList(deepest);
    deepest = outer;
  }
  ArgMap everyKind;
  // The first and last keys, -32768 and 32767, are the two ends of short, so key comparisons are
  // tested at their limits too.
  everyKind.insertBool(-32768, false);
  everyKind.insertInt8(-1, -128);
  everyKind.insertUInt8(0, 255);
  everyKind.insertInt16(1, -32768);
  everyKind.insertUInt16(2, 65535);
  everyKind.insertInt32(3, std::numeric_limits<int>::min());
  everyKind.insertUInt32(4, std::numeric_limits<unsigned int>::max());
  everyKind.insertInt64(5, std::numeric_limits<long long>::min());
  everyKind.insertUInt64(6, std::numeric_limits<unsigned long long>::max());
  everyKind.insertFloat(7, -0.0f);
  everyKind.insertDouble(8, std::numeric_limits<double>::infinity());
  everyKind.insertInt8List(9, {});
  everyKind.insertUInt8List(10, {0, 255});
  everyKind.insertInt16List(11, {-32768, 32767});
  everyKind.insertUInt16List(12, {});
  everyKind.insertInt32List(13, {std::numeric_limits<int>::max()});
  everyKind.insertUInt32List(14, {0});
  everyKind.insertInt64List(15, {std::numeric_limits<long long>::max(), -1, 0});
  everyKind.insertUInt64List(16, {});
  everyKind.insertFloatList(17, {1.5f});
  everyKind.insertDoubleList(18, {});
  everyKind.insertByteArray(19, QByteArray());
  everyKind.insertByteArray(20, QByteArray(300, '\xff'));
  everyKind.insertString(21, QString());
  everyKind.insertString(22, QStringLiteral("Grüße \u4e16\u754c"));
  everyKind.insertStringList(23, {QString(), QStringLiteral("x")});
  everyKind.insertPoint(24, QPoint(std::numeric_limits<int>::min(), -1));
  everyKind.insertSize(25, QSize(-1, -1));
  // Given by its corners because the width, 2147483648, is one more than an int can hold.
  everyKind.insertRect(26, QRect(QPoint(0, 0), QPoint(std::numeric_limits<int>::max(), 0)));
  everyKind.insertArgList(27, ArgList());
  everyKind.insertArgList(28, deepest);
  everyKind.insertInt8(32767, 1);
  return everyKind;
}

// Blobs of every value kind, empty and extreme values, keys out of order and repeated.
QList<QPair<const char*, QByteArray>> mapBlobs() {
  const ArgMap everyKind = everyKindMap();
  ArgList oneInt32;
  oneInt32.appendInt32(7);
  ArgList oneString;
  oneString.appendString(QStringLiteral("s"));
  // The hand-made blobs cover what a written map cannot contain: falling keys, repeats both side
  // by side and apart, and two identical neighbours. In "repeated keys" the last value of key 2 is
  // the Int32, so the String before it must not survive.
  return {
      {"empty", QByteArray()},
      {"every kind", everyKind.toByteArray()},
      {"one key", pairBytes({{4, oneInt32.data()}})},
      {"descending", pairBytes({{9, oneInt32.data()}, {3, oneString.data()}, {-4, oneInt32.data()}})},
      {"repeated keys", pairBytes({{2, oneInt32.data()}, {2, oneString.data()}, {1, oneInt32.data()}, {2, oneInt32.data()}})},
      {"equal neighbours", pairBytes({{5, oneInt32.data()}, {5, oneInt32.data()}})},
  };
}

// The blob, every truncation of it, and each byte set to values that turn tags, lengths and
// counts into something else.
QList<QByteArray> variantsOf(const QByteArray& blob) {
  // The untouched blob is included, so a caller finds at least one variant that should parse. An
  // empty blob gives only itself.
  QList<QByteArray> variants = {blob};
  for (qsizetype length = 0; length < blob.size(); ++length)
    variants.append(blob.left(length));
  // Only the first 400 positions are altered, which limits a blob to 3200 changed copies; bytes
  // beyond that are covered by the truncations alone.
  for (qsizetype pos = 0; pos < blob.size() && pos < 400; ++pos) {
    for (const char byte : {'\x00', '\x01', '\x04', '\x16', '\x18', '\x7f', '\x80', '\xff'}) {
      // Writing the value that is already there would only repeat the original blob.
      if (blob.at(pos) == byte)
        continue;
      QByteArray changed = blob;
      changed[pos] = byte;
      variants.append(changed);
    }
  }
  return variants;
}

}  // namespace

// Blobs of every value kind, empty and extreme values, keys out of order and repeated, and every
// truncation and single-byte change of them: the parse accepts exactly what the list form allows
// and holds the same entries.
TEST(ArgMap, ParseAgreesWithTheListFormOnEveryPrefixAndCorruption) {
  const ArgMap everyKind = everyKindMap();
  for (const auto& [name, blob] : mapBlobs()) {
    const QList<QByteArray> variants = variantsOf(blob);
    int accepted = 0;
    for (const QByteArray& bytes : variants) {
      const std::optional<QByteArray> expected = referenceParse(bytes);
      ArgMap map;
      // None of the unaltered blobs uses key -9, so this entry shows whether a refused parse left
      // the map alone and whether an accepted one replaced it.
      map.insertString(-9, QStringLiteral("kept"));
      const ArgMap before = map;
      ASSERT_EQ(ArgMap::fromByteArray(bytes, &map), expected.has_value()) << name << " " << bytes.toHex().toStdString();
      if (!expected) {
        ASSERT_EQ(map, before) << name;
        continue;
      }
      ++accepted;
      ASSERT_EQ(map.toByteArray(), *expected) << name << " " << bytes.toHex().toStdString();
      // The entries are usable as parsed: replacing or adding a key in the middle and at the end.
      ArgMap reference;
      // `map` was parsed from bytes that may be unsorted or hold repeats, `reference` from their
      // canonical form. If the parse left entries out of order or doubled, the inserts below would
      // make the two differ.
      ASSERT_TRUE(ArgMap::fromByteArray(*expected, &reference));
      ASSERT_EQ(map, reference) << name;
      for (const short key : {short(0), short(30000)}) {
        map.insertInt32(key, key + 1);
        reference.insertInt32(key, key + 1);
      }
      ASSERT_EQ(map.toByteArray(), reference.toByteArray()) << name;
      ASSERT_EQ(map.getInt32(30000, 0), 30001) << name;
    }
    // Without this check, a blob refused in all its variants by both parsers would pass with no
    // entries compared.
    EXPECT_GT(accepted, 0) << name;
  }
  ArgMap parsed;
  // Compares with the map as it was built, without referenceParse(), so an error shared by both
  // parsers does not go unnoticed here.
  ASSERT_TRUE(ArgMap::fromByteArray(everyKind.toByteArray(), &parsed));
  EXPECT_EQ(parsed, everyKind);
  EXPECT_EQ(parsed.getInt64(5, 0), std::numeric_limits<long long>::min());
  EXPECT_EQ(parsed.getString(22, QString()), QStringLiteral("Grüße \u4e16\u754c"));
  EXPECT_EQ(parsed.getInt64List(15, QList<long long>()), (QList<long long>{std::numeric_limits<long long>::max(), -1, 0}));
  ArgList nested;
  EXPECT_TRUE(parsed.getArgList(28, &nested));
}

// The same blobs and every truncation and corruption of them read in place: the view accepts
// exactly what the map accepts and gives what the map gives for every key and type it reads, a
// mistyped, absent or repeated key included.
TEST(ArgMapView, ReadsWhatTheMapReadsOnEveryPrefixAndCorruption) {
  // Covers each key the unaltered blobs use, and some they lack, such as -9, -5, 29 and 30, so the
  // defaults are exercised as well.
  QList<short> keys = {-32768, -9, 32767};
  for (short key = -5; key <= 30; ++key)
    keys.append(key);
  const QList<long long> defaultList = {-3, 3};
  const QByteArray defaultBytes("default");
  for (const auto& [name, blob] : mapBlobs()) {
    int accepted = 0;
    for (const QByteArray& bytes : variantsOf(blob)) {
      ArgMap map;
      ArgMapView view;
      const bool parsed = ArgMap::fromByteArray(bytes, &map);
      ASSERT_EQ(view.parse(bytes), parsed) << name << " " << bytes.toHex().toStdString();
      // Adds 1 for an accepted variant and 0 for a refused one.
      accepted += parsed;
      // A refused blob reads as no map at all.
      if (!parsed)
        map = ArgMap();
      for (const short key : keys) {
        // All four getters run on each key although an entry has one type, so at least three of
        // them must fall back to their default, in the view as in the map.
        ASSERT_EQ(view.getInt8(key, -7), map.getInt8(key, -7)) << name << " key " << key;
        ASSERT_EQ(view.getInt64(key, -7), map.getInt64(key, -7)) << name << " key " << key;
        ASSERT_EQ(view.getInt64List(key, defaultList), map.getInt64List(key, defaultList)) << name << " key " << key;
        ASSERT_EQ(view.getByteArray(key, defaultBytes).toByteArray(), map.getByteArray(key, defaultBytes))
            << name << " key " << key;
      }
    }
    EXPECT_GT(accepted, 0) << name;
  }
}

// The view reads the bytes it was given, and a parse replaces what an earlier one read.
TEST(ArgMapView, ValuesPointIntoTheParsedBytesAndAFailedParseLeavesNoKey) {
  ArgMap map;
  map.insertByteArray(3, QByteArray("payload"));
  map.insertInt8(4, 9);
  // The view does not own its data: `bytes` has to stay alive and unchanged for as long as values
  // read from the view are used.
  const QByteArray bytes = map.toByteArray();
  ArgMapView view;
  ASSERT_TRUE(view.parse(bytes));
  const QByteArrayView payload = view.getByteArray(3, {});
  EXPECT_EQ(payload, "payload");
  // Both ends of the payload must lie within the buffer of `bytes`, which a copied value would not
  // satisfy.
  EXPECT_GE(payload.data(), bytes.constData());
  EXPECT_LE(payload.data() + payload.size(), bytes.constData() + bytes.size());
  // Dropping the final byte damages only the entry of key 4, yet key 3 must vanish too. This
  // differs from ArgMap::fromByteArray(), which keeps the earlier entries when it fails.
  EXPECT_FALSE(view.parse(bytes.left(bytes.size() - 1)));
  EXPECT_EQ(view.getInt8(4, -1), -1);
  // The null default tells a missing key from one that holds an empty byte array.
  EXPECT_TRUE(view.getByteArray(3, {}).isNull());
}
