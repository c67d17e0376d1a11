// The meetings view of a user with 10,000 meetings over a year in 20 rooms, over a real engine and
// model: opening it (the meetings gathered per date, the first layout and paint) as a ratio to the
// engine's id query alone, and moving the period day by day through the year as a ratio to the
// same number of paints of a plain widget of the view's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "RatioReporter.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/TextMessageSet.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "view_util/ViewContext.h"
#include "views/meetings_view/impl/MeetingsViewImpl.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"

namespace {

constexpr int kMeetingCount = 10000;
constexpr int kRoomCount = 20;
constexpr qint64 kMyUserId = 1;
const QSize kViewSize(1200, 800);
const QDate kFirstDay(2026, 1, 5);

// A temporary profile on disk with one user, the rooms and all the meetings, plus the shown host
// widget that the measured views are children of. The data is computed from the ids without
// randomness, so runs can be compared.
class MeetingsProfile {
 public:
  MeetingsProfile() {
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("bench/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    engine->userEngine()->createUser(
        User(kMyUserId, QStringLiteral("user1"), QString(), UserStatus::Active, false, UserProperties(), 1000, 1000));
    for (qint64 roomId = 1; roomId <= kRoomCount; ++roomId) {
      engine->roomEngine()->createRoom(
          Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(roomId), RoomProperties(), 1000, 1000),
          UserToRoomRelationSet({UserToRoomRelation(kMyUserId, roomId, UserToRoomRelationProperties())}));
    }
    QList<TextMessage> meetings;
    // 8:00 local time on the first day. Days are added below as 24 hours each, so in a zone with
    // summer time the local hour shifts by one for part of the year.
    const qint64 firstMillis = QDateTime(kFirstDay, QTime(8, 0)).toMSecsSinceEpoch();
    for (qint64 id = 1; id <= kMeetingCount; ++id) {
      TextMessageProperties properties;
      // About 27 a day over 365 days, between 8:00 and 18:00, from 15 to 120 minutes.
      const qint64 day = (id * 7919) % 365;
      // The multipliers share no factor with 365 or 600, so any 365 consecutive ids touch each day
      // once. Id 1 falls on day 254 at minute 329, that is 13:29, and lasts 15 + 31 = 46 minutes.
      // Only the starts stay before 18:00; a late meeting can end as late as 19:59.
      const qint64 minute = (id * 104729) % 600;
      properties.setDateTimeDuration(
          DateTimeDuration(firstMillis + day * 86'400'000 + minute * 60'000, (15 + (id * 31) % 106) * 60'000));
      meetings.append(TextMessage(id, kMyUserId, 1 + id % kRoomCount, 0, TextMessageType::Meeting,
                                  TextMarkupType::TextPlain, QStringLiteral("Meeting %1").arg(id), properties,
                                  1'760'000'000'000LL + id, 1'760'000'000'000LL + id));
    }
    engine->textMessageEngine()->createOrUpdateTextMessages(TextMessageSet(meetings));
    model = new Model(QStringLiteral("user1"), ModelConfig(70000), engine, nullptr);
    viewContext = new ViewContext(nullptr, model, nullptr, nullptr, &m_host, nullptr);
    m_host.resize(kViewSize);
    m_host.show();
  }
  // The body runs before the members are destroyed, so the view context goes while the host widget
  // and the temporary folder still exist.
  ~MeetingsProfile() { delete viewContext; }

  QWidget* host() { return &m_host; }
  Model* model = nullptr;
  ViewContext* viewContext = nullptr;

 private:
  QTemporaryDir m_dir;
  QWidget m_host;
};

// Held by a pointer, not as a static object, so that main() can destroy it while the application
// still exists.
std::unique_ptr<MeetingsProfile> g_profile;

// Fills the profile on the first call and returns the same one afterwards, so all benchmarks share
// its data and host.
MeetingsProfile& profile() {
  if (!g_profile) g_profile = std::make_unique<MeetingsProfile>();
  return *g_profile;
}

// Stands in for the event loop, which never runs here: delivers posted events such as layout
// requests. Handling them can post more, hence several rounds. Timers do not fire from this.
void settle() {
  for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents();
}

void IdQueryAlone(benchmark::State& state) {
  // Fetched ahead of the loop, so that filling the profile is not timed as part of the query.
  TextMessageEngine* engine = profile().model->engine()->textMessageEngine();
  for (auto _ : state) {
    const QList<qint64> ids = engine->meetingTextMessageIdsByUserIdSortedByMeetingDateTime(kMyUserId);
    benchmark::DoNotOptimize(ids.constData());
  }
}

void OpenMeetingsView(benchmark::State& state) {
  QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    auto* view = new meetings_view_impl::MeetingsViewImpl(profile().viewContext, profile().host());
    view->setGeometry(QRect(QPoint(0, 0), kViewSize));
    view->show();
    // Layout work posted by show() has to be done before the paint, or it would be missing from
    // the picture and from the time.
    settle();
    view->render(&image);
    // Deleting the view is not part of opening it. The events this leaves behind are also handled
    // off the clock, and the host starts the next iteration without the old child.
    state.PauseTiming();
    delete view;
    settle();
    state.ResumeTiming();
  }
}

// One paint per day of the year, as the period moves.
void PlainPaintsOfAYear(benchmark::State& state) {
  // Destroyed on return, before its parent, so it takes itself out of the host's children.
  // render() paints it although it was never shown.
  QWidget plain(profile().host());
  plain.setGeometry(QRect(QPoint(0, 0), kViewSize));
  QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (int day = 0; day < 365; ++day) plain.render(&image);
  }
}

void ScrollThroughTheYear(benchmark::State& state) {
  auto* view = new meetings_view_impl::MeetingsViewImpl(profile().viewContext, profile().host());
  view->setGeometry(QRect(QPoint(0, 0), kViewSize));
  view->show();
  settle();
  meetings_view_impl::MeetingsViewModel* model = view->model();
  // Read once before the loop, so every step keeps the length of period the view opened with.
  const qint64 days = model->daysCount();
  QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (int day = 0; day < 365; ++day) {
      // Both ends belong to the period, hence the - 1: with 7 days, step 0 covers 5 to 11 January
      // and step 1 covers 6 to 12 January. The last steps reach beyond the final day that has
      // meetings.
      model->setPeriod(kFirstDay.addDays(day), kFirstDay.addDays(day + days - 1));
      settle();
      view->render(&image);
    }
  }
  delete view;
  settle();
}

BENCHMARK(IdQueryAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenMeetingsView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainPaintsOfAYear)->Unit(benchmark::kMillisecond)->UseRealTime();
// One iteration is the whole year, 365 paints, just as in PlainPaintsOfAYear. The two counts must
// stay equal for the ratio to hold.
BENCHMARK(ScrollThroughTheYear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Keeps debug and critical messages of all categories from being written during the
  // measurements; warnings still appear.
  QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.critical=false"));
  benchmark::Initialize(&argc, argv);
  // A mistyped option ends the program here, before the profile is filled.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double query = reporter.time("IdQueryAlone/real_time");
  const double open = reporter.time("OpenMeetingsView/real_time");
  const double plain = reporter.time("PlainPaintsOfAYear/real_time");
  const double scroll = reporter.time("ScrollThroughTheYear/real_time");
  // Each ratio is printed only if both of its benchmarks gave a time, so a filtered run prints
  // what it can.
  if (query > 0 && open > 0) {
    std::printf("\nOpening the meetings view with %d meetings, as a ratio to the id query alone: %8.2f x\n",
                kMeetingCount, open / query);
  }
  if (plain > 0 && scroll > 0) {
    std::printf("Moving the period day by day through a year, as a ratio to as many plain paints: %8.2f x\n",
                scroll / plain);
  }
  // The profile holds a widget, which must not outlive the QApplication. Left to the global's own
  // destructor, it would go only after main() had returned and the application was gone.
  g_profile.reset();
  benchmark::Shutdown();
  return 0;
}
