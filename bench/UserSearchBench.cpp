// A user search that finds 50 users, as the client takes its answers from the server: a thumbnail
// answer for each user, handled by the profile's search cache (UserSearchCache) until every
// thumbnail is shown. Users whose pictures are each as costly as SafePicture lets an SVG be (64 × 64
// and 230,000 empty groups, gzip'd: a kilobyte on the wire, half a second to decode), against the
// same search of users with small PNGs, in the same run. Each iteration's pictures are new to the
// process. Printed as ratios: the window thread's processor time for the answers and its longest
// turn (how long the window could not answer), and the time until every thumbnail is there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <time.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <map>

#include "protocol/UserThumbnailsResponse.h"
#include "tests/support/Gzip.h"
#include "tests/support/HostilePictures.h"
#include "tests/support/PlainPictures.h"
#include "view_util/ViewContext.h"
#include "views/find_user_widget/impl/UserSearchCache.h"

namespace {

constexpr int kUsers = 50;
constexpr qint64 kFirstUserId = 5001;

qint64 threadMicros() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return qint64(spent.tv_sec) * 1'000'000 + spent.tv_nsec / 1000;
}

// Made once per picture: no earlier iteration decoded it.
QByteArray pictureAtTheBound(int serial) {
  QByteArray svg = hostile_pictures::svgOpening() + "<rect width='64' height='64' fill='#" +
                   QByteArray::number(0x100000 + serial, 16) + "'/>";
  svg.reserve(svg.size() + 230'000 * 4 + 6);
  for (int i = 0; i < 230'000; ++i) svg += "<g/>";
  return gzipped(svg + "</svg>", 9);
}

QByteArray ordinaryPicture(int serial) {
  return plain_pictures::pngOf(QSize(64, 64), QColor::fromRgb(QRgb(0x100000 + serial)));
}

struct Figures {
  double windowThreadMillis = 0;
  double longestTurnMillis = 0;
  double shownMillis = 0;
};
std::map<bool, Figures> g_figures;

// A profile's view context without a network: the answers are handed to the cache as the network
// would hand them.
class SearchProfile {
 public:
  SearchProfile() : context(new ViewContext(nullptr, nullptr, nullptr, nullptr, &m_host, nullptr)) {}
  ~SearchProfile() { delete context; }
  ViewContext* context;

 private:
  QWidget m_host;
};

void SearchThumbnails(benchmark::State& state) {
  const bool atTheBound = state.range(0) != 0;
  static int serial = 0;
  Figures sum;
  for (auto _ : state) {
    state.PauseTiming();
    QList<QByteArray> pictures;
    for (int i = 0; i < kUsers; ++i) {
      ++serial;
      pictures.append(atTheBound ? pictureAtTheBound(serial) : ordinaryPicture(serial));
    }
    SearchProfile profile;
    find_user_widget_impl::UserSearchCache* cache = find_user_widget_impl::UserSearchCache::instance(profile.context);
    const auto allShown = [&] {
      for (int i = 0; i < kUsers; ++i) {
        if (cache->getOrCreateItem(kFirstUserId + i)->userThumbnail().isNull()) return false;
      }
      return true;
    };
    state.ResumeTiming();

    QElapsedTimer wall;
    wall.start();
    qint64 windowThread = 0;
    qint64 longestTurn = 0;
    const auto turn = [&](const std::function<void()>& work) {
      const qint64 start = threadMicros();
      work();
      const qint64 spent = threadMicros() - start;
      windowThread += spent;
      longestTurn = std::max(longestTurn, spent);
    };
    // One answer per user, each a turn of its own, as they come from the network.
    for (int i = 0; i < kUsers; ++i) {
      turn([&] { cache->handle(UserThumbnailsResponse(i, {{kFirstUserId + i, pictures.at(i)}})); });
    }
    // Each pass waits for what the pool hands back, without a timer's wake-ups.
    while (!allShown()) {
      turn([] { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); });
    }
    const double shown = double(wall.nsecsElapsed()) / 1e6;
    state.SetIterationTime(shown / 1e3);
    sum.windowThreadMillis += double(windowThread) / 1e3;
    sum.longestTurnMillis = std::max(sum.longestTurnMillis, double(longestTurn) / 1e3);
    sum.shownMillis += shown;
  }
  const double iterations = double(state.iterations());
  state.counters["window_thread_ms"] = sum.windowThreadMillis / iterations;
  state.counters["longest_turn_ms"] = sum.longestTurnMillis;
  g_figures[atTheBound] = {sum.windowThreadMillis / iterations, sum.longestTurnMillis, sum.shownMillis / iterations};
}

// 0: small PNGs; 1: pictures at the bound. Two searches each: one at the bound takes seconds.
BENCHMARK(SearchThumbnails)->Arg(0)->Arg(1)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  const Figures ordinary = g_figures[false];
  const Figures bound = g_figures[true];
  if (ordinary.windowThreadMillis > 0 && bound.windowThreadMillis > 0) {
    std::printf("\nA search of %d users with pictures at the bound, as a ratio to the same search with small PNGs:\n",
                kUsers);
    std::printf("  the window thread's processor time: %8.2f x (%.1f ms against %.1f ms)\n",
                bound.windowThreadMillis / ordinary.windowThreadMillis, bound.windowThreadMillis,
                ordinary.windowThreadMillis);
    std::printf("  its longest turn:                   %8.2f x (%.1f ms against %.1f ms)\n",
                bound.longestTurnMillis / ordinary.longestTurnMillis, bound.longestTurnMillis,
                ordinary.longestTurnMillis);
    std::printf("  until every thumbnail is shown:     %8.2f x (%.0f ms against %.1f ms)\n",
                bound.shownMillis / ordinary.shownMillis, bound.shownMillis, ordinary.shownMillis);
  }
  benchmark::Shutdown();
  return 0;
}
