#include <gtest/gtest.h>

#include <QHash>

#include "core/serialization/ArgList.h"
#include "storage_cache/impl/StorageCacheUtil.h"
#include "support/LogCapture.h"

using storage_cache_impl::StorageCacheUtil;
using Flat = QHash<qint64, QByteArray>;
using Nested = QHash<qint64, QHash<qint64, QByteArray>>;

namespace {

QByteArray pairs(const QList<QPair<qint64, QByteArray>>& list) {
  ArgList args;
  for (const auto& [key, value] : list) {
    args.appendInt64(key);
    args.appendByteArray(value);
  }
  return args.data();
}

}  // namespace

TEST(StorageCacheUtilTest, RoundTripsBothShapes) {
  const Flat flat{{1, QByteArray("a")}, {-7, QByteArray()}, {1LL << 40, QByteArray(20, '\xff')}};
  Flat flatOut{{99, "old"}};
  ASSERT_TRUE(StorageCacheUtil::fromByteArray(StorageCacheUtil::toByteArray(flat), &flatOut));
  EXPECT_EQ(flatOut, flat);

  const Nested nested{{5, flat}, {6, Flat()}, {7, Flat{{50, "x"}}}};
  Nested nestedOut;
  ASSERT_TRUE(StorageCacheUtil::fromByteArray(StorageCacheUtil::toByteArray(nested), &nestedOut));
  EXPECT_EQ(nestedOut, nested);
}

TEST(StorageCacheUtilTest, OnePairHasTheWireLayout) {
  const QByteArray bytes = StorageCacheUtil::toByteArray(Flat{{0x0102, QByteArray("xy")}});
  const QByteArray expected = QByteArray::fromHex("08" "0201000000000000" "18" "02000000") + "xy";
  EXPECT_EQ(bytes, expected);
}

TEST(StorageCacheUtilTest, EmptyHashIsZeroBytesAndZeroBytesAreAnEmptyHash) {
  EXPECT_TRUE(StorageCacheUtil::toByteArray(Flat()).isEmpty());
  EXPECT_TRUE(StorageCacheUtil::toByteArray(Nested()).isEmpty());
  Flat flat{{1, "x"}};
  EXPECT_TRUE(StorageCacheUtil::fromByteArray(QByteArray(), &flat));
  EXPECT_TRUE(flat.isEmpty());
  Nested nested{{1, Flat{{1, "x"}}}};
  EXPECT_TRUE(StorageCacheUtil::fromByteArray(QByteArray(), &nested));
  EXPECT_TRUE(nested.isEmpty());
}

TEST(StorageCacheUtilTest, LaterPairWithTheSameKeyWins) {
  Flat out;
  ASSERT_TRUE(StorageCacheUtil::fromByteArray(pairs({{3, "first"}, {4, "other"}, {3, "second"}}), &out));
  EXPECT_EQ(out, (Flat{{3, "second"}, {4, "other"}}));
}

// Each malformed input is refused with the reader's text logged and the output left as it was.
TEST(StorageCacheUtilTest, MalformedBytesAreRefusedAndLeaveTheOutputUnchanged) {
  ArgList keyOnly;
  keyOnly.appendInt64(1);
  ArgList wrongKeyType;
  wrongKeyType.appendInt32(1);
  wrongKeyType.appendByteArray("v");
  ArgList wrongValueType;
  wrongValueType.appendInt64(1);
  wrongValueType.appendString("v");
  const QByteArray valid = pairs({{1, "a"}, {2, "b"}});

  struct Case {
    const char* name;
    QByteArray bytes;
    QString logged;
  };
  const QList<Case> cases = {
      {"not an argument list", QByteArray("\x63garbage", 8), "Cannot create ArgList from QByteArray"},
      {"truncated inside a value", valid.left(valid.size() - 1), "Cannot create ArgList from QByteArray"},
      {"key without its value", keyOnly.data(), "Cannot read QByteArray by index 1"},
      {"wrong key type", wrongKeyType.data(), "Cannot read qint64 by index 0"},
      {"wrong value type", wrongValueType.data(), "Cannot read QByteArray by index 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    Flat flat{{42, "kept"}};
    EXPECT_FALSE(StorageCacheUtil::fromByteArray(c.bytes, &flat));
    EXPECT_EQ(flat, (Flat{{42, "kept"}}));
    // The line is the reader's text alone, not set off in quotes.
    EXPECT_TRUE(log.messages(QtCriticalMsg).contains(c.logged)) << log.messages().join("\n").toStdString();
    Nested nested{{42, Flat{{1, "kept"}}}};
    EXPECT_FALSE(StorageCacheUtil::fromByteArray(c.bytes, &nested));
    EXPECT_EQ(nested.size(), 1);
  }
}

TEST(StorageCacheUtilTest, DamagedInnerFormFailsTheWholeNestedRead) {
  const QByteArray goodInner = StorageCacheUtil::toByteArray(Flat{{10, "checksum"}});
  const QByteArray bytes = pairs({{1, goodInner}, {2, goodInner.left(goodInner.size() - 2)}});
  LogCapture log;
  Nested out{{9, Flat()}};
  EXPECT_FALSE(StorageCacheUtil::fromByteArray(bytes, &out));
  EXPECT_EQ(out, (Nested{{9, Flat()}}));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create ArgList from QByteArray"));
}
