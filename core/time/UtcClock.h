#pragma once
// The one place where time-keeping code reads "now", so tests can advance time instead of sleeping.
#include <QtGlobal>

class UtcClock {
 public:
  using Source = qint64 (*)();

  // Current UTC milliseconds since the epoch, from the installed source or the system clock.
  static qint64 nowMillis();

  // Replaces the clock for the whole process; nullptr restores the system clock.
  static void setSource(Source source);
};

// A clock that stands still until it is told to move; installs itself for its lifetime, as the
// wall clock and as the monotonic one (MonotonicClock.h), whose reading starts where the system's
// would stand at the start time, but not below 0. Only one may live at a time.
class ManualUtcClock {
 public:
  explicit ManualUtcClock(qint64 startUtcMillis = 1'700'000'000'000LL);
  ~ManualUtcClock();
  ManualUtcClock(const ManualUtcClock&) = delete;
  ManualUtcClock& operator=(const ManualUtcClock&) = delete;

  qint64 now() const;
  // The wall clock set to another time, as a user or a time service does: the monotonic clock
  // stays where it is.
  void set(qint64 utcMillis);
  // Time passing: both clocks move on. A negative amount sets the wall clock back alone, since
  // the monotonic clock never runs backwards.
  void advance(qint64 millis);
};
