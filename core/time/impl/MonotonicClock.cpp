#include "core/time/MonotonicClock.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<MonotonicClock::Source> g_monotonicSource{nullptr};
}  // namespace

qint64 MonotonicClock::nowMillis() {
  const Source source = g_monotonicSource.load();
  if (source) return source();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void MonotonicClock::setSource(Source source) { g_monotonicSource.store(source); }
