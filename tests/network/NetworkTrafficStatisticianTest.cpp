/*
 * Checks how byte counts become rates and how rates become timelines, on a clock that moves when
 * the test moves it. Bytes are reported first, a jump of the clock then closes their slot, and
 * after that the smoother is asked for its average or the statistician is flushed, which adds one
 * value to each of its four timelines. Read before the jump, a rate leaves out the slot that is
 * still filling, so the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ManualTime.h"
#include "network/NetworkTrafficStats.h"
#include "network/impl/NetworkTrafficStatistician.h"
#include "network/impl/TrafficRateSmoother.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

using network_impl::NetworkTrafficStatistician;
using network_impl::TrafficRateSmoother;

namespace {
// A slot lasts 200 ms, so the bytes of one slot times five are bytes per second. The expected
// rates below are worked out for this length and do not follow if it changes.
constexpr qint64 kSlot = TrafficRateSmoother::SlotMillis;
// A start on a slot boundary, so that each jump of one slot lands in the next slot.
constexpr qint64 kStart = 1'700'000'000'000LL;
}  // namespace

TEST(TrafficRateSmootherTest, FreshSmootherShowsNothingThenItsOnlyCompletedSlotScaledToASecond) {
  ManualTime time(kStart);
  TrafficRateSmoother smoother;
  EXPECT_EQ(smoother.averageBytesPerSecond(), 0);
  smoother.onBytes(1'000);
  EXPECT_EQ(smoother.averageBytesPerSecond(), 0);  // its slot is still filling
  time.jump(kSlot);
  // With one completed slot the divisor is 0.2 s and not the whole window: 1,000 / 0.2 = 5,000.
  EXPECT_EQ(smoother.averageBytesPerSecond(), 5'000);
}

TEST(TrafficRateSmootherTest, OneBurstIsSpreadOverTheNineCompletedSlotsOfAWarmWindow) {
  ManualTime time(kStart);
  TrafficRateSmoother smoother;
  // Asking in each slot keeps the smoother free of gaps while empty slots fill its window, so the
  // burst is later divided by nine slots from its first sample on.
  for (int i = 0; i < 12; ++i) {  // run for more than 2 s
    smoother.averageBytesPerSecond();
    time.jump(kSlot);
  }
  smoother.onBytes(1'000);
  QList<qint64> samples;
  for (int i = 0; i < 11; ++i) {
    time.jump(kSlot);
    samples.append(smoother.averageBytesPerSecond());
  }
  // 1,000 bytes over nine slots, 1.8 s, are 555.6 per second, cut to 555. At the tenth sample the
  // burst's slot has left the window.
  EXPECT_EQ(samples, QList<qint64>({555, 555, 555, 555, 555, 555, 555, 555, 555, 0, 0}));
}

TEST(TrafficRateSmootherTest, SteadyTrafficAndLargeRates) {
  // The last case sends 2^33 bytes per slot, more than 32 bits hold. Each rate must be right from
  // the first round on, because the divisor grows with the completed slots until there are nine.
  const struct {
    qint64 bytesPerSlot;
    qint64 expectedPerSecond;
  } cases[] = {{10'000, 50'000}, {0, 0}, {qint64(1) << 33, (qint64(1) << 33) * 5}};
  for (const auto& c : cases) {
    ManualTime time(kStart);
    TrafficRateSmoother smoother;
    for (int i = 0; i < 20; ++i) {
      smoother.onBytes(c.bytesPerSlot);
      time.jump(kSlot);
      EXPECT_EQ(smoother.averageBytesPerSecond(), c.expectedPerSecond) << i;
    }
  }
}

TEST(TrafficRateSmootherTest, AChangeOfTheWallClockChangesNothingALongPauseRestartsFromZeroWithALogLine) {
  ManualTime time(kStart);
  TrafficRateSmoother smoother;
  smoother.onBytes(1'000);
  time.jump(3 * kSlot);
  // Three completed slots make 0.6 s: 1,000 / 0.6 = 1,666 after the cut.
  EXPECT_EQ(smoother.averageBytesPerSecond(), 1'666);
  // One hour back, then one day forward; elapsed time has not moved, so the rate stays and nothing
  // is logged.
  for (const qint64 change : {-3'600'000LL, 86'400'000LL}) {
    LogCapture log;
    time.setWallClock(time.now() + change);
    EXPECT_EQ(smoother.averageBytesPerSecond(), 1'666) << change;
    EXPECT_EQ(log.count(), 0) << change;
  }
  // Ten slots after the start the first burst is out of the window, so the next 1,000 bytes stand
  // alone in nine slots and give 555 again.
  time.jump(7 * kSlot);
  smoother.averageBytesPerSecond();
  smoother.onBytes(1'000);
  time.jump(kSlot);
  EXPECT_EQ(smoother.averageBytesPerSecond(), 555);
  {
    LogCapture log;
    time.jump(12 * kSlot);  // 2.4 s without a call
    EXPECT_EQ(smoother.averageBytesPerSecond(), 0);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Natural sequence of keys expected"));
  }
  {
    LogCapture log;  // a pause that the filling covers is no gap
    time.jump(10 * kSlot);
    smoother.averageBytesPerSecond();
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(NetworkTrafficStatisticianTest, SamplesFourTimelinesOfAtMostAHundredValues) {
  ManualTime time(kStart);
  NetworkTrafficStatistician statistician;
  EXPECT_EQ(statistician.networkTrafficStats().maxTimelineSize(), 0);
  QSignalSpy changed(&statistician, &NetworkTrafficStatistician::networkTrafficStatsChanged);

  // 150 flushes against a limit of 100 show that the timelines stop growing while the change
  // signal still comes once per flush.
  for (int i = 0; i < 150; ++i) {
    statistician.onTcpBytesSent(10'000);
    statistician.onTcpBytesReceived(2'000);
    statistician.onUdpBytesReceived(400);
    time.jump(kSlot);
    statistician.flush();
  }
  EXPECT_EQ(changed.count(), 150);
  const NetworkTrafficStats stats = statistician.networkTrafficStats();
  EXPECT_EQ(stats.maxTimelineSize(), 100);
  for (const QList<qint64>* timeline : {&stats.tcpSentTimeline(), &stats.tcpReceivedTimeline(),
                                        &stats.udpSentTimeline(), &stats.udpReceivedTimeline()}) {
    EXPECT_EQ(timeline->size(), 100);
  }
  EXPECT_EQ(stats.tcpSentTimeline().last(), 50'000);
  EXPECT_EQ(stats.tcpReceivedTimeline().last(), 10'000);
  EXPECT_EQ(stats.udpSentTimeline().last(), 0);
  EXPECT_EQ(stats.udpReceivedTimeline().last(), 2'000);
  EXPECT_EQ(stats.toString(),
            "NetworkTrafficStats[m_maxTimelineSize=100, m_tcpSentTimeline.size()=100, "
            "m_tcpReceivedTimeline.size()=100, m_udpSentTimeline.size()=100, m_udpReceivedTimeline.size()=100]");
}

TEST(NetworkTrafficStatisticianTest, NoTrafficGivesAHundredZerosAfterTwentySeconds) {
  ManualTime time(kStart);
  NetworkTrafficStatistician statistician;
  for (int i = 0; i < 100; ++i) {
    time.jump(kSlot);
    statistician.flush();
  }
  EXPECT_EQ(statistician.networkTrafficStats().udpSentTimeline(), QList<qint64>(100, 0));
  EXPECT_EQ(statistician.networkTrafficStats().tcpReceivedTimeline(), QList<qint64>(100, 0));
}

TEST(NetworkTrafficStatisticianTest, LimitTimelineSizeDropsTheOldest) {
  QList<qint64> timeline;
  // The values 0 to 104 are five too many, so 0 to 4 go from the front and 5 becomes the first.
  for (qint64 i = 0; i < 105; ++i) timeline.append(i);
  NetworkTrafficStatistician::limitTimelineSize(&timeline);
  EXPECT_EQ(timeline.size(), 100);
  EXPECT_EQ(timeline.first(), 5);
  QList<qint64> shortOne{1, 2};
  NetworkTrafficStatistician::limitTimelineSize(&shortOne);
  EXPECT_EQ(shortOne, QList<qint64>({1, 2}));
  EXPECT_EQ(NetworkTrafficStats().toString(),
            "NetworkTrafficStats[m_maxTimelineSize=0, m_tcpSentTimeline.size()=0, m_tcpReceivedTimeline.size()=0, "
            "m_udpSentTimeline.size()=0, m_udpReceivedTimeline.size()=0]");
}
