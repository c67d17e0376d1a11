// The server's chart of users, rooms and memberships as it arrives compressed, 100,000
// memberships (1,000 rooms of 100 members, 10,000 colleagues) against the small case of 1,000 in
// the same run:
// - Inflate: the envelope read into its message as the connection reads every frame, on the
//   connection's own thread (TcpConnection::onDataFrame): qUncompress of the arguments, the
//   argument list and the chart. Against a memcpy of the inflated bytes. Its counters: the
//   compressed and the inflated size, the heap the message holds once read, and the peak of
//   resident memory the reading took. Per membership, at 10,000 and 100,000 memberships against
//   1,000 (InflatePerMembership);
// - TakeIn: the chart handed to the users-and-rooms pass on the window's thread, every user and
//   room already stored so that only the memberships differ: the local chart, the difference, the
//   message let go, and the memberships stored a share a turn until the pass ends. Against storing
//   the same memberships alone, a share a turn (StoreAlone);
// - AskAgain: once they are stored, what every later cycle starts with on the window's thread: my
//   chart, built from the local data, and its checksum, which the request names.
// The coalesced timers run on a clock that the bench moves a master tick at a time, so that a turn
// is a tick's work. Each case's time is the processor time of its thread; the counter
// longest_turn_ms is the longest turn of the window's thread. Printed at the end: the ratios.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "ManualTicks.h"
#include "RatioReporter.h"
#include "controller/ControllerNeeds.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "core/time/UtcClock.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/UsersToRoomsChartBuilder.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserSessionSettings.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "support/HeapUsage.h"
#include "tests/controller/TestControllerNeeds.h"

namespace {

using namespace bench_support;

constexpr qint64 kMyUserId = 1;
constexpr qint64 kFirstColleagueId = 100;
constexpr qint64 kFirstRoomId = 1'000'000;
constexpr int kMembersPerRoom = 100;
// Each colleague is a member of this many rooms.
constexpr int kRoomsPerColleague = 10;
constexpr qint64 kModified = 1000;

int roomsOf(int memberships) { return memberships / kMembersPerRoom; }
int colleaguesOf(int memberships) { return memberships / kRoomsPerColleague; }

// Room r holds me and 99 colleagues, taken in turn from all of them.
QList<UserToRoomRelation> memberships(int count) {
  QList<UserToRoomRelation> list;
  list.reserve(count);
  const int colleagues = colleaguesOf(count);
  for (int r = 0; r < roomsOf(count); ++r) {
    list.append(UserToRoomRelation(kMyUserId, kFirstRoomId + r, UserToRoomRelationProperties()));
    for (int k = 0; k < kMembersPerRoom - 1; ++k)
      list.append(UserToRoomRelation(kFirstColleagueId + (r * (kMembersPerRoom - 1) + k) % colleagues,
                                     kFirstRoomId + r, UserToRoomRelationProperties()));
  }
  return list;
}

UsersToRoomsChart serverChart(int count) {
  EntityIdToLastModifiedMap users{{kMyUserId, kModified}};
  for (int i = 0; i < colleaguesOf(count); ++i) users.insert(kFirstColleagueId + i, kModified);
  EntityIdToLastModifiedMap rooms;
  for (int r = 0; r < roomsOf(count); ++r) rooms.insert(kFirstRoomId + r, kModified);
  return UsersToRoomsChart(kMyUserId, users, rooms, UserToRoomRelationSet(memberships(count)));
}

// As the server sends it: compressed, the type being worth it.
const QByteArray& envelope(int count) {
  static std::map<int, QByteArray> made;
  QByteArray& bytes = made[count];
  if (bytes.isEmpty()) bytes = UsersToRoomsChartResponse(7, serverChart(count)).toByteArray(true);
  return bytes;
}

const QByteArray& plainEnvelope(int count) {
  static std::map<int, QByteArray> made;
  QByteArray& bytes = made[count];
  if (bytes.isEmpty()) bytes = UsersToRoomsChartResponse(7, serverChart(count)).toByteArray(false);
  return bytes;
}

void Inflate(benchmark::State& state) {
  const int count = int(state.range(0));
  const QByteArray& bytes = envelope(count);
  qint64 heldBytes = 0;
  qint64 peakBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetPeakResident();
    const qint64 residentBefore = peakResidentBytes();
    const qint64 heapBefore = heapBytesInUse();
    state.ResumeTiming();
    std::unique_ptr<NetworkMessage> message(NetworkMessage::createFromByteArray(bytes));
    state.PauseTiming();
    heldBytes = heapBytesInUse() - heapBefore;
    peakBytes = peakResidentBytes() - residentBefore;
    if (!message) state.SkipWithError("the envelope does not read");
    message.reset();
    state.ResumeTiming();
  }
  state.counters["compressed_kB"] = double(bytes.size()) / 1024.0;
  state.counters["inflated_kB"] = double(plainEnvelope(count).size()) / 1024.0;
  state.counters["held_MB"] = double(heldBytes) / 1e6;
  state.counters["peak_MB"] = double(peakBytes) / 1e6;
}

void CopyInflated(benchmark::State& state) {
  const QByteArray& bytes = plainEnvelope(int(state.range(0)));
  QByteArray copy(bytes.size(), Qt::Uninitialized);
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.constData(), size_t(bytes.size()));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}

// Linear reading costs the same per membership at every size. The sizes are read in turns, a
// round at a time, and the least processor time of each counts: other work on the machine slows
// whole stretches of a run, and takes the memory bus and the caches from the large case more than
// from the small one.
constexpr int kLinearitySizes[] = {1'000, 10'000, 100'000};
std::map<int, double> g_leastMicrosPerMembership;

qint64 processCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void InflatePerMembership(benchmark::State& state) {
  constexpr int kRounds = 12;
  for (const int count : kLinearitySizes) envelope(count);
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (const int count : kLinearitySizes) {
        const qint64 start = processCpuNanoseconds();
        std::unique_ptr<NetworkMessage> message(NetworkMessage::createFromByteArray(envelope(count)));
        const double micros = double(processCpuNanoseconds() - start) / 1e3 / count;
        if (!message) state.SkipWithError("the envelope does not read");
        message.reset();
        auto [kept, isNew] = g_leastMicrosPerMembership.try_emplace(count, micros);
        if (!isNew) kept->second = std::min(kept->second, micros);
      }
    }
  }
  for (const int count : kLinearitySizes)
    state.counters["us_per_membership_" + std::to_string(count)] = g_leastMicrosPerMembership[count];
}

// The pass as the network hands it the answer to its request.
class ChartIntake : public controller_impl::UsersAndRoomsSyncRoutine {
 public:
  using UsersAndRoomsSyncRoutine::UsersAndRoomsSyncRoutine;
  using UsersAndRoomsSyncRoutine::processResponse;
};

// A profile that holds every user and room of the chart and, of its memberships, only mine.
class ChartProfile {
 public:
  explicit ChartProfile(int count) {
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("p/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    const auto user = [](qint64 id) {
      return User(id, QStringLiteral("user%1").arg(id), QString(), UserStatus::Active, false, UserProperties(),
                  kModified, kModified);
    };
    engine->userEngine()->createUser(user(kMyUserId));
    for (int i = 0; i < colleaguesOf(count); ++i) engine->userEngine()->createUser(user(kFirstColleagueId + i));
    for (int r = 0; r < roomsOf(count); ++r)
      engine->roomEngine()->createRoom(Room(kFirstRoomId + r, RoomType::Public, QStringLiteral("Room %1").arg(r),
                                            RoomProperties(), kModified, kModified),
                                       UserToRoomRelationSet(QList<UserToRoomRelation>{UserToRoomRelation(
                                           kMyUserId, kFirstRoomId + r, UserToRoomRelationProperties())}));
    m_model = std::make_unique<Model>(QStringLiteral("user1"), ModelConfig(70000), engine, nullptr);
    m_needs = std::make_unique<TestControllerNeeds>(m_model.get(), nullptr);
    QCoreApplication::sendPostedEvents();
  }

  Engine* engine() const { return m_model->engine(); }
  ControllerNeeds* needs() const { return m_needs.get(); }

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<Model> m_model;
  std::unique_ptr<TestControllerNeeds> m_needs;
};

void TakeIn(benchmark::State& state) {
  const int count = int(state.range(0));
  for (auto _ : state) {
    ChartProfile profile(count);
    ChartIntake routine(profile.needs(), nullptr);
    bool finished = false;
    QObject::connect(&routine, &controller_impl::AbstractSyncRoutine::finished, [&] { finished = true; });
    std::unique_ptr<NetworkMessage> message(NetworkMessage::createFromByteArray(envelope(count)));
    Turns turns;
    // The turn that handles the message also lets it go, as the connection's queue does.
    turns.step([&] {
      routine.processResponse(static_cast<const UsersToRoomsChartResponse&>(*message));
      message.reset();
    });
    turns.tickUntil([&] { return finished; });
    if (profile.engine()->userToRoomRelationEngine()->allUserToRoomRelations().size() != count)
      state.SkipWithError("not every membership was stored");
    report(state, "TakeIn", turns);
  }
}

// The next cycle's start once they are stored: my chart and its checksum, which the request names.
void AskAgain(benchmark::State& state) {
  const int count = int(state.range(0));
  ChartProfile profile(count);
  QList<UserToRoomRelation> all = memberships(count);
  all.removeIf([](const UserToRoomRelation& relation) { return relation.userId() == kMyUserId; });
  profile.engine()->userToRoomRelationEngine()->createUserToRoomRelations(all);
  for (auto _ : state) {
    Turns turns;
    turns.step([&] {
      benchmark::DoNotOptimize(UsersToRoomsChartBuilder(kMyUserId, profile.engine()).buildSlaveChart().checksum());
    });
    report(state, "AskAgain", turns);
  }
}

void StoreAlone(benchmark::State& state) {
  const int count = int(state.range(0));
  QList<UserToRoomRelation> all = memberships(count);
  all.removeIf([](const UserToRoomRelation& relation) { return relation.userId() == kMyUserId; });
  constexpr qsizetype kShare = controller_impl::UsersAndRoomsSyncRoutine::MembershipsStoredPerTurn;
  for (auto _ : state) {
    ChartProfile profile(count);
    UserToRoomRelationEngine* relations = profile.engine()->userToRoomRelationEngine();
    Turns turns;
    for (qsizetype done = 0; done < all.size(); done += kShare) {
      turns.step([&] { relations->createUserToRoomRelations(all.mid(done, kShare)); });
      turns.step(tick);
    }
    report(state, "StoreAlone", turns);
  }
}

BENCHMARK(CopyInflated)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Inflate)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(InflatePerMembership)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StoreAlone)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(TakeIn)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(AskAgain)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

double timeOf(const bench_support::RatioReporter& reporter, const std::string& name) {
  for (const char* suffix : {"", "/process_time", "/iterations:1/manual_time"}) {
    const double time = reporter.time(name + suffix);
    if (time > 0) return time;
  }
  return 0.0;
}

void printRatio(const bench_support::RatioReporter& reporter, const char* what, const std::string& one,
                const std::string& other) {
  const double a = timeOf(reporter, one);
  const double b = timeOf(reporter, other);
  if (a > 0 && b > 0) std::printf("  %-48s %10.2f ms against %8.2f ms: %7.1f x\n", what, a, b, a / b);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication application(argc, argv);
  QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect=false\ndefault.warning=false"));
  ManualUtcClock clock(UtcClock::nowMillis());
  g_clock = &clock;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nA compressed chart of 100,000 memberships against 1,000 of the same run:\n");
  printRatio(reporter, "Inflate, on the connection's thread", "Inflate/100000", "Inflate/1000");
  const double small = g_leastMicrosPerMembership[1'000];
  for (const char* count : {"10,000", "100,000"}) {
    const double large = g_leastMicrosPerMembership[QString::fromLatin1(count).remove(',').toInt()];
    const std::string what = std::string("Inflate per membership, ") + count + " against 1,000";
    if (small > 0 && large > 0)
      std::printf("  %-48s %10.2f us against %8.2f us: %7.2f x\n", what.c_str(), large, small, large / small);
  }
  printRatio(reporter, "Inflate against a memcpy of the inflated bytes", "Inflate/100000", "CopyInflated/100000");
  printRatio(reporter, "TakeIn, on the window's thread", "TakeIn/100000", "TakeIn/1000");
  printRatio(reporter, "TakeIn against storing the memberships alone", "TakeIn/100000", "StoreAlone/100000");
  printRatio(reporter, "AskAgain, on the window's thread", "AskAgain/100000", "AskAgain/1000");
  std::printf("  longest turn of the window's thread: %.1f ms taking in 100,000 (%.1f ms for 1,000), %.1f ms "
              "storing them alone, %.1f ms asking again\n",
              longestMillis("TakeIn/100000"), longestMillis("TakeIn/1000"), longestMillis("StoreAlone/100000"),
              longestMillis("AskAgain/100000"));
  return 0;
}
