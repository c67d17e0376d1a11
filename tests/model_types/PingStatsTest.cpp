#include <gtest/gtest.h>

#include "model_types/PingStats.h"

namespace {

QList<qint16> range(int first, int last) {
  QList<qint16> times;
  for (int t = first; t <= last; ++t)
    times.append(qint16(t));
  return times;
}

// Expected values worked out by hand from the times.
TEST(PingStatsTest, LatencyAndJitter) {
  struct Case {
    QList<qint16> times;
    qint16 latency;
    qint16 jitter;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{50}, 50, 0},                             // one time: no change to measure
      {{10, 20, 31}, 20, 10},                    // 61 / 3 = 20; (10 + 11) / 2 = 10
      {{-5, 2}, -1, 7},                          // -3 / 2 truncates toward zero
      {{100, 110, 90}, 100, 15},                 // 300 / 3; (10 + 20) / 2
      {{1, 2, 4}, 2, 1},                         // 7 / 3 = 2; (1 + 2) / 2 = 1
      {{5, 5, 5}, 5, 0},
      {{0, 100, 0, 100}, 50, 100},               // 200 / 4; 300 / 3
      {{32767, 32767}, 32767, 0},                // the sum leaves 16 bits, the mean does not
      {{-32768, -32768, -32767}, -32767, 0},     // -98303 / 3 = -32767.67; (0 + 1) / 2 = 0
      {{-32768, 32767}, 0, 32767},               // -1 / 2 = 0; one change of 65535 saturates
  };
  for (const Case& c : cases) {
    const PingStats stats(c.times);
    EXPECT_EQ(stats.latencyInMillis(), c.latency) << PingStats(c.times).toString().toStdString();
    EXPECT_EQ(stats.jitterInMillis(), c.jitter) << PingStats(c.times).toString().toStdString();
    EXPECT_EQ(stats.pingScore(), PingScore(c.latency, c.jitter));
  }
}

TEST(PingStatsTest, LongListsGivenToTheConstructorDoNotWrap) {
  // 70000 times of 32767 sum beyond 32 bits; 70000 changes of 65535 too.
  QList<qint16> high(70000, qint16(32767));
  EXPECT_EQ(PingStats(high).latencyInMillis(), 32767);
  QList<qint16> alternating;
  for (int i = 0; i < 70000; ++i)
    alternating.append(i % 2 ? qint16(32767) : qint16(-32768));
  EXPECT_EQ(PingStats(alternating).jitterInMillis(), 32767);
  EXPECT_EQ(PingStats(alternating).pingScore().connectionQualityScore(), 3);  // latency 0 scores 5, jitter 1
}

TEST(PingStatsTest, AppendingKeepsTheNewest64) {
  PingStats stats;
  for (int t = 1; t <= 64; ++t)
    stats.appendRoundTripTimeInMillis(qint16(t));
  EXPECT_EQ(stats.roundTripTimesInMillis(), range(1, 64));
  stats.appendRoundTripTimeInMillis(65);
  EXPECT_EQ(stats.roundTripTimesInMillis(), range(2, 65));

  PingStats constructed(range(0, 69));
  EXPECT_EQ(constructed.roundTripTimesInMillis().size(), 70);  // kept whole until the next append
  EXPECT_EQ(constructed.latencyInMillis(), 34);                // 2415 / 70 = 34.5
  constructed.appendRoundTripTimeInMillis(70);
  EXPECT_EQ(constructed.roundTripTimesInMillis(), range(7, 70));

  constructed.clear();
  EXPECT_TRUE(constructed.roundTripTimesInMillis().isEmpty());
  EXPECT_EQ(constructed.pingScore(), PingScore(0, 0));
}

TEST(PingStatsTest, Tail) {
  const PingStats stats({1, 2, 3, 4});
  struct Case {
    qint64 n;
    QList<qint16> tail;
  };
  const Case cases[] = {
      {0, {}}, {-3, {}}, {1, {4}}, {2, {3, 4}}, {4, {1, 2, 3, 4}}, {1000, {1, 2, 3, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stats.tail(c.n), c.tail) << c.n;
  EXPECT_TRUE(PingStats().tail(5).isEmpty());
}

TEST(PingStatsTest, Text) {
  EXPECT_EQ(PingStats({100, 110, 90}).toString(),
            "QString PingStats[m_roundTripTimesInMillis={100,110,90}, jitterInMillis()=15, "
            "pingScore=QString PingScore[m_latencyInMillis=100, m_jitterInMillis=15]]");
  EXPECT_EQ(PingStats().toString(),
            "QString PingStats[m_roundTripTimesInMillis={}, jitterInMillis()=0, "
            "pingScore=QString PingScore[m_latencyInMillis=0, m_jitterInMillis=0]]");
}

}  // namespace
