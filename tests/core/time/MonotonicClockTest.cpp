// The monotonic clock beside the wall clock: time passing moves both, a change of the wall clock
// moves that one alone.
#include <gtest/gtest.h>

#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"

namespace {

TEST(MonotonicClockTest, TheManualClockMovesItOnlyAsTimePasses) {
  const struct {
    const char* step;
    void (*move)(ManualUtcClock&);
    qint64 wallMoved;
    qint64 monotonicMoved;
  } steps[] = {
      {"time passes", [](ManualUtcClock& clock) { clock.advance(1500); }, 1500, 1500},
      {"wall clock set back an hour", [](ManualUtcClock& clock) { clock.set(clock.now() - 3'600'000); }, -3'600'000, 0},
      {"wall clock set a day ahead", [](ManualUtcClock& clock) { clock.set(clock.now() + 86'400'000); }, 86'400'000, 0},
      {"wall clock advanced backwards", [](ManualUtcClock& clock) { clock.advance(-200); }, -200, 0},
  };
  ManualUtcClock clock;
  for (const auto& step : steps) {
    const qint64 wall = UtcClock::nowMillis();
    const qint64 monotonic = MonotonicClock::nowMillis();
    step.move(clock);
    EXPECT_EQ(UtcClock::nowMillis() - wall, step.wallMoved) << step.step;
    EXPECT_EQ(MonotonicClock::nowMillis() - monotonic, step.monotonicMoved) << step.step;
  }
}

TEST(MonotonicClockTest, WithoutAManualClockItIsTheSystemsSteadyOne) {
  qint64 monotonic = 0;
  {
    ManualUtcClock clock;
    monotonic = MonotonicClock::nowMillis();
  }
  // The manual clock starts near nothing; the system's steady clock has run since the machine
  // started, and never backwards.
  const qint64 first = MonotonicClock::nowMillis();
  EXPECT_GT(first, monotonic);
  EXPECT_GE(MonotonicClock::nowMillis(), first);
}

// A manual clock started at the current time goes on from the system's reading, so that timers
// scheduled before it keep their due times; one started in the past starts at 0.
TEST(MonotonicClockTest, AManualClockStartedNowGoesOnFromTheSystemsReading) {
  const qint64 before = MonotonicClock::nowMillis();
  {
    ManualUtcClock clock(UtcClock::nowMillis());
    EXPECT_GE(MonotonicClock::nowMillis(), before);
    EXPECT_LE(MonotonicClock::nowMillis(), before + 1000);
  }
  ManualUtcClock past(1'000'000);
  EXPECT_EQ(MonotonicClock::nowMillis(), 0);
}

}  // namespace
