#pragma once
// The console reporter that also keeps each benchmark's time per iteration by name, so that a
// benchmark's main can print ratios of runs in the same process.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) m_nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  // The real time per iteration in the reporter's unit; 0 for a benchmark that did not run.
  double time(const std::string& name) const {
    const auto it = m_nanoseconds.find(name);
    return it == m_nanoseconds.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> m_nanoseconds;
};

}  // namespace bench_support
