#pragma once
// Moves a manual clock forward in master-timer steps and serves the current thread's schedule at
// each step, as the 50 ms master timer would: coalesced timers run without any waiting.
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"

class TickDriver {
 public:
  ManualUtcClock clock;

  void tick() {
    clock.advance(GreenTimerContext::kMasterIntervalMillis);
    GreenTimerContext::instanceForCurrentThread()->onService();
  }
  // Ticks until at least millis have passed.
  void runFor(qint64 millis) {
    for (qint64 passed = 0; passed < millis; passed += GreenTimerContext::kMasterIntervalMillis) tick();
  }
  // Serves the schedule without moving the clock.
  void serviceNow() { GreenTimerContext::instanceForCurrentThread()->onService(); }
};
