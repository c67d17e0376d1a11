#pragma once
// Moves the clock of the coalesced timers of the calling thread without waiting: every step
// advances the manual clock by one master tick and serves the thread's timer schedule.
#include "core/time/GreenTimerContext.h"
#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"

class ManualTime {
 public:
  explicit ManualTime(qint64 startUtcMillis = 1'700'000'000'000LL) : m_clock(startUtcMillis) {}

  qint64 now() const { return m_clock.now(); }
  static qint64 monotonicNow() { return MonotonicClock::nowMillis(); }

  // Advances in steps of one master tick, so timers fire at the tick they would fire at in real time.
  void advance(qint64 millis) {
    while (millis > 0) {
      const qint64 step = qMin<qint64>(millis, GreenTimerContext::kMasterIntervalMillis);
      m_clock.advance(step);
      millis -= step;
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
  }

  // Sets the clock without serving timers (a clock that jumps, or a reading between ticks).
  void jump(qint64 millis) { m_clock.advance(millis); }
  // The wall clock set to another time, as a user or a time service does; no time passes.
  void setWallClock(qint64 utcMillis) { m_clock.set(utcMillis); }

 private:
  ManualUtcClock m_clock;
};
