// A pile of 1,000 / 10,000 / 100,000 rows of varying height (24 to 150 px, measured as the default
// estimate until first shown) in a 400 x 600 window, scrolled by one page per step through its
// scroll bar, each step painted (repaint) and followed by the posted events, as the event loop
// would deliver them. The steps run over the first 50 pages and start again at the top (not
// timed), so that every pile size does the same work. The baseline lays the same page's rows out
// by hand in a plain widget of the same size (old rows deleted, new ones made, placed and shown)
// and paints it. Prints the time per step as a ratio to the baseline and the row widgets alive.
// The pile also runs without the posted events, which isolates the cost of its own scroll step.
// With --benchmark_repetitions=N the ratios are those of the medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "widgets/pile_widget/PileWidget.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 600;
constexpr int kPagesPerLap = 50;
const int kCounts[] = {1000, 10000, 100000};

int g_rowsAlive = 0;

int rowHeight(int index) { return 24 + int((unsigned(index) * 7919u) % 127u); }

class BenchRow : public QWidget {
 public:
  BenchRow(int index, QWidget* parent) : QWidget(parent), m_index(index) { ++g_rowsAlive; }
  ~BenchRow() override { --g_rowsAlive; }
  QSize sizeHint() const override { return QSize(kWidth, rowHeight(m_index)); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(4, 2, -4, -2), QColor::fromHsv((m_index * 47) % 360, 40, 245));
    painter.drawText(rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Message %1").arg(m_index));
  }

 private:
  int m_index;
};

class BenchItem : public PileWidgetItem {
 public:
  BenchItem(PileWidget* pile, int index) : PileWidgetItem(pile), m_index(index) {}
  void onViewportEnter() override {
    if (!m_widget) m_widget = new BenchRow(m_index, pileWidget()->viewport());
  }

 private:
  int m_index;
};

void settle() { QCoreApplication::sendPostedEvents(); }

void PileScrolledByPages(benchmark::State& state) {
  const int count = int(state.range(0));
  const bool eventLoop = state.range(1) != 0;
  PileWidget pile;
  pile.resize(kWidth, kHeight);
  QList<PileWidgetItem*> items;
  items.reserve(count);
  for (int i = 0; i < count; ++i) items.append(new BenchItem(&pile, i));
  pile.appendItems(items);
  pile.show();
  settle();
  double rowsAlive = 0;
  int page = 0;
  for (auto _ : state) {
    if (page == kPagesPerLap) {
      state.PauseTiming();
      pile.setVerticalOffset(0);
      settle();
      page = 0;
      state.ResumeTiming();
    }
    pile.triggerScrollBarAction(QAbstractSlider::SliderPageStepAdd);
    pile.repaint();
    if (eventLoop) settle();
    ++page;
    rowsAlive += g_rowsAlive;
  }
  state.counters["rows_alive"] = benchmark::Counter(rowsAlive, benchmark::Counter::kAvgIterations);
  if (!eventLoop) settle();
}

void HandLaidRows(benchmark::State& state) {
  const int count = int(state.range(0));
  QWidget window;
  window.resize(kWidth, kHeight);
  window.show();
  settle();
  std::vector<int> tops(size_t(count) + 1, 0);
  for (int i = 0; i < count; ++i) tops[size_t(i) + 1] = tops[size_t(i)] + rowHeight(i);
  std::vector<BenchRow*> rows;
  double rowsAlive = 0;
  int page = 0;
  int first = 0;
  for (auto _ : state) {
    if (page == kPagesPerLap) {
      page = 0;
      first = 0;
    }
    ++page;
    const int offset = page * kHeight;
    while (tops[size_t(first) + 1] <= offset) ++first;
    for (BenchRow* row : rows) delete row;
    rows.clear();
    for (int i = first; i < count && tops[size_t(i)] < offset + kHeight; ++i) {
      auto* row = new BenchRow(i, &window);
      row->setGeometry(0, tops[size_t(i)] - offset, kWidth, rowHeight(i));
      row->show();
      rows.push_back(row);
    }
    window.repaint();
    settle();
    rowsAlive += g_rowsAlive;
  }
  state.counters["rows_alive"] = benchmark::Counter(rowsAlive, benchmark::Counter::kAvgIterations);
  for (BenchRow* row : rows) delete row;
}

// Each pile size next to its baseline, so that a change of the machine's load between them
// touches both sides of a ratio alike.
void registerBenchmarks() {
  for (const int count : kCounts) {
    benchmark::RegisterBenchmark("HandLaidRows", HandLaidRows)->Arg(count)->Unit(benchmark::kMicrosecond);
    for (const int eventLoop : {1, 0}) {
      benchmark::RegisterBenchmark("PileScrolledByPages", PileScrolledByPages)
          ->Args({count, eventLoop})
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

// Remembers the time per iteration and the rows alive of each benchmark for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Result {
    double nanoseconds = 0;
    double rowsAlive = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With --benchmark_repetitions the median stands for the benchmark.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
      Result& result = m_results[run.run_name.str()];
      result.nanoseconds = run.GetAdjustedRealTime();
      const auto rows = run.counters.find("rows_alive");
      if (rows != run.counters.end()) result.rowsAlive = rows->second.value;
    }
  }
  Result result(const std::string& name) const {
    const auto it = m_results.find(name);
    return it == m_results.end() ? Result() : it->second;
  }

 private:
  std::map<std::string, Result> m_results;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerBenchmarks();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nOne page step of a pile (%d x %d px), as a ratio to the same rows laid out by hand and painted:\n",
              kWidth, kHeight);
  std::printf("  %8s  %14s  %18s  %12s  %12s\n", "rows", "with events", "scroll step only", "rows alive",
              "by hand");
  for (const int count : kCounts) {
    const std::string n = std::to_string(count);
    const RatioReporter::Result baseline = reporter.result("HandLaidRows/" + n);
    const RatioReporter::Result withEvents = reporter.result("PileScrolledByPages/" + n + "/1");
    const RatioReporter::Result stepOnly = reporter.result("PileScrolledByPages/" + n + "/0");
    if (baseline.nanoseconds <= 0) continue;
    std::printf("  %8d  %13.2fx  %17.2fx  %12.1f  %12.1f\n", count, withEvents.nanoseconds / baseline.nanoseconds,
                stepOnly.nanoseconds / baseline.nanoseconds, withEvents.rowsAlive, baseline.rowsAlive);
  }
  benchmark::Shutdown();
  return 0;
}
