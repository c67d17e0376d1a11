// A task board column of 10,000 issues sorted by creator: the chart query and the sort through
// the notes' comparator (which reads both messages and both authors from the engine for every
// comparison), as a ratio to the same chart query plus a std::sort of the ids by a key computed
// once per id beforehand.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "RatioReporter.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "model_types/Room.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "views/task_board_view/impl/column_rack/StickyNotePile.h"

namespace {

// Both benchmarks draw on one lazily built profile: board() fills a database in a temporary folder
// with users, a room and issues, then puts a storage cache and an engine over it. Each timed round
// asks that engine for the chart through chartIds() and sorts the fresh id list, so the two differ
// only in how a pair of ids is compared. The application object in main has to exist before the
// first round, because the setup spins the event loop. main then looks up both times by benchmark
// name and prints their quotient.
constexpr int kIssueCount = 10000;
constexpr int kUserCount = 300;
constexpr qint64 kRoomId = 1;

struct Board {
  QTemporaryDir dir;
  std::unique_ptr<engine_impl::EngineImpl> engine;
};

Board& board() {
  // The function-local static runs the setup once, on the first call from a benchmark body. The
  // instance is never deleted, so the returned reference and the engine pointers taken from it
  // hold until the process ends.
  static Board* instance = [] {
    auto* made = new Board();
    auto* database = new StorageImpl(made->dir.filePath(QStringLiteral("profile/") + StorageImpl::databaseFileName()),
                                     nullptr);
    for (qint64 userId = 1; userId <= kUserCount; ++userId) {
      UserProperties properties;
      // The product wraps modulo 2^32, so user 2 gets 5308871522 - 4294967296 = 1013904226. The
      // factor is odd, hence no two ids collide, and the names do not run in id order. The prefix
      // mixes cases: user 3 starts with B, users 1 and 2 with a.
      const quint32 scrambled = quint32(userId) * 2654435761u;
      properties.setNickname(QStringLiteral("%1user %2").arg(userId % 3 ? QStringLiteral("a") : QStringLiteral("B"))
                                 .arg(scrambled, 0, 36));
      database->userDao()->insertOrReplaceUser(
          User(userId, QStringLiteral("u%1").arg(userId), QString(), UserStatus::Active, false, properties, 0, 0));
    }
    database->roomDao()->insertOrReplaceRoom(Room(kRoomId, RoomType::Public, QStringLiteral("Room"), RoomProperties(), 1, 1));
    // Creators come from 1 + (id * 7919) % 300: issue 1 belongs to user 120, issue 2 to user 239.
    // As 7919 and 300 share no factor, 300 consecutive ids reach each user once, which gives every
    // user 33 or 34 issues. Users and the room are inserted first, so an issue refers only to rows
    // already written.
    for (qint64 id = 1; id <= kIssueCount; ++id) {
      TextMessageProperties properties;
      properties.setIssueStatus(IssueStatus::ToDo);
      database->textMessageDao()->insertTextMessage(TextMessage(id, 1 + (id * 7919) % kUserCount, kRoomId, 0,
                                                                TextMessageType::Issue, TextMarkupType::TextPlain,
                                                                QStringLiteral("Issue %1").arg(id), properties,
                                                                1'760'000'000'000LL + id, 1'760'000'000'000LL + id));
    }
    while (database->database()->isInTransaction()) QCoreApplication::processEvents();
    // Built only after the inserts and after the wait for the open transaction, so the cache and
    // the engine start on the complete data.
    made->engine = std::make_unique<engine_impl::EngineImpl>(StorageCache::createImpl(database, nullptr), nullptr);
    return made;
  }();
  return *instance;
}

QList<long long> chartIds(Engine* engine) {
  const IssueChart chart = engine->textMessageEngine()->issueChart(IssueFilter());
  const FlatSet<qint64> ids = chart.textMessageIdsByIssueStatus(IssueStatus::ToDo);
  return QList<long long>(ids.begin(), ids.end());
}

void ChartPlusPrecomputedKeySort(benchmark::State& state) {
  Engine* engine = board().engine.get();
  // Filled ahead of the timed loop, so the message and user lookups stay out of the baseline; what
  // remains per comparison is two hash lookups and one string compare.
  QHash<long long, QString> keys;
  for (long long id : chartIds(engine)) {
    const TextMessage message = engine->textMessageEngine()->findTextMessageByTextMessageId(id);
    keys.insert(id, engine->userEngine()->findUserByUserId(message.userId()).displayName());
  }
  for (auto _ : state) {
    QList<long long> ids = chartIds(engine);
    std::sort(ids.begin(), ids.end(), [&](long long a, long long b) {
      // Equal names give false both ways round, as std::sort requires of a strict ordering. Issues
      // of one creator therefore tie, and their order among themselves is unspecified.
      return QString::compare(keys.value(a), keys.value(b), Qt::CaseInsensitive) < 0;
    });
    benchmark::DoNotOptimize(ids.constData());
  }
  state.SetItemsProcessed(state.iterations() * kIssueCount);
}

void BoardColumnRefreshByCreator(benchmark::State& state) {
  Engine* engine = board().engine.get();
  const task_board_view_impl::StickyNoteItemSortComparator comparator(
      engine, task_board_view_impl::IssueSortCriterion::ByCreator, Qt::AscendingOrder);
  for (auto _ : state) {
    QList<long long> ids = chartIds(engine);
    // std::sort passes its predicate around by value; the lambda holds just a reference, so the
    // comparator itself is not copied.
    std::sort(ids.begin(), ids.end(), [&](long long a, long long b) { return comparator(a, b); });
    benchmark::DoNotOptimize(ids.constData());
  }
  state.SetItemsProcessed(state.iterations() * kIssueCount);
}

// UseRealTime appends /real_time to the reported name, and main looks the results up under exactly
// that name.
BENCHMARK(ChartPlusPrecomputedKeySort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardColumnRefreshByCreator)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double baseline = reporter.time("ChartPlusPrecomputedKeySort/real_time");
  // This local hides the function board() for the rest of main. Both times are reported in
  // milliseconds, so the unit cancels out: 30 against 10 would print 3.00 x.
  const double board = reporter.time("BoardColumnRefreshByCreator/real_time");
  if (baseline > 0 && board > 0) {
    std::printf("\n%d issues of one column sorted by creator, as a ratio to the chart plus a sort by a precomputed key: "
                "%6.2f x\n",
                kIssueCount, board / baseline);
  }
  benchmark::Shutdown();
  return 0;
}
