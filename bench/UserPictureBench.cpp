// 500 users' decorated pictures at 48 dips, drawn by DrawUserPictureTask on the global thread pool
// (decode, crop, round, caption, intercom, ping and status marks), as a ratio to plain QImage
// scaling of the same pictures on the same pool; and the first paint of plain pictures that the
// profile's cache already holds (StaticUserPictureWidget over a real engine and model), as a ratio
// to painting ready images of the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "look/DpiInfo.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTask.h"

namespace {

// Two pairs of benchmarks share one set of generated PNG pictures or, for the ready images, plain
// fills of the same size. The first pair starts one task per picture on the global thread pool and
// waits for the pool inside each round, so a round lasts until its last picture is done. The
// second pair paints on the main thread, with the widgets served by a profile that is built on
// first use. main runs them all, finds each time by its full benchmark name, prints the ratios and
// drops the profile before the application object goes.
constexpr int kUserCount = 500;
constexpr int kSideInDip = 48;

// Encoded once and kept; callers get an implicitly shared copy of the list. Both hues repeat after
// 360 steps, so picture 360 has the same content as picture 0 and the 500 entries hold 360
// different images.
QList<QByteArray> pictures() {
  static const QList<QByteArray> encoded = [] {
    QList<QByteArray> list;
    for (int i = 0; i < kUserCount; ++i) {
      QImage image(160, 160, QImage::Format_RGB32);
      image.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
      QPainter painter(&image);
      painter.fillRect(40, 40, 80, 80, QColor::fromHsv((i * 53) % 360, 200, 120));
      // The painter has to let go of the image before it is saved.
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

// Varies the marks from user to user: the last score runs from 30 to 79, and the two closing flags
// are set for every seventh and every fifth index, both together at 0, 35, 70 and so on. The user
// id 10000 + i has to match the one given to the UserPicture in DecoratedPicturesOnThePool.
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
  // The tasks hold a pointer to this local counter, so the function must not return before
  // waitForDone() has seen the last of them finish. It is atomic because several pool threads add
  // to it at once.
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
      // Connected before the start, since the task may run as soon as the pool has it. The direct
      // connection calls the lambda in the emitting thread; a queued call would need the main
      // thread's event loop, which does not turn while waitForDone() blocks.
      QObject::connect(task, &user_picture_feeder_impl::DrawUserPictureTask::done, task,
                       [&drawn](const QImage& image) { drawn += image.isNull() ? 0 : 1; }, Qt::DirectConnection);
      QThreadPool::globalInstance()->start(task);
    }
    // Waiting inside the loop makes every round cover all 500 pictures and keeps tasks of one
    // round from running into the next.
    QThreadPool::globalInstance()->waitForDone();
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

void PlainScalingOnThePool(benchmark::State& state) {
  const double ratio = double(state.range(0));
  const QList<QByteArray> bytes = pictures();
  // 48 pixels at ratio 1 and 96 at ratio 2.
  const int side = int(kSideInDip * ratio);
  for (auto _ : state) {
    runAll([&](int i, std::atomic<int>* done) {
      // i and done are parameters of the outer lambda and are gone once it returns, so they are
      // copied; bytes and side outlive runAll() and can be captured by reference. Decoding the PNG
      // happens inside the task and counts towards the baseline.
      return QRunnable::create([&, i, done] {
        const QImage image = QImage::fromData(bytes.at(i)).scaled(side, side, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation);
        *done += image.isNull() ? 0 : 1;
      });
    });
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

// A profile's engine and model on a database file of its own, without a network, and its view
// context; users 1 to 500 with their pictures.
class WarmProfile {
 public:
  WarmProfile() {
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("bench/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    const QList<QByteArray> bytes = pictures();
    // Ids run from 1 to 500, and each user is created before the picture that refers to it.
    // FirstPaintOfCachedPictures asks for the same range with i + 1.
    for (int i = 0; i < kUserCount; ++i) {
      engine->userEngine()->createUser(User(i + 1, QStringLiteral("user%1").arg(i + 1), QString(), UserStatus::Active,
                                            false, UserProperties(), 1000, 1000));
      engine->userPictureEngine()->createOrUpdateUserPicture(i + 1, bytes.at(i), UserPictureProperties());
    }
    auto* model = new Model(QStringLiteral("bench"), ModelConfig(70000), engine, nullptr);
    viewContext = new ViewContext(nullptr, model, nullptr, nullptr, &m_host, nullptr);
  }
  // The view context holds a pointer to m_host, so it is deleted here, before the members are
  // destroyed.
  ~WarmProfile() { delete viewContext; }

  ViewContext* viewContext = nullptr;

 private:
  QTemporaryDir m_dir;
  QWidget m_host;
};

// Made and destroyed by main while the application object exists.
std::unique_ptr<WarmProfile> g_warmProfile;

// Building on demand puts the host widget after the QApplication, which a QWidget needs, and skips
// the database work when a filter leaves out the benchmark that uses it.
WarmProfile& warmProfile() {
  if (!g_warmProfile) g_warmProfile = std::make_unique<WarmProfile>();
  return *g_warmProfile;
}

// Every widget's picture is in the cache before the first paint that is measured.
void FirstPaintOfCachedPictures(benchmark::State& state) {
  ViewContext* context = warmProfile().viewContext;
  const DpiInfo dpi;
  const QSize side = dpi.dipToLogical(QSize(kSideInDip, kSideInDip));
  QImage canvas(side, QImage::Format_ARGB32_Premultiplied);
  UserPictureCache* cache = UserPictureCache::instance(context);
  // Requests each picture at the size the widgets are given further down. Waiting for the pool
  // then finishes the drawing started there, and the pass through the event loop handles what was
  // queued for this thread; the order matters, as events posted by a task exist only after it has
  // run.
  for (int i = 0; i < kUserCount; ++i) cache->userPicture(i + 1, side, side.width(), 1.0, QColor());
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    // New widgets in every round keep each measured paint a first one, while the pause leaves
    // their construction out of the time.
    state.PauseTiming();
    QList<StaticUserPictureWidget*> widgets;
    for (int i = 0; i < kUserCount; ++i) {
      auto* widget = new StaticUserPictureWidget(i + 1, context, nullptr);
      widget->resize(side);
      widgets.append(widget);
    }
    state.ResumeTiming();
    // Passing DrawChildren alone leaves out the window background that render() fills by default,
    // so the time goes to the widget's own painting. The empty region stands for the whole widget.
    for (StaticUserPictureWidget* widget : widgets) widget->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    state.PauseTiming();
    // Deleting is not timed either. The timer is resumed afterwards because it has to be running
    // when the loop comes round again.
    qDeleteAll(widgets);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

void PaintOfReadyImages(benchmark::State& state) {
  const DpiInfo dpi;
  const QSize side = dpi.dipToLogical(QSize(kSideInDip, kSideInDip));
  QImage canvas(side, QImage::Format_ARGB32_Premultiplied);
  QList<QImage> images;
  for (int i = 0; i < kUserCount; ++i) {
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(i % 360, 100, 200));
    images.append(image);
  }
  for (auto _ : state) {
    // Source and canvas share size and pixel format, so nothing is scaled or converted. A painter
    // is opened for each image rather than once per round, which keeps that setup cost in the
    // baseline.
    for (const QImage& image : images) {
      QPainter painter(&canvas);
      painter.drawImage(QPoint(0, 0), image);
    }
  }
  state.SetItemsProcessed(state.iterations() * kUserCount);
}

BENCHMARK(PaintOfReadyImages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstPaintOfCachedPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The arguments are the pixel ratios and become part of the name, as in
// PlainScalingOnThePool/2/real_time. Wall time is needed here because the work is done on pool
// threads, which the main thread's CPU time would not include.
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

}  // namespace

int main(int argc, char** argv) {
  // Has to precede the QApplication, which picks its platform plugin on construction; a value set
  // by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%d decorated pictures at %d dip on the thread pool, as a ratio to plain QImage scaling:\n",
              kUserCount, kSideInDip);
  // These strings must equal the registered arguments, as the names are pieced together from them:
  // ratio 2 without names is DecoratedPicturesOnThePool/2/0/real_time. Both caption variants are
  // divided by the plain scaling time of the same ratio.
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
  const double ready = reporter.time("PaintOfReadyImages/real_time");
  const double cached = reporter.time("FirstPaintOfCachedPictures/real_time");
  // Needs both times above zero, so no ratio is printed from a missing baseline or by a division
  // by zero.
  if (ready > 0 && cached > 0)
    std::printf("First paint of %d plain pictures from a warm cache, as a ratio to painting ready images: %6.2f x\n",
                kUserCount, cached / ready);
  // The profile contains a QWidget, which must be destroyed while the application object is alive;
  // left to static destruction it would go after main has returned.
  g_warmProfile.reset();
  benchmark::Shutdown();
  return 0;
}
