#pragma once
// The checkpoints of SQLite's write-ahead log during a case, on the window's thread (the one that
// makes this) and on others, with the pages they copied into the database file, as the case's
// counters. The bench's main installs the counting file system before the first connection.
#include <benchmark/benchmark.h>

#include "support/DatabaseFileWrites.h"

namespace bench_support {

class CheckpointsOfACase {
 public:
  CheckpointsOfACase()
      : m_window(test_support::DatabaseFileWrites::onThisThread()), m_all(test_support::DatabaseFileWrites::total()) {}

  void report(benchmark::State& state) const {
    const auto window = test_support::DatabaseFileWrites::onThisThread();
    const auto all = test_support::DatabaseFileWrites::total();
    const qint64 windowSyncs = window.syncs - m_window.syncs;
    const qint64 windowPages = window.pages - m_window.pages;
    state.counters["window_checkpoints"] = double(windowSyncs);
    state.counters["window_pages"] = double(windowPages);
    state.counters["other_checkpoints"] = double(all.syncs - m_all.syncs - windowSyncs);
    state.counters["other_pages"] = double(all.pages - m_all.pages - windowPages);
  }

 private:
  test_support::DatabaseFileWrites::Counts m_window;
  test_support::DatabaseFileWrites::Counts m_all;
};

}  // namespace bench_support
