/*
 * Checks an item made of an id, a data type and raw bytes, and its typed view of those bytes as a
 * map from message id to read time. The setter turns the map into two parallel Int64 lists and
 * switches the data type; the getter checks the type, then the bytes, and gives an empty map with
 * one log line if either is wrong. Reading therefore depends on type and bytes having been set
 * together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/serialization/ArgList.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemList.h"
#include "support/LogCapture.h"

namespace local_data_item_test {

using T = LocalDataItemDataType;
using ReadTimestamps = QMap<qint64, qint64>;

// Builds the stored bytes directly, one Int64List per inner list, so tests can compare the
// setter's output and can also produce layouts that the setter wouldn't write.
QByteArray argList(const QList<QList<long long>>& int64Lists) {
  ArgList args;
  for (const QList<long long>& list : int64Lists)
    args.appendInt64List(list);
  return args.data();
}

TEST(LocalDataItemDataTypeTest, NumbersNamesDisplayNamesAndAll) {
  struct Case {
    int number;
    const char* name;
    const char* displayName;
  };
  const Case cases[] = {
      {0, "Undefined", "Undefined"},
      {1, "TextMessagesReadTimestamps", "Text Messages Read Timestamps"},
      {2, "StorageCache", "Storage Cache"},
  };
  // Declared outside the loop, so the single count below covers the three conversions and their
  // names.
  LogCapture log;
  for (const Case& c : cases) {
    const T type = T::fromInt(c.number);
    EXPECT_EQ(int(type.value()), c.number);
    EXPECT_EQ(type.name(), c.name);
    EXPECT_EQ(type.displayName(), c.displayName);
  }
  EXPECT_EQ(log.count(), 0);
  // The expected set is written out of order on purpose of comparison by content; first() then
  // shows that Undefined, number 0, leads.
  EXPECT_EQ(T::all(), (FlatSet<T>{T::StorageCache, T::Undefined, T::TextMessagesReadTimestamps}));
  EXPECT_EQ(T::all().first(), T(T::Undefined));
  EXPECT_EQ(&T::all(), &T::all());
}

TEST(LocalDataItemDataTypeTest, UnknownNumbers) {
  for (int n : {3, -1, 100}) {
    LogCapture log;
    EXPECT_EQ(T::fromInt(n), T(T::Undefined)) << n;
    // StorageCache is neither the fallback nor the default, so an unwanted write would be noticed.
    T target = T::StorageCache;
    EXPECT_FALSE(T::fromInt(n, &target)) << n;
    EXPECT_EQ(target, T(T::StorageCache));  // left unchanged
    // One message from each of the two fromInt overloads.
    EXPECT_EQ(log.count(), 2) << n;
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected value: %1").arg(n)));
  }
  LogCapture log;
  T target = T::Undefined;
  EXPECT_TRUE(T::fromInt(2, &target));
  EXPECT_EQ(target, T(T::StorageCache));
  // Must come before the next check, because asking for the name of an out-of-range value logs.
  EXPECT_EQ(log.count(), 0);
  EXPECT_EQ(T(static_cast<T::Value>(5)).name(), "5");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 5"));
}

TEST(LocalDataItemTest, NullItemFieldsAndEquality) {
  const LocalDataItem null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.localDataItemId(), 0);
  EXPECT_EQ(null.dataType(), T(T::Undefined));
  EXPECT_TRUE(null.data().isEmpty());

  const LocalDataItem item(4, T::StorageCache, "snapshot");
  EXPECT_FALSE(item.isNull());
  EXPECT_EQ(item.localDataItemId(), 4);
  EXPECT_EQ(item.dataType(), T(T::StorageCache));
  EXPECT_EQ(item.data(), "snapshot");
  EXPECT_EQ(item, LocalDataItem(4, T::StorageCache, "snapshot"));
  EXPECT_NE(item, LocalDataItem(5, T::StorageCache, "snapshot"));
  EXPECT_NE(item, LocalDataItem(4, T::Undefined, "snapshot"));
  EXPECT_NE(item, LocalDataItem(4, T::StorageCache, "snapshoT"));
  // Id, type and bytes are the same on both sides, so what tells them apart is the null flag: an
  // item built from explicit values isn't null even if they are all defaults.
  EXPECT_NE(null, LocalDataItem(0, T::Undefined, QByteArray()));

  const LocalDataItemList list = {item, null};
  EXPECT_EQ(list.at(0), item);
}

// Worked out by hand: an Int64List (12) with its Int32 count and eight little-endian bytes per id,
// then the same for the times, both in ascending id order.
TEST(LocalDataItemTest, ReadTimestampsAreByteExactAndRoundTrip) {
  // Starts with another type and old bytes to show that the setter replaces both and keeps the id.
  LocalDataItem item(9, T::Undefined, "old");
  item.setDataAsTextMessagesReadTimestamps({{7, 1000}, {3, 2000}});
  EXPECT_EQ(item.dataType(), T(T::TextMessagesReadTimestamps));
  EXPECT_EQ(item.localDataItemId(), 9);
  EXPECT_FALSE(item.isNull());
  // The map given as 7, 3 is stored as 3, 7 because QMap sorts by key, and the times follow their
  // ids: 2000 is 0x07d0, written d0 07, and 1000 is 0x03e8, written e8 03.
  EXPECT_EQ(item.data().toHex(),
            "12" "02000000" "0300000000000000" "0700000000000000"
            "12" "02000000" "d007000000000000" "e803000000000000");
  EXPECT_EQ(item.data(), argList({{3, 7}, {2000, 1000}}));

  LocalDataItem emptyMap;
  emptyMap.setDataAsTextMessagesReadTimestamps({});
  EXPECT_TRUE(emptyMap.isNull());  // the null flag stays as it is
  // An empty map is written as two lists with count zero, not as empty bytes. The difference
  // matters on reading, where empty bytes are reported as wrong arguments.
  EXPECT_EQ(emptyMap.data().toHex(), "1200000000" "1200000000");

  // Covers several entries, none at all, and negative, zero and extreme qint64 values, which must
  // survive the round trip unchanged.
  const ReadTimestamps maps[] = {
      {{7, 1000}, {3, 2000}},
      {},
      {{-1, -5}, {0, 0}, {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}},
  };
  for (const ReadTimestamps& map : maps) {
    LocalDataItem roundTrip;
    roundTrip.setDataAsTextMessagesReadTimestamps(map);
    LogCapture log;
    EXPECT_EQ(roundTrip.dataAsTextMessagesReadTimestamps(), map);
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(LocalDataItemTest, UnreadableReadTimestampsGiveAnEmptyMap) {
  // A valid first list followed by a plain Int32, so reading fails at the second element.
  ArgList mixed;
  mixed.appendInt64List(QList<long long>{1});
  mixed.appendInt32(5);
  struct Case {
    const char* what;
    LocalDataItem item;
    const char* logLine;  // nullptr: readable, no log
    ReadTimestamps expected;
  };
  // The first two rows carry well-formed lists, so it is the data type that gets them refused. Ids
  // and times pair up by position, which is why lengths 2 and 3 are refused as a whole, while {1,
  // 2} with {10, 20} gives 1 to 10 and 2 to 20.
  const Case cases[] = {
      {"another kind", LocalDataItem(1, T::StorageCache, argList({{1}, {2}})), "Wrong data type: \"StorageCache\"", {}},
      {"undefined kind", LocalDataItem(1, T::Undefined, argList({{1}, {2}})), "Wrong data type: \"Undefined\"", {}},
      {"not an argument list", LocalDataItem(1, T::TextMessagesReadTimestamps, "\xff"), "Wrong args:", {}},
      {"empty bytes", LocalDataItem(1, T::TextMessagesReadTimestamps, QByteArray()), "Wrong args:", {}},
      {"one list", LocalDataItem(1, T::TextMessagesReadTimestamps, argList({{1}})), "Wrong args:", {}},
      {"second not a list", LocalDataItem(1, T::TextMessagesReadTimestamps, mixed.data()), "Wrong args:", {}},
      {"lengths 2 and 3", LocalDataItem(1, T::TextMessagesReadTimestamps, argList({{1, 2}, {10, 20, 30}})),
       "Wrong args:", {}},
      {"a third list is ignored",
       LocalDataItem(1, T::TextMessagesReadTimestamps, argList({{1, 2}, {10, 20}, {99}})), nullptr,
       {{1, 10}, {2, 20}}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(c.item.dataAsTextMessagesReadTimestamps(), c.expected) << c.what;
    if (c.logLine) {
      // Exactly one line per failed read, whichever check refused the item.
      EXPECT_EQ(log.count(), 1) << c.what;
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << c.what << ": " << log.messages().join('|').toStdString();
    } else {
      EXPECT_EQ(log.count(), 0) << c.what;
    }
  }
}

TEST(LocalDataItemTest, Text) {
  LocalDataItem marks(12, T::Undefined, QByteArray());
  marks.setDataAsTextMessagesReadTimestamps({{7, 1000}, {3, 2000}});
  EXPECT_EQ(marks.toString(),
            "QString LocalDataItem[m_dataType.name()=TextMessagesReadTimestamps, textMessageIds={3,7}, "
            "readTimestamps={2000,1000}]");
  // For other data types the text names the type and leaves the bytes out, so stored content
  // doesn't end up in debug output.
  EXPECT_EQ(LocalDataItem(12, T::StorageCache, "secret-ish bytes").toString(),
            "QString LocalDataItem[m_dataType.name()=StorageCache]");
  EXPECT_EQ(LocalDataItem().toString(), "QString LocalDataItem[m_dataType.name()=Undefined]");
}

}  // namespace local_data_item_test
