#include "core/time/MonotonicClock.h"

#include <atomic>
#include <chrono>

#include <time.h>

namespace {
std::atomic<MonotonicClock::Source> g_monotonicSource{nullptr};

// Counts the time the machine slept too, as the wall clock does: the coalesced timers wait on
// this clock, and a connection's silence, a session's age or a stale cache entry have run on
// while the machine was suspended.
qint64 systemMonotonicMillis() {
#ifdef CLOCK_BOOTTIME
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
#endif
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

qint64 MonotonicClock::nowMillis() {
  const Source source = g_monotonicSource.load();
  return source ? source() : systemMonotonicMillis();
}

void MonotonicClock::setSource(Source source) { g_monotonicSource.store(source); }
