// 500 users' decorated pictures at 48 dips, drawn by DrawUserPictureTask on the global thread pool
// (decode, crop, round, caption, intercom, ping and status marks), as a ratio to plain QImage
// scaling of the same pictures on the same pool.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>

#include "look/DpiInfo.h"
#include "model_types/UserPicture.h"
#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTask.h"

namespace {

constexpr int kUserCount = 500;
constexpr int kSideInDip = 48;

QList<QByteArray> pictures() {
  static const QList<QByteArray> encoded = [] {
    QList<QByteArray> list;
    for (int i = 0; i < kUserCount; ++i) {
      QImage image(160, 160, QImage::Format_RGB32);
      image.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
      QPainter painter(&image);
      painter.fillRect(40, 40, 80, 80, QColor::fromHsv((i * 53) % 360, 200, 120));
      painter.end();
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      list.append(bytes);
    }
    return list;
  }();
  return encoded;
}

user_picture_feeder_impl::DrawUserPictureTaskOptions optionsFor(int i, double ratio, bool withCaption) {
  const DpiInfo dpi(72, 72, ratio);
  UserPictureOptions options;
  options.m_cornerRadiusInDip = 32767;
  options.m_isUserDisplayNameVisible = withCaption;
  options.m_isUserIntercomSummaryVisible = true;
  options.m_isUserPingScoresVisible = true;
  options.m_isUserStatusIndicatorsVisible = true;
  const qint64 userId = 10000 + i;
  return user_picture_feeder_impl::DrawUserPictureTaskOptions(
      dpi.dipToLogical(QSize(kSideInDip, kSideInDip)), dpi, 1, userId, 1, options,
      UserIntercomSummary(userId, {1}, {}, {}, {1}), {{20, 40, short(30 + i % 50)}}, UserStatus::Active,
      PresenceStatus::Available, i % 7 == 0, i % 5 == 0);
}

// Runs every task on the pool and waits until all have finished.
template <typename Make>
void runAll(Make make) {
  std::atomic<int> done{0};
  for (int i = 0; i < kUserCount; ++i) QThreadPool::globalInstance()->start(make(i, &done));
  QThreadPool::globalInstance()->waitForDone();
  benchmark::DoNotOptimize(done.load());
}

void DecoratedPicturesOnThePool(benchmark::State& state) {
  const double ratio = double(state.range(0));
  const bool withCaption = state.range(1) != 0;
  const QList<QByteArray> bytes = pictures();
  std::atomic<int> drawn{0};
  for (auto _ : state) {
    for (int i = 0; i < kUserCount; ++i) {
      auto* task = new user_picture_feeder_impl::DrawUserPictureTask(
          i + 1, QStringLiteral("User %1").arg(i), UserPicture(10000 + i, bytes.at(i), UserPictureProperties(), 1, 1),
          optionsFor(i, ratio, withCaption));
      QObject::connect(task, &user_picture_feeder_impl::DrawUserPictureTask::done, task,
                       [&drawn](const QImage& image) { drawn += image.isNull() ? 0 : 1; }, Qt::DirectConnection);
      QThreadPool::globalInstance()->start(task);
    }
    QThreadPool::globalInstance()->waitForDone();
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

void PlainScalingOnThePool(benchmark::State& state) {
  const double ratio = double(state.range(0));
  const QList<QByteArray> bytes = pictures();
  const int side = int(kSideInDip * ratio);
  for (auto _ : state) {
    runAll([&](int i, std::atomic<int>* done) {
      return QRunnable::create([&, i, done] {
        const QImage image = QImage::fromData(bytes.at(i)).scaled(side, side, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation);
        *done += image.isNull() ? 0 : 1;
      });
    });
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

BENCHMARK(PlainScalingOnThePool)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// The second argument switches the name caption on: 500 names are more than the caption cache
// keeps, and captions are rendered under the cache's lock.
BENCHMARK(DecoratedPicturesOnThePool)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) m_nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  double time(const std::string& name) const {
    const auto it = m_nanoseconds.find(name);
    return it == m_nanoseconds.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> m_nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%d decorated pictures at %d dip on the thread pool, as a ratio to plain QImage scaling:\n",
              kUserCount, kSideInDip);
  for (const char* ratio : {"1", "2"}) {
    const double baseline = reporter.time(std::string("PlainScalingOnThePool/") + ratio + "/real_time");
    for (const char* caption : {"1", "0"}) {
      const double decorated =
          reporter.time(std::string("DecoratedPicturesOnThePool/") + ratio + "/" + caption + "/real_time");
      if (baseline > 0 && decorated > 0)
        std::printf("  ratio %s, %s: %6.2f x\n", ratio, *caption == '1' ? "with names" : "without names",
                    decorated / baseline);
    }
  }
  benchmark::Shutdown();
  return 0;
}
