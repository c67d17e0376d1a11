#pragma once
// The window's thread in a bench whose coalesced timers run on a manual clock: one turn of its
// event loop a master tick at a time, the processor time of the steps taken as the time of a case,
// and the longest of them as its counter.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "support/LongestTurn.h"

namespace bench_support {

// Set by the bench's main before tick() is used.
inline ManualUtcClock* g_clock = nullptr;

// One pass of the window's event loop with the clock a master tick on: the coalesced timers due
// by then fire, then whatever they and the rest posted.
inline void tick() {
  g_clock->advance(GreenTimerContext::kMasterIntervalMillis);
  GreenTimerContext::instanceForCurrentThread()->onService();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The thread's processor time of the steps taken, as the benchmark's time of one iteration.
class Turns {
 public:
  void step(const std::function<void()>& work) {
    const qint64 start = test_support::threadMicros();
    work();
    const qint64 spent = test_support::threadMicros() - start;
    m_totalMicros += spent;
    m_longestMicros = std::max(m_longestMicros, spent);
    if (spent > kLongTurnMicros) ++m_longTurns;
  }
  // Ticks until the condition holds, at most the bound.
  void tickUntil(const std::function<bool()>& condition, int maxTicks = 1'000'000) {
    for (int i = 0; i < maxTicks && !condition(); ++i) step(tick);
  }
  qint64 totalMicros() const { return m_totalMicros; }
  qint64 longestMicros() const { return m_longestMicros; }
  // The steps longer than a window may keep its user waiting: 100 ms.
  static constexpr qint64 kLongTurnMicros = 100'000;
  int longTurns() const { return m_longTurns; }

 private:
  qint64 m_totalMicros = 0;
  qint64 m_longestMicros = 0;
  int m_longTurns = 0;
};

// The longest turn of every case so far, by its name and argument ("TakeIn/1000").
inline std::map<std::string, qint64> g_longestMicros;

// One iteration of a case: its time the processor time of the turns, its counter longest_turn_ms
// the longest turn of all its iterations so far.
inline void report(benchmark::State& state, const char* what, const Turns& turns) {
  qint64& longest = g_longestMicros[std::string(what) + "/" + std::to_string(state.range(0))];
  longest = std::max(longest, turns.longestMicros());
  state.counters["longest_turn_ms"] = double(longest) / 1000.0;
  state.SetIterationTime(double(turns.totalMicros()) / 1e6);
}

// The longest turn of a case ("TakeIn/1000"); 0 for one that did not run.
inline double longestMillis(const std::string& name) {
  const auto it = g_longestMicros.find(name);
  return it == g_longestMicros.end() ? 0.0 : double(it->second) / 1000.0;
}

}  // namespace bench_support
