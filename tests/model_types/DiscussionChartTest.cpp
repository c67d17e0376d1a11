// The discussion chart of a room, its modifiers and its binary forms.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/serialization/ArgList.h"
#include "model_types/DiscussionChart.h"
#include "model_types/TextMessage.h"
#include "model_types/impl/DiscussionChartSerializer_p.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace discussion_chart_test {

using ChildrenMap = QMap<qint64, FlatSet<qint64>>;
using CreatedMap = QMap<qint64, qint64>;

// Every chart below is of room 5, so the default room lets a message through the chart's room
// check. A parent id of 0 makes it a top-level message. The one creation time fills both time
// arguments; deletions leave it at 0, since a deletion is matched by id and not by time.
TextMessage message(qint64 id, qint64 parentId, qint64 roomId = 5, qint64 created = 0) {
  return TextMessage(id, 1, roomId, parentId, TextMessageType::Regular, TextMarkupType::TextPlain, "", {}, created,
                     created);
}

QByteArray fromHex(const char* hex) {
  return QByteArray::fromHex(QByteArray(hex));
}

// Room 5, top-level 3 and 5, comments 6 and 7 under 3, created: 3 at 100 and 6 at 300. By hand.
const char kChartHex[] =
    "080500000000000000"                                        // Int64 room 5
    "1202000000" "0300000000000000" "0500000000000000"          // Int64List {3, 5}
    "181e000000"                                                // ByteArray of 30 bytes: children
        "080300000000000000"
        "1202000000" "0600000000000000" "0700000000000000"
    "1824000000"                                                // ByteArray of 36 bytes: created
        "080300000000000000" "086400000000000000"
        "080600000000000000" "082c01000000000000";

// Messages 5 and 7 get no creation time on purpose: a chart may hold ids without a time, and the
// created form then lists just 3 and 6, four Int64 values of 9 bytes each, 36 in all.
DiscussionChart handMadeChart() {
  return DiscussionChart(5, {3, 5}, ChildrenMap{{3, {6, 7}}}, CreatedMap{{3, 100}, {6, 300}});
}

// Compares getter by getter, because toString() leaves the creation times out. isNull() is checked
// too, since a chart of room 0 with no content has the same ids and maps as the null chart. EXPECT
// rather than ASSERT reports each differing part in one run.
void expectSameChart(const DiscussionChart& a, const DiscussionChart& b) {
  EXPECT_EQ(a.isNull(), b.isNull());
  EXPECT_EQ(a.roomId(), b.roomId());
  EXPECT_EQ(a.topLevelTextMessageIds(), b.topLevelTextMessageIds());
  EXPECT_EQ(a.topLevelToChildrenMap(), b.topLevelToChildrenMap());
  EXPECT_EQ(a.textMessageIdToCreatedUtcMillisMap(), b.textMessageIdToCreatedUtcMillisMap());
}

TEST(DiscussionChartTest, TreeOrderListsEachTopLevelMessageWithItsComments) {
  // Both id sets are given in descending order and come out ascending, as FlatSet keeps them
  // sorted. The walk takes 3, then its comments 6 and 7, then 5. Parent 4 is not among the
  // top-level ids, so it is skipped along with its comment, though hasChildren(4) still finds it.
  const DiscussionChart chart(1, {5, 3}, ChildrenMap{{3, {7, 6}}, {4, {9}}}, {});
  EXPECT_EQ(chart.allTextMessageIdsSortedInTreeOrder(), QList<qint64>({3, 6, 7, 5}));  // 9 has no top-level parent
  EXPECT_TRUE(chart.hasChildren(3));
  EXPECT_TRUE(chart.hasChildren(4));
  EXPECT_FALSE(chart.hasChildren(5));
  EXPECT_EQ(chart.childrenTextMessageIds(3), FlatSet<qint64>({6, 7}));
  EXPECT_TRUE(chart.childrenTextMessageIds(5).isEmpty());
  EXPECT_FALSE(chart.hasChildren(5));  // the look-up inserted nothing
  EXPECT_TRUE(DiscussionChart().allTextMessageIdsSortedInTreeOrder().isEmpty());
}

// Each case applies its steps (insert or delete) to a chart of room 5 with top-level 3 (comments 6,
// 7) and 5, and compares the chart's debug text (which leaves the creation times out) and times.
TEST(DiscussionChartTest, ModifierChanges) {
  struct Step {
    bool isInsert;
    TextMessage message;
  };
  // The expected text and times describe the chart after the last step, not after each one.
  struct Case {
    const char* what;
    QList<Step> steps;
    QString text;
    CreatedMap created;
  };
  const CreatedMap start = {{3, 30}, {5, 50}, {6, 60}, {7, 70}};
  // In the case of message 12 under parent 10, the chart lacks 10, so 10 becomes top-level, but
  // without a creation time because just the time of 12 is known. Deleting 12 takes away its time
  // and the now empty children entry of 10, while 10 itself stays top-level. Deleting a top-level
  // message likewise keeps its children entry until the last comment goes.
  const QList<Case> cases = {
      {"a new top-level message", {{true, message(8, 0, 5, 80)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5,8}, 3={6,7}]",
       {{3, 30}, {5, 50}, {6, 60}, {7, 70}, {8, 80}}},
      {"a comment under a parent the chart lacks", {{true, message(12, 10, 5, 120)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5,10}, 3={6,7}, 10={12}]",
       {{3, 30}, {5, 50}, {6, 60}, {7, 70}, {12, 120}}},
      {"that comment deleted again leaves its parent top-level",
       {{true, message(12, 10, 5, 120)}, {false, message(12, 10)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5,10}, 3={6,7}]", start},
      {"an update replaces the creation time", {{true, message(6, 3, 5, 61)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5}, 3={6,7}]",
       {{3, 30}, {5, 50}, {6, 61}, {7, 70}}},
      {"deleting one of two comments", {{false, message(6, 3)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5}, 3={7}]", {{3, 30}, {5, 50}, {7, 70}}},
      {"deleting a top-level message leaves its comments",
       {{false, message(3, 0)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={5}, 3={6,7}]", {{5, 50}, {6, 60}, {7, 70}}},
      {"then its comments one by one", {{false, message(3, 0)}, {false, message(6, 3)}, {false, message(7, 3)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={5}]", {{5, 50}}},
      {"deleting an unknown comment creates no entry", {{false, message(40, 41)}},
       "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5}, 3={6,7}]", start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so the steps of one case cannot affect the next.
    DiscussionChart chart(5, {3, 5}, ChildrenMap{{3, {6, 7}}}, start);
    LogCapture log;
    for (const Step& step : c.steps) {
      if (step.isInsert)
        chart.onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(step.message);
      else
        chart.onTextMessageDeleted_usedByDiscussionChartCacheOnly(step.message);
    }
    EXPECT_EQ(chart.toString(), c.text);
    EXPECT_EQ(chart.textMessageIdToCreatedUtcMillisMap(), c.created);
    // A refused modifier call logs a critical message, so an empty log shows that each step was
    // accepted, the deletion of an unknown comment included.
    EXPECT_EQ(log.count(), 0);
  }
}

// Seeded random inserts, updates and deletes anywhere in a chart of some hundred messages: the
// creation times stay what a map given the same steps holds.
TEST(DiscussionChartTest, CreationTimesFollowRandomStepsAsAMapDoes) {
  // Fixed seeds make a failing run repeatable, and the trace names the seed that failed.
  for (const quint32 seed : {3u, 11u, 97u}) {
    SCOPED_TRACE(seed);
    QRandomGenerator random(seed);
    CreatedMap reference;
    // Even ids from 2 to 398 leave a gap between neighbours, so an odd id drawn later has to go
    // into the middle of the held times.
    for (qint64 id = 2; id < 400; id += 2) reference.insert(id, id * 10);
    DiscussionChart chart(5, {}, {}, reference);
    for (int step = 0; step < 1500; ++step) {
      // Ids run from 1 to 420. They hit held entries, gaps between them, the place before the
      // first one (1) and places past the last one (above 398).
      const qint64 id = 1 + random.bounded(420);
      const qint64 created = random.bounded(100000);
      // About one step in three deletes, sometimes an id that is not held, which must change
      // nothing. Inserts outnumber deletions, so the chart stays well filled and the look at its
      // first entry below has something to find.
      if (random.bounded(3) == 0) {
        chart.onTextMessageDeleted_usedByDiscussionChartCacheOnly(message(id, 0));
        reference.remove(id);
      } else {
        chart.onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(message(id, 0, 5, created));
        reference.insert(id, created);
      }
    }
    EXPECT_EQ(chart.textMessageIdToCreatedUtcMillisMap(), reference);
    // Stops here on a size mismatch, because first() and firstKey() need a non-empty container.
    ASSERT_EQ(chart.createdTimes().size(), reference.size());
    EXPECT_EQ(chart.createdTimes().first().textMessageId, reference.firstKey());
    // The serializer has one overload for the chart's own list of times and one for a map. Both
    // must give the same bytes for the same content.
    EXPECT_EQ(DiscussionChartSerializer::toByteArray(chart.createdTimes()),
              DiscussionChartSerializer::toByteArray(reference));
  }
}

TEST(DiscussionChartTest, CreationTimesGivenOutOfOrderAreSortedKeepingTheLaterDuplicate) {
  const struct {
    const char* what;
    // Holds the entries just as written, with their order and repeats. A CreatedMap would sort
    // them and drop duplicates before the chart saw them.
    DiscussionChart::CreatedTimes given;
    CreatedMap expected;
  } cases[] = {
      {"none", {}, {}},
      {"ascending", {{1, 10}, {4, 40}, {9, 90}}, {{1, 10}, {4, 40}, {9, 90}}},
      {"descending", {{9, 90}, {4, 40}, {1, 10}}, {{1, 10}, {4, 40}, {9, 90}}},
      {"a repeated id", {{1, 10}, {4, 40}, {4, 41}, {9, 90}}, {{1, 10}, {4, 41}, {9, 90}}},
      {"repeated out of order", {{4, 40}, {1, 10}, {4, 42}, {1, 11}}, {{1, 11}, {4, 42}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DiscussionChart chart = DiscussionChart::withCreatedTimes(5, {}, {}, c.given);
    EXPECT_EQ(chart.textMessageIdToCreatedUtcMillisMap(), c.expected);
    // The map getter cannot show a repeated id, so the size of the stored list is checked as well.
    // In the last case four entries go in and two remain: 1 at 11 and 4 at 42.
    EXPECT_EQ(chart.createdTimes().size(), c.expected.size());
  }
}

TEST(DiscussionChartTest, ModifiersRefuseANullChartAndAnotherRoom) {
  DiscussionChart chart = handMadeChart();
  LogCapture log;
  chart.onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(message(9, 0, 6));
  // Message 3 is in the chart, so the differing room is all that keeps it from being deleted.
  chart.onTextMessageDeleted_usedByDiscussionChartCacheOnly(message(3, 0, 6));
  expectSameChart(chart, handMadeChart());
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Wrong roomId", "Wrong roomId"}));

  // Without this the two room errors would still be in the list compared below.
  log.clear();
  DiscussionChart null;
  // Room 0 is also the room id of a null chart, so a room check alone would let this message
  // through. The expected error shows that the null check answers first.
  null.onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(message(9, 0, 0));
  null.onTextMessageDeleted_usedByDiscussionChartCacheOnly(message(9, 0, 0));
  expectSameChart(null, DiscussionChart());
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList({"The modifier method cannot be called on a null DiscussionChart.",
                         "The modifier method cannot be called on a null DiscussionChart."}));
}

TEST(DiscussionChartTest, DebugText) {
  // The chart has creation times for 3 and 6, and neither shows in the text.
  EXPECT_EQ(handMadeChart().toString(), "DiscussionChart[m_roomId=5, m_topLevelTextMessageIds={3,5}, 3={6,7}]");
  EXPECT_EQ(DiscussionChart().toString(), "DiscussionChart[m_roomId=0, m_topLevelTextMessageIds={}]");
}

TEST(DiscussionChartTest, BinaryFormByteForByte) {
  LogCapture log;
  // Writing and reading are each checked against the bytes written by hand. A round trip alone
  // would miss a mistake made the same way in both directions.
  EXPECT_EQ(handMadeChart().toByteArray().toHex(), QByteArray(kChartHex));
  expectSameChart(DiscussionChart::fromByteArray(fromHex(kChartHex)), handMadeChart());

  // The null chart is written as no bytes at all, and no bytes are read back as the null chart
  // without an error.
  EXPECT_TRUE(DiscussionChart().toByteArray().isEmpty());
  expectSameChart(DiscussionChart::fromByteArray(QByteArray()), DiscussionChart());
  EXPECT_TRUE(DiscussionChartSerializer::toByteArray(ChildrenMap()).isEmpty());
  EXPECT_TRUE(DiscussionChartSerializer::toByteArray(CreatedMap()).isEmpty());

  // A non-null chart of room 0 with nothing in it is not the null chart.
  const DiscussionChart empty(0, {}, {}, {});
  // The room takes 9 bytes and each of the three empty parts 5, a type byte and a 32-bit length of
  // zero. These 24 bytes are what keeps an empty chart apart from the null one.
  EXPECT_EQ(empty.toByteArray().toHex(), QByteArray("080000000000000000" "1200000000" "1800000000" "1800000000"));
  EXPECT_FALSE(DiscussionChart::fromByteArray(empty.toByteArray()).isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST(DiscussionChartTest, ReadersSortIdListsAndKeepTheLaterDuplicateKey) {
  // The children form is a flat run of pairs, a parent id followed by its list of comments. Parent
  // 3 comes twice: its second list {3, 1, 3} is sorted to {1, 3} and replaces {9} instead of being
  // merged with it.
  ArgList children;
  children.appendInt64(3);
  children.appendInt64List(QList<long long>{9});
  children.appendInt64(2);
  children.appendInt64List(QList<long long>{1});
  children.appendInt64(3);
  children.appendInt64List(QList<long long>{3, 1, 3});
  ChildrenMap childrenMap;
  ASSERT_TRUE(DiscussionChartSerializer::fromByteArray(children.data(), &childrenMap));
  EXPECT_EQ(childrenMap, (ChildrenMap{{2, {1}}, {3, {1, 3}}}));

  ArgList chart;
  chart.appendInt64(5);
  chart.appendInt64List(QList<long long>{5, 3, 5});
  chart.appendByteArray(children.data());
  // An empty byte array is a valid form of no creation times.
  chart.appendByteArray(QByteArray());
  // A fifth argument after the four that are read does no harm to the reading.
  chart.appendString("ignored");
  const DiscussionChart read = DiscussionChart::fromByteArray(chart.data());
  EXPECT_EQ(read.topLevelTextMessageIds(), FlatSet<qint64>({3, 5}));
  EXPECT_EQ(read.topLevelToChildrenMap(), childrenMap);
}

TEST(DiscussionChartTest, MalformedFormsGiveTheNullChartAndTheReaderError) {
  ArgList damagedChildren;  // the pair's second element missing
  damagedChildren.appendInt64(3);
  ArgList chartWithDamagedChildren;
  chartWithDamagedChildren.appendInt64(5);
  chartWithDamagedChildren.appendInt64List(QList<long long>{3});
  chartWithDamagedChildren.appendByteArray(damagedChildren.data());
  chartWithDamagedChildren.appendByteArray(QByteArray());

  // Keeps the room and the id list and swaps the last two arguments, so that the children are now
  // valid and the fault lies in the times alone.
  ArgList chartWithDamagedTimes = chartWithDamagedChildren;
  chartWithDamagedTimes.removeLast();
  chartWithDamagedTimes.removeLast();
  chartWithDamagedTimes.appendByteArray(QByteArray());
  // The type byte of an Int64 with one byte after it instead of eight.
  chartWithDamagedTimes.appendByteArray(QByteArray("\x08\x01", 2));

  const QByteArray full = fromHex(kChartHex);
  struct Case {
    const char* what;
    QByteArray bytes;
    QString log;
  };
  // Cutting at 4 bytes ends inside the first Int64, so no argument list can be made. Cutting at 9
  // + 21 + 35 = 65 ends right behind the children form, so the list is well formed but has no
  // index 3. The bytes 1200000000 are an empty Int64List where the room id belongs.
  const QList<Case> cases = {
      {"no argument list", full.left(4), "Cannot create ArgList from QByteArray"},
      {"the creation-time form missing", full.left(9 + 21 + 35), "Cannot read QByteArray by index 3"},
      {"the room id of another type", fromHex("1200000000"), "Cannot read qint64 by index 0"},
      {"a damaged children form: only its reader logs", chartWithDamagedChildren.data(),
       "Cannot read QList<qint64> by index 1"},
      {"a damaged creation-time form", chartWithDamagedTimes.data(), "Cannot create ArgList from QByteArray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    expectSameChart(DiscussionChart::fromByteArray(c.bytes), DiscussionChart());
    // Exactly one error per case: when an inner reader fails, the chart reader adds no message of
    // its own.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({c.log}));
  }

  // The map readers leave their target alone on failure.
  LogCapture log;
  ChildrenMap childrenMap{{1, {2}}};
  EXPECT_FALSE(DiscussionChartSerializer::fromByteArray(damagedChildren.data(), &childrenMap));
  EXPECT_EQ(childrenMap, (ChildrenMap{{1, {2}}}));
  CreatedMap createdMap{{1, 2}};
  // One whole pair and a key without its time, so the reader looks for index 3 and fails there.
  ArgList oddTimes;
  oddTimes.appendInt64(1);
  oddTimes.appendInt64(2);
  oddTimes.appendInt64(3);
  EXPECT_FALSE(DiscussionChartSerializer::fromByteArray(oddTimes.data(), &createdMap));
  EXPECT_EQ(createdMap, (CreatedMap{{1, 2}}));
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList({"Cannot read QList<qint64> by index 1", "Cannot read qint64 by index 3"}));
  // No bytes are a valid empty map, so here the reader succeeds and clears what the target held.
  EXPECT_TRUE(DiscussionChartSerializer::fromByteArray(QByteArray(), &createdMap));
  EXPECT_TRUE(createdMap.isEmpty());
}

}  // namespace discussion_chart_test
