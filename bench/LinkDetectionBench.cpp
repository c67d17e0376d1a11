// Link detection in texts made to be hard, as a ratio to an ordinary text of the same length
// (sentences with a few links and addresses), at 16 KiB and at 128 KiB. Hard texts are long runs
// without white space: URL starts that never become URLs, one endless URL, a host of many labels,
// words joined by full stops without an "@", and many addresses in a row. When the work grows with
// the length of the text alone, each hard kind keeps its ratio at both lengths; a ratio that grows
// about eight times with the length is work in the square of it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <string>

#include "RatioReporter.h"
#include "core/html_util/HrefTokenizer.h"

namespace {

constexpr int kLengths[] = {16 * 1024, 128 * 1024};

struct Kind {
  const char* name;
  const char* unit;
};

const Kind kKinds[] = {
    {"ordinary", "see https://example.com/a?b=1 and mail bob@example.org about the release plan for next week "},
    {"url_starts", "http://["},
    {"endless_url", "http://h.x/aaaaaaaa"},
    {"long_host", "www.a"},
    {"dotted_words", "a."},
    {"addresses", "a@b.cc"},
};

QString textOf(const Kind& kind, int length) {
  QString text;
  const QString unit = QString::fromLatin1(kind.unit);
  while (text.size() < length) text += unit;
  text.truncate(length);
  return text;
}

void Tokenize(benchmark::State& state, const Kind& kind, int length) {
  const QString text = textOf(kind, length);
  HrefTokenizer tokenizer;
  for (auto _ : state) benchmark::DoNotOptimize(tokenizer.tokenize(text));
  state.SetBytesProcessed(state.iterations() * length * 2);
}

std::string nameOf(const Kind& kind, int length) {
  return std::string("Tokenize/") + kind.name + "/" + std::to_string(length / 1024) + "KiB";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  for (const int length : kLengths) {
    for (const Kind& kind : kKinds) {
      benchmark::RegisterBenchmark(nameOf(kind, length).c_str(), &Tokenize, kind, length)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nLink detection in hard texts, as a ratio to an ordinary text of the same length:\n");
  for (const Kind& kind : kKinds) {
    if (std::string(kind.name) == "ordinary") continue;
    std::printf("  %-13s", kind.name);
    for (const int length : kLengths) {
      const double baseline = reporter.time(nameOf(kKinds[0], length));
      const double hard = reporter.time(nameOf(kind, length));
      if (baseline > 0 && hard > 0) std::printf("  %3d KiB: %7.2f x", length / 1024, hard / baseline);
    }
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
