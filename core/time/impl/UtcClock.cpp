#include "core/time/UtcClock.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>

#include "core/time/MonotonicClock.h"

namespace {
std::atomic<UtcClock::Source> g_source{nullptr};
std::atomic<qint64> g_manualNow{0};
std::atomic<qint64> g_manualMonotonicNow{0};

qint64 manualNow() { return g_manualNow.load(); }
qint64 manualMonotonicNow() { return g_manualMonotonicNow.load(); }
}  // namespace

qint64 UtcClock::nowMillis() {
  const Source source = g_source.load();
  return source ? source() : QDateTime::currentMSecsSinceEpoch();
}

void UtcClock::setSource(Source source) { g_source.store(source); }

ManualUtcClock::ManualUtcClock(qint64 startUtcMillis) {
  // The monotonic clock starts where the system's stands at that wall time, never below 0: a
  // manual clock started at the current time goes on with the timers already scheduled, one
  // started in the past holds them, one started in the future finds them due.
  const qint64 offset = startUtcMillis - UtcClock::nowMillis();
  g_manualMonotonicNow.store(std::max<qint64>(0, MonotonicClock::nowMillis() + offset));
  g_manualNow.store(startUtcMillis);
  UtcClock::setSource(&manualNow);
  MonotonicClock::setSource(&manualMonotonicNow);
}

ManualUtcClock::~ManualUtcClock() {
  UtcClock::setSource(nullptr);
  MonotonicClock::setSource(nullptr);
}

qint64 ManualUtcClock::now() const { return g_manualNow.load(); }

void ManualUtcClock::set(qint64 utcMillis) { g_manualNow.store(utcMillis); }

void ManualUtcClock::advance(qint64 millis) {
  g_manualNow.fetch_add(millis);
  if (millis > 0) g_manualMonotonicNow.fetch_add(millis);
}
