#pragma once
// Milliseconds of a clock that only runs forward, from an arbitrary origin, and counts the time the
// machine slept: for measuring how long something has lasted or been quiet, which a change of the
// system's date and time must neither stretch nor cut short (UtcClock gives the wall clock). Tests
// drive it with ManualUtcClock, whose advance() moves both clocks and whose set() moves the wall
// clock alone.
#include <QtGlobal>

class MonotonicClock {
 public:
  using Source = qint64 (*)();

  // From the installed source or the system's steady clock.
  static qint64 nowMillis();

  // Replaces the clock for the whole process; nullptr restores the system's.
  static void setSource(Source source);
};
