#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <map>

#include "core/serialization/ArgMap.h"
#include "support/HexBytes.h"

namespace {

TEST(ArgMap, ByteFormIsCanonical) {
  ArgMap map;
  map.insertInt32(3, 7);
  map.insertBool(1, true);
  EXPECT_EQ(map.toByteArray().toHex(' '),
            hex("04 01 00 18 02 00 00 00 01 01 04 03 00 18 05 00 00 00 06 07 00 00 00").toHex(' '));
  EXPECT_TRUE(ArgMap().toByteArray().isEmpty());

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
  long long wide = 99;
  EXPECT_FALSE(map.getInt64(3, &wide));
  EXPECT_EQ(wide, 99);
  EXPECT_EQ(map.getInt64(3, 42), 42);
  bool flag = false;
  EXPECT_FALSE(map.getBool(4, &flag));
  unsigned char byte = 0;
  EXPECT_FALSE(map.getUInt8(4, &byte));
  EXPECT_EQ(map.getInt32List(1, QList<int>{1, 2}), (QList<int>{1, 2}));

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
  zero.insertDouble(1, 0.0);
  ArgMap negativeZero;
  negativeZero.insertDouble(1, -0.0);
  EXPECT_NE(zero, negativeZero);
  EXPECT_EQ(ArgMap(), ArgMap());
}

TEST(ArgMap, ParsingAcceptsAnyKeyOrderAndTheLastDuplicateWins) {
  ArgList pairs;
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
  map.insertBool(100, true);
  ASSERT_TRUE(ArgMap::fromByteArray(pairs.data(), &map));
  EXPECT_EQ(map.size(), 2);
  EXPECT_EQ(map.getInt32(5, 0), 51);
  EXPECT_EQ(map.getInt32(-2, 0), 20);
  EXPECT_FALSE(map.getBool(100, false));  // nothing is merged
  EXPECT_NE(map.toByteArray(), pairs.data());
  EXPECT_EQ(map.toByteArray().mid(1, 2), hex("FE FF"));

  ASSERT_TRUE(ArgMap::fromByteArray(QByteArray(), &map));
  EXPECT_EQ(map.size(), 0);
}

TEST(ArgMap, MalformedBytesLeaveTheTargetAsItWas) {
  ArgList one;
  one.appendInt32(1);
  ArgList two = one;
  two.appendInt32(2);
  auto entry = [](auto appendKey, auto appendValue) {
    ArgList list;
    appendKey(&list);
    appendValue(&list);
    return list.data();
  };
  auto int16Key = [](ArgList* l) { l->appendInt16(1); };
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
    QRandomGenerator random(seed);
    ArgMap map;
    std::map<short, ArgList> expected;
    for (int step = 0; step < 300; ++step) {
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
          map.insertInt64List(key, QList<long long>(value % 4, value));
          one.appendInt64List(QList<long long>(value % 4, value));
          break;
      }
      expected[key] = one;

      ArgList canonical;
      for (const auto& [k, v] : expected) {
        canonical.appendInt16(k);
        canonical.appendByteArray(v.data());
      }
      ASSERT_EQ(map.toByteArray(), canonical.data()) << "seed " << seed << " step " << step;
      ASSERT_EQ(map.size(), qsizetype(expected.size()));
      int int32 = -1;
      ASSERT_EQ(map.getInt32(key, &int32), one.argTypeAt(0) == ArgType::Int32);
    }
    ArgMap parsed;
    ASSERT_TRUE(ArgMap::fromByteArray(map.toByteArray(), &parsed));
    EXPECT_EQ(parsed, map);
    for (const auto& [k, v] : expected) {
      QString text;
      EXPECT_EQ(map.getString(k, &text), v.argTypeAt(0) == ArgType::String) << k;
    }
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
  EXPECT_EQ(parsed.toString(), "ArgMap[9=ArgList[ArgList[Int32:1, String(1)]]]");
}

}  // namespace
