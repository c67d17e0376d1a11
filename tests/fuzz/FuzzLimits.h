#pragma once
// The limits of one input of a fuzz target: scripts/fuzz.sh gives libFuzzer the same, the text
// targets check the time themselves (TextFuzzTarget.cpp), and the replays of the saved inputs in
// the test build check them again (FuzzReplayMain.cpp, FuzzCorpusReplay.cpp).
#include <sys/resource.h>

#include <ctime>

namespace fuzz_limits {

// Processor time, which a machine busy with other work does not stretch as it stretches wall time.
constexpr double kMaxProcessorSecondsPerInput = 1.0;

// The replays of the test builds hold an input to about the limit it meets in the fuzz build, in
// processor time too. The fuzz build, with the sanitizers and the fuzzer's coverage in every
// library, ran the slowest saved inputs 1.4 to 3.9 times slower than the unoptimised test build
// without sanitizers (the longest link detection regression: 1.5 s against 0.41 to 0.59 s), and up
// to 1.5 times faster than the unoptimised sanitizer build: the limit there is half of it and one
// and a half times it. Most inputs take a few hundredths of that, so neither a slower machine nor
// one busy with other work makes them fail; an input that makes a parser take time out of
// proportion to its length does, and the slowest input is printed with its time in every run.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kReplayTimeFactor = 1.5;
#else
constexpr double kReplayTimeFactor = 0.5;
#endif
constexpr double kMaxReplayProcessorSecondsPerInput = kMaxProcessorSecondsPerInput * kReplayTimeFactor;

// The growth of the process's peak resident size that one input, or a replay of all of them, may
// cause: the fuzzer's -rss_limit_mb.
constexpr long kMaxRssGrowthKiB = 512 * 1024;

inline long maxRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

inline double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace fuzz_limits
