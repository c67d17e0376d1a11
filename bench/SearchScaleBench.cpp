// A search of all rooms of a company's size against a small one, over a real engine, model, room
// list and search bar (CompanyProfile.h) on the real clock: the phrase typed into the bar and
// Return, then the window's event loop turned until the search ends; a phrase of one room in a
// hundred (Search) and one of every room (SearchEveryRoomHit), which brings hits to every room of
// the list. A case's time is the wall-clock time from Return to the end, the ticks the search waits
// for included, as the user waits for them. Its counters: the time to the first hit, the turns of
// the loop, the longest turn and the processor time of the window's thread, the hits, and the turns
// in which the bar's clear button did not show (0: it was there throughout). Printed at the end: the
// large cases against the small ones of the same run, and whether the large ones ended within 10 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "CompanyProfile.h"
#include "EventLoopTurns.h"
#include "RatioReporter.h"
#include "model/RoomPool.h"
#include "views/search_view_kit/impl/SearchTextLineEdit.h"
#include "widgets/mbutton/MButton.h"

namespace {

using namespace company_bench;

constexpr int kBatch = 100;
constexpr qint64 kWithinMillis = 10'000;
// In one room of a hundred; in 111 of ten thousand (99, 990 to 999, 9900 to 9999).
const QString kOneInAHundred = QStringLiteral("Hello 99");
// Every room's message.
const QString kEveryRoom = QStringLiteral("Hello");

struct Outcome {
  qint64 wallMillis = 0;
  qint64 firstHitMillis = -1;
  qint64 turns = 0;
  qint64 longestTurnMicros = 0;
  qint64 processorMicros = 0;
  qint64 turnsWithoutClearButton = 0;
  qint64 hits = 0;
  QString matchInfo;
};
std::map<std::pair<std::string, int>, Outcome> g_outcomes;

Outcome searchAllRooms(Company& company, const QString& phrase) {
  search_view_kit_impl::SearchWidgetImpl* bar = company.bar();
  search_view_kit_impl::SearchHelper* helper = bar->searchHelper();
  search_view_kit_impl::SearchTextLineEdit* edit = bar->lineEdit();
  Outcome outcome;
  QElapsedTimer wall;
  const auto turn = [&](const std::function<void()>& work) {
    const qint64 start = test_support::threadMicros();
    work();
    const qint64 spent = test_support::threadMicros() - start;
    outcome.processorMicros += spent;
    outcome.longestTurnMicros = std::max(outcome.longestTurnMicros, spent);
    ++outcome.turns;
    if (!edit->clearButton()->isVisible()) ++outcome.turnsWithoutClearButton;
    if (outcome.firstHitMillis < 0 && helper->currentRoomId() != -1) outcome.firstHitMillis = wall.elapsed();
  };
  edit->setText(phrase);
  wall.start();
  // As a press of Return does.
  turn([&] { emit edit->returnPressed(); });
  while (helper->isProcessing()) turn([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
  outcome.wallMillis = wall.elapsed();
  outcome.hits = helper->searchResultsCount();
  outcome.matchInfo = edit->currentMatchInfo();
  // The clear button ends it, and the rooms' filter with it.
  edit->clearButton()->click();
  bench_support::runUntil([&] { return company.model()->roomPool()->roomsSearchPhrase().isEmpty() && company.isIdle(); },
                          60'000);
  return outcome;
}

void searchAllRooms(benchmark::State& state, const char* what, const QString& phrase) {
  const int rooms = int(state.range(0));
  Company company(2 * rooms, true);
  for (int first = 0; first < rooms; first += kBatch) company.addRooms(first, std::min(kBatch, rooms - first));
  // The room list shown and settled first, as the user's is.
  bench_support::runUntil([&] { return company.isIdle(); }, 600'000);
  bench_support::settle();
  for (auto _ : state) {
    const Outcome outcome = searchAllRooms(company, phrase);
    g_outcomes[{what, rooms}] = outcome;
    state.counters["first_hit_ms"] = double(outcome.firstHitMillis);
    state.counters["turns"] = double(outcome.turns);
    state.counters["longest_turn_ms"] = double(outcome.longestTurnMicros) / 1000.0;
    state.counters["processor_ms"] = double(outcome.processorMicros) / 1000.0;
    state.counters["hits"] = double(outcome.hits);
    state.counters["turns_without_clear_button"] = double(outcome.turnsWithoutClearButton);
    state.SetIterationTime(double(outcome.wallMillis) / 1000.0);
  }
}

void Search(benchmark::State& state) { searchAllRooms(state, "Search", kOneInAHundred); }
void SearchEveryRoomHit(benchmark::State& state) { searchAllRooms(state, "SearchEveryRoomHit", kEveryRoom); }

BENCHMARK(Search)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(SearchEveryRoomHit)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

double ratio(qint64 large, qint64 small) { return small > 0 ? double(large) / double(small) : 0.0; }

void printCase(const char* what, const char* phrase) {
  const auto small = g_outcomes.find({what, 100});
  const auto large = g_outcomes.find({what, 10'000});
  if (small == g_outcomes.end() || large == g_outcomes.end()) return;
  const Outcome& s = small->second;
  const Outcome& l = large->second;
  std::printf("\n%s: all rooms searched for \"%s\", 10,000 rooms against 100 in the same run:\n", what, phrase);
  std::printf("  until it ends   %8lld ms against %6lld ms (%6.1f x); within %lld s: %s\n", l.wallMillis, s.wallMillis,
              ratio(l.wallMillis, s.wallMillis), kWithinMillis / 1000, l.wallMillis <= kWithinMillis ? "yes" : "NO");
  std::printf("  processor time  %8.1f ms against %6.1f ms (%6.1f x)\n", l.processorMicros / 1000.0,
              s.processorMicros / 1000.0, ratio(l.processorMicros, s.processorMicros));
  std::printf("  first hit       %8lld ms against %6lld ms\n", l.firstHitMillis, s.firstHitMillis);
  std::printf("  turns           %8lld    against %6lld    (%6.1f x)\n", l.turns, s.turns, ratio(l.turns, s.turns));
  std::printf("  longest turn    %8.1f ms against %6.1f ms (%6.1f x)\n", l.longestTurnMicros / 1000.0,
              s.longestTurnMicros / 1000.0, ratio(l.longestTurnMicros, s.longestTurnMicros));
  std::printf("  hits            %8lld (%s) against %lld (%s)\n", l.hits, qPrintable(l.matchInfo), s.hits,
              qPrintable(s.matchInfo));
  std::printf("  the clear button missing in %lld of %lld turns (against %lld of %lld)\n", l.turnsWithoutClearButton,
              l.turns, s.turnsWithoutClearButton, s.turns);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  const std::unique_ptr<Config> settings = startSettings(QStringLiteral("search_scale_bench"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printCase("Search", qPrintable(kOneInAHundred));
  printCase("SearchEveryRoomHit", qPrintable(kEveryRoom));
  return 0;
}
