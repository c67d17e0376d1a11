// The in-room user pane of a public room with 2,000 members (a camera, a quarter online, the rest
// offline) over a real engine and model: the first paint of a new pane and the paint of each page
// scrolled down, as ratios to a plain scroll area whose widget paints 2,000 fixed-size tiles.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "RatioReporter.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "look/DpiInfo.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model/UserPool.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserIntercomSummary.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "view_util/ViewContext.h"
#include "views/in_room_user_pane/InRoomUserPane.h"
#include "views/in_room_user_pane/impl/InRoomUserPaneImpl.h"

namespace {

constexpr int kMemberCount = 2000;
constexpr qint64 kRoomId = 1;
const QSize kPaneSize(320, 640);

// A profile's engine and model on a database file of its own, without a network: the room and its
// members, a quarter of them online and the first streaming the camera to the room.
class CrowdProfile {
 public:
  CrowdProfile() {
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("bench/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    QList<UserToRoomRelation> memberships;
    for (int i = 1; i <= kMemberCount; ++i) {
      engine->userEngine()->createUser(User(i, QStringLiteral("user%1").arg(i), QString(), UserStatus::Active, false,
                                            UserProperties(), 1000, 1000));
      memberships.append(UserToRoomRelation(i, kRoomId, UserToRoomRelationProperties()));
    }
    engine->roomEngine()->createRoom(
        Room(kRoomId, RoomType::Public, QStringLiteral("Crowd"), RoomProperties(), 1000, 1000),
        UserToRoomRelationSet(memberships));
    auto* model = new Model(QStringLiteral("user1"), ModelConfig(70000), engine, nullptr);
    for (int i = 1; i <= kMemberCount; ++i) {
      if (CUser* user = model->userPool()->getOrCreateCUser(i))
        user->setPresenceStatus(i % 4 == 0 ? PresenceStatus::Available : PresenceStatus::Offline);
    }
    if (CUser* first = model->userPool()->getOrCreateCUser(1))
      first->setUserIntercomSummary(UserIntercomSummary(1, {}, {}, {}, {kRoomId}));
    viewContext = new ViewContext(nullptr, model, nullptr, nullptr, &m_host, nullptr);
    m_host.resize(kPaneSize);
    m_host.show();
  }
  ~CrowdProfile() { delete viewContext; }

  QWidget* host() { return &m_host; }
  ViewContext* viewContext = nullptr;

 private:
  QTemporaryDir m_dir;
  QWidget m_host;
};

std::unique_ptr<CrowdProfile> g_profile;

CrowdProfile& profile() {
  if (!g_profile) g_profile = std::make_unique<CrowdProfile>();
  return *g_profile;
}

// The baseline: the same number of fixed-size tiles, each a filled square with its user's name,
// painted for the exposed part only.
class PlainTileGrid : public QWidget {
 public:
  explicit PlainTileGrid(int side) : m_side(side) {
    const int columns = std::max(1, kPaneSize.width() / side);
    resize(columns * side, ((kMemberCount + columns - 1) / columns) * side);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const int columns = std::max(1, width() / m_side);
    const QRect exposed = event->rect();
    const int firstRow = exposed.top() / m_side;
    const int lastRow = exposed.bottom() / m_side;
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int index = row * columns + column;
        if (index >= kMemberCount) return;
        const QRect tile(column * m_side + 1, row * m_side + 1, m_side - 2, m_side - 2);
        painter.fillRect(tile, QColor::fromHsv((index * 37) % 360, 120, 200));
        painter.drawText(tile, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("user%1").arg(index + 1));
      }
    }
  }

 private:
  int m_side;
};

QScrollArea* makePlainGrid(QWidget* host) {
  auto* area = new QScrollArea(host);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(new PlainTileGrid(DpiInfo(host).dipToLogicalX(48)));
  area->setGeometry(QRect(QPoint(0, 0), kPaneSize));
  area->show();
  return area;
}

QWidget* makePane(QWidget* host) {
  QWidget* pane = InRoomUserPane::createImpl(kRoomId, profile().viewContext, host);
  pane->setGeometry(QRect(QPoint(0, 0), kPaneSize));
  pane->show();
  return pane;
}

QScrollArea* scrollAreaOf(QWidget* widget) {
  if (auto* area = qobject_cast<QScrollArea*>(widget)) return area;
  return static_cast<in_room_user_pane_impl::InRoomUserPaneImpl*>(widget)->scrollArea();
}

// Builds, lays out and paints a new view into an image of the pane's size.
template <typename Make>
void firstPaint(benchmark::State& state, Make make) {
  QWidget* host = profile().host();
  QImage canvas(kPaneSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QWidget* view = make(host);
    QCoreApplication::sendPostedEvents();
    view->render(&canvas);
    state.PauseTiming();
    delete view;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

// Scrolls down one page at a time and paints; at the bottom it starts again from the top.
template <typename Make>
void pageScrolled(benchmark::State& state, Make make) {
  QWidget* host = profile().host();
  QWidget* view = make(host);
  QCoreApplication::sendPostedEvents();
  QScrollBar* bar = scrollAreaOf(view)->verticalScrollBar();
  QImage canvas(kPaneSize, QImage::Format_ARGB32_Premultiplied);
  int pages = 0;
  for (auto _ : state) {
    const int next = bar->value() + bar->pageStep();
    bar->setValue(next > bar->maximum() ? 0 : next);
    QCoreApplication::sendPostedEvents();
    view->render(&canvas);
    ++pages;
  }
  state.counters["pages"] = pages;
  delete view;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PlainGridFirstPaint(benchmark::State& state) { firstPaint(state, makePlainGrid); }
void PaneFirstPaint(benchmark::State& state) { firstPaint(state, makePane); }
void PlainGridPageScrolled(benchmark::State& state) { pageScrolled(state, makePlainGrid); }
void PanePageScrolled(benchmark::State& state) { pageScrolled(state, makePane); }

BENCHMARK(PlainGridFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PaneFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainGridPageScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PanePageScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The profile has no network: the talking indicators of the tiles cannot connect to it.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect=false"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nIn-room user pane of %d members, as a ratio to a plain grid of fixed-size tiles:\n", kMemberCount);
  for (const char* what : {"FirstPaint", "PageScrolled"}) {
    const double plain = reporter.time(std::string("PlainGrid") + what + "/real_time");
    const double pane = reporter.time(std::string("Pane") + what + "/real_time");
    if (plain > 0 && pane > 0) std::printf("  %s: %6.2f x\n", what, pane / plain);
  }
  g_profile.reset();
  benchmark::Shutdown();
  return 0;
}
