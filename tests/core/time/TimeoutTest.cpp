/*
 * Checks Timeout against a manual clock that moves only when a test moves it, so remaining times
 * can be compared exactly. Where dispersion is in play, the random shift is either held to its
 * bounds over many draws or read back from the remaining time. LogCapture shows which values are
 * reported as invalid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/time/Timeout.h"
#include "core/time/UtcClock.h"
#include "support/LogCapture.h"

namespace {

// The clock is a fixture member, so it is in place before a test body builds a Timeout and is
// still there when that Timeout is destroyed.
class TimeoutTest : public ::testing::Test {
 protected:
  ManualUtcClock clock;
};

TEST_F(TimeoutTest, TimesOutAfterItsTimeout) {
  Timeout timeout(1000, 0);
  EXPECT_EQ(timeout.remainingTimeMillis(), 1000);
  EXPECT_FALSE(timeout.timeIsOut());
  clock.advance(999);
  EXPECT_FALSE(timeout.timeIsOut());
  clock.advance(1);
  // The limit is inclusive: at 1000 ms, with 0 remaining, the time is out. After that the
  // remaining time goes negative.
  EXPECT_TRUE(timeout.timeIsOut());
  clock.advance(5);
  EXPECT_EQ(timeout.remainingTimeMillis(), -5);
  timeout.reset();
  EXPECT_EQ(timeout.remainingTimeMillis(), 1000);
}

TEST_F(TimeoutTest, DispersionSpreadsTheDeadlineEvenlyAroundTheNominalTime) {
  Timeout timeout(1000, 0.5f);
  int earlier = 0;
  int later = 0;
  qint64 minimum = 1000;
  qint64 maximum = 1000;
  for (int i = 0; i < 4000; ++i) {
    // Each reset() draws a new shift. The clock stands still, so the remaining time read next is
    // the whole drawn deadline, 1000 plus or minus at most 500.
    timeout.reset();
    const qint64 deadline = timeout.remainingTimeMillis();
    ASSERT_GE(deadline, 500);
    ASSERT_LE(deadline, 1500);
    minimum = std::min(minimum, deadline);
    maximum = std::max(maximum, deadline);
    if (deadline < 1000) ++earlier;
    if (deadline > 1000) ++later;
  }
  // An even spread puts about 2000 of the 4000 draws on each side, so 1700 leaves ample room for
  // chance. About 200 draws are expected within 50 ms of each end, which the next two bounds rely
  // on.
  EXPECT_GT(earlier, 1700);
  EXPECT_GT(later, 1700);
  EXPECT_LT(minimum, 550);
  EXPECT_GT(maximum, 1450);
}

TEST_F(TimeoutTest, BadValuesAreLoggedAndReplacedByZero) {
  {
    LogCapture log;
    Timeout timeout;
    timeout.setTimeoutMillis(-5, 0.5f);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid timeoutMillis= -5 ; 0 value will be used instead."));
    EXPECT_EQ(timeout.timeoutMillis(), 0);
    EXPECT_EQ(timeout.remainingTimeMillis(), 0);
    EXPECT_TRUE(timeout.timeIsOut());
  }
  // NaN is in the list because each ordered comparison with it is false, so a test for "below 0 or
  // above 1" alone would let it through.
  for (float bad : {1.5f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
    LogCapture log;
    Timeout timeout;
    timeout.setTimeoutMillis(1000, bad);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid dispersion=")) << bad;
    EXPECT_EQ(timeout.dispersion(), 0.0f);
    // Repeated draws show that the dispersion is really zero, where a single one could hit 1000 by
    // chance.
    for (int i = 0; i < 20; ++i) {
      timeout.reset();
      EXPECT_EQ(timeout.remainingTimeMillis(), 1000);
    }
  }
  LogCapture quiet;
  Timeout edges(1000, 1.0f);
  Timeout zero(0, 0.0f);
  EXPECT_EQ(quiet.count(), 0);
  EXPECT_EQ(zero.remainingTimeMillis(), 0);
}

TEST_F(TimeoutTest, ForceTimeoutKeepsTheShift) {
  Timeout timeout(10000, 0.3f);
  timeout.forceTimeout(0);
  EXPECT_TRUE(timeout.timeIsOut());
  // One millisecond less than asked for, whatever shift was drawn: 0 leaves -1, and 100 leaves 99.
  EXPECT_EQ(timeout.remainingTimeMillis(), -1);
  timeout.forceTimeout(100);
  EXPECT_EQ(timeout.remainingTimeMillis(), 99);
  clock.advance(98);
  EXPECT_FALSE(timeout.timeIsOut());
  clock.advance(1);
  EXPECT_TRUE(timeout.timeIsOut());
}

TEST_F(TimeoutTest, SecondsAndMinutes) {
  Timeout timeout;
  timeout.setTimeoutSecs(2, 0);
  EXPECT_EQ(timeout.timeoutMillis(), 2000);
  timeout.setTimeoutMin(3, 0);
  EXPECT_EQ(timeout.timeoutMillis(), 180000);
  // The largest whole number of seconds whose milliseconds still fit a signed 32-bit integer.
  timeout.setTimeoutSecs(2147483, 0);
  EXPECT_EQ(timeout.timeoutMillis(), 2147483000LL);
}

TEST_F(TimeoutTest, AChangeOfTheWallClockNeitherEndsNorLengthensTheTimeout) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  for (const auto& change : changes) {
    Timeout timeout(1000, 0);
    clock.advance(400);
    clock.set(clock.now() + change.byMillis);
    EXPECT_EQ(timeout.remainingTimeMillis(), 600) << change.change;
    clock.advance(599);
    EXPECT_FALSE(timeout.timeIsOut()) << change.change;
    clock.advance(1);
    EXPECT_TRUE(timeout.timeIsOut()) << change.change;
  }
}

TEST_F(TimeoutTest, TheLargestTimeoutNeverRunsOutAndLargeOnesDoNotWrapAround) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  // The largest value is a special case: neither the dispersion nor the passing time changes what
  // remains.
  for (float dispersion : {0.0f, 1.0f}) {
    Timeout never(kMax, dispersion);
    clock.advance(1'000'000'000'000LL);
    EXPECT_FALSE(never.timeIsOut()) << dispersion;
    EXPECT_EQ(never.remainingTimeMillis(), kMax);
  }
  // A deadline beyond the end of the 64-bit range is as good as never.
  Timeout almost(kMax - 1, 0);
  // The two passes left the clock at 2'000'000'000'000, so start plus timeout exceeds the qint64
  // range. A sum that wrapped to a negative number would count as already out.
  EXPECT_FALSE(almost.timeIsOut());
  EXPECT_GT(almost.remainingTimeMillis(), 0);
}

TEST_F(TimeoutTest, ToString) {
  // The start is a reading of the monotonic clock, which the manual clock starts at 0.
  clock.advance(1234);
  Timeout timeout(1000, 0.25f);
  // The shift is random, within 250 ms either way, so it is recovered from the remaining time
  // while the clock stands still.
  const qint64 shift = timeout.remainingTimeMillis() - 1000;
  EXPECT_EQ(timeout.toString(),
            QString("Timeout[m_timeoutMillis=1000, m_dispersion=0.25, m_startupTimeMillis=1234, m_dispersionDeltaMillis=%1]")
                .arg(shift));
  EXPECT_EQ(Timeout(5, 0).toString(),
            "Timeout[m_timeoutMillis=5, m_dispersion=0, m_startupTimeMillis=1234, m_dispersionDeltaMillis=0]");
}

}  // namespace
