#include <gtest/gtest.h>

#include "model_types/PingTimes.h"

namespace {

TEST(PingTimesTest, ListsOfOneUserKeepTheMultiMapOrder) {
  PingTimes times;
  EXPECT_TRUE(times.isEmpty());
  times.insert(7, {10, 20});
  times.insert(7, {5});  // ahead of the earlier list
  times.insert(3, {});
  EXPECT_EQ(times.roundTripTimesByUserId().values(7), (QList<QList<qint16>>{{5}, {10, 20}}));
  EXPECT_EQ(times.toString(), "QString PingTimes[3={}, 7={5}, 7={10,20}]");
  EXPECT_EQ(PingTimes().toString(), "QString PingTimes[]");
}

TEST(PingTimesTest, Equality) {
  auto build = [](const QList<std::pair<qint64, QList<qint16>>>& inserts) {
    PingTimes times;
    for (const auto& [userId, list] : inserts)
      times.insert(userId, list);
    return times;
  };
  const PingTimes base = build({{1, {10}}, {1, {20, 30}}, {2, {-1}}});
  struct Case {
    const char* what;
    PingTimes other;
    bool isEqual;
  };
  const Case cases[] = {
      {"same inserts", build({{1, {10}}, {1, {20, 30}}, {2, {-1}}}), true},
      {"other user order of inserts", build({{2, {-1}}, {1, {10}}, {1, {20, 30}}}), true},
      {"lists of one user swapped", build({{1, {20, 30}}, {1, {10}}, {2, {-1}}}), false},
      {"a list missing", build({{1, {10}}, {2, {-1}}}), false},
      {"another user id", build({{1, {10}}, {1, {20, 30}}, {3, {-1}}}), false},
      {"another time", build({{1, {10}}, {1, {20, 31}}, {2, {-1}}}), false},
      {"empty", PingTimes(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base == c.other, c.isEqual) << c.what;
    EXPECT_EQ(base != c.other, !c.isEqual) << c.what;
  }
  EXPECT_EQ(PingTimes(), PingTimes());
}

}  // namespace
