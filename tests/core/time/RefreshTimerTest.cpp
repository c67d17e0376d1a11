/*
 * Runs a RefreshTimer against a manual clock, so that seconds of refreshing need no waiting and
 * delays can be checked to the tick. A test calls start() as a request and lets the driver tick;
 * the lambda connected to timeout() appends the clock time to firings, which the assertions read.
 * The delay of a request depends on how long ago the last refresh was, so the tests of that first
 * make one with refreshOnce().
 */
#include <gtest/gtest.h>

#include "TickDriver.h"
#include "core/time/RefreshTimer.h"

namespace {

class RefreshTimerTest : public ::testing::Test {
 protected:
  // Declared before refresh, so the manual clock is in place before the timer is built and
  // outlives it.
  TickDriver driver;
  RefreshTimer refresh;
  QList<qint64> firings;  // clock times of timeout()

  void SetUp() override {
    QObject::connect(&refresh, &RefreshTimer::timeout, [this] { firings << driver.clock.now(); });
  }
  // After a quiet period, makes one refresh happen on the next tick and returns its time.
  qint64 refreshOnce() {
    driver.runFor(2000);
    // Counted after the quiet run, which may itself serve a request left pending by the caller.
    const int before = int(firings.size());
    refresh.start();
    driver.tick();
    EXPECT_EQ(firings.size(), before + 1);
    return firings.last();
  }
};

TEST_F(RefreshTimerTest, FirstRequestIsServedOnTheNextTick) {
  const qint64 requested = driver.clock.now();
  refresh.start();
  EXPECT_TRUE(refresh.isActive());
  driver.tick();
  ASSERT_EQ(firings.size(), 1);
  EXPECT_EQ(firings[0] - requested, 50);
  EXPECT_FALSE(refresh.isActive());
}

TEST_F(RefreshTimerTest, SteadyStreamRefreshesALittleMoreThanOnceASecond) {
  refreshOnce();
  for (int i = 0; i < 100; ++i) {  // a request every 100 ms for 10 s
    refresh.start();
    driver.tick();
    driver.tick();
  }
  ASSERT_GE(firings.size(), 8);
  for (int i = 1; i < firings.size(); ++i) {
    const qint64 gap = firings[i] - firings[i - 1];
    EXPECT_GT(gap, 1000) << "refresh " << i;
    EXPECT_LE(gap, 1150) << "refresh " << i;
  }
}

TEST_F(RefreshTimerTest, BurstEndsInOneRefreshHalfASecondAfterItsLastRequest) {
  refreshOnce();
  driver.runFor(2000);
  firings.clear();
  for (int i = 0; i < 5; ++i) {  // five requests 100 ms apart, the first one served at once
    refresh.start();
    driver.runFor(100);
  }
  // The requests come at 0, 100, 200, 300 and 400 ms and the loop ends at 500, so the last one was
  // 100 ms ago.
  const qint64 lastRequest = driver.clock.now() - 100;
  driver.runFor(2000);
  ASSERT_EQ(firings.size(), 2);
  EXPECT_GE(firings[1] - lastRequest, 475);
  EXPECT_LE(firings[1] - lastRequest, 550);
}

TEST_F(RefreshTimerTest, RequestSoonAfterARefreshWaitsHalfASecondLaterOneIsServedAtOnce) {
  struct Case {
    qint64 afterRefresh;
    qint64 minDelay;
    qint64 maxDelay;
  };
  // Ticks are 50 ms apart, so 475 to 525 admits only the tenth tick after the request, at 500 ms.
  const Case cases[] = {{200, 475, 525}, {600, 0, 50}};
  for (const Case& c : cases) {
    const qint64 refreshed = refreshOnce();
    driver.clock.advance(refreshed + c.afterRefresh - driver.clock.now());
    firings.clear();
    refresh.start();
    const qint64 requested = driver.clock.now();
    driver.runFor(1000);
    ASSERT_EQ(firings.size(), 1) << c.afterRefresh;
    EXPECT_GE(firings[0] - requested, c.minDelay) << c.afterRefresh;
    EXPECT_LE(firings[0] - requested, c.maxDelay) << c.afterRefresh;
  }
}

// How long ago the last refresh was is time that passed, whatever the wall clock shows meanwhile.
TEST_F(RefreshTimerTest, AChangeOfTheWallClockDoesNotChangeHowLongAgoTheLastRefreshWas) {
  const struct {
    const char* change;
    qint64 byMillis;
    qint64 afterRefresh;
    qint64 minDelay;
    qint64 maxDelay;
  } cases[] = {{"soon after, the clock set a day ahead", 86'400'000, 200, 475, 525},
               {"long after, the clock set back an hour", -3'600'000, 600, 0, 50}};
  for (const auto& c : cases) {
    refreshOnce();
    driver.clock.advance(c.afterRefresh);
    driver.clock.set(driver.clock.now() + c.byMillis);
    firings.clear();
    refresh.start();
    int ticks = 0;
    // The limit of 40 ticks, 2 s, makes a refresh that never comes fail the assertion below
    // instead of looping forever.
    while (firings.isEmpty() && ticks < 40) {
      driver.tick();
      ++ticks;
    }
    ASSERT_EQ(firings.size(), 1) << c.change;
    EXPECT_GE(ticks * 50, c.minDelay) << c.change;
    EXPECT_LE(ticks * 50, c.maxDelay) << c.change;
  }
}

TEST_F(RefreshTimerTest, StopDropsThePendingRefresh) {
  refreshOnce();
  refresh.start();
  refresh.stop();
  EXPECT_FALSE(refresh.isActive());
  firings.clear();
  // Far longer than the half second a request soon after a refresh waits, so one that survived
  // stop() would show.
  driver.runFor(2000);
  EXPECT_TRUE(firings.isEmpty());
}

}  // namespace
