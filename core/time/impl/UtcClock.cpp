#include "core/time/UtcClock.h"

#include <QDateTime>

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
  g_manualNow.store(startUtcMillis);
  g_manualMonotonicNow.store(0);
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
