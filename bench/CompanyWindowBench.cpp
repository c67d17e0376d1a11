// The real main window, offscreen in a throw-away home, over the profile of a company: my user,
// that many colleagues, all of them in General (whose item at the top of the room list makes a
// runtime user of every member), and rooms of mine with two colleagues each; a small room open.
// Every receiver a window has listens as it does for a user, against a company of a hundredth of
// the size in the same run:
// - PresenceAnswer: the server's answer of the presence of a third of the company (15,000 of
//   46,000), every one of them a change (all were unknown after a drop);
// - ConnectionDrop: the connection dropping with every colleague's presence known, so that every
//   runtime user goes unknown (46,000);
// - NewRoom: a new room of mine with a third of the company, as the synchronisation's fetcher of
//   rooms stores the server's answer, a share of memberships a turn on the window's clock, until
//   its last member's runtime user is made; its counters also tell the checkpoints of SQLite's
//   write-ahead log that ran on the window's thread and on others.
// Each case's time is the processor time of the window's thread over the change and the turns
// after it; the counter longest_turn_ms is the longest of those turns. Printed at the end: the
// ratios of the company to the small one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "CheckpointsOfACase.h"
#include "EventLoopTurns.h"
#include "RatioReporter.h"
#include "ThrowAwayHome.h"
#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/client_start/ClientStart.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "config/Profile.h"
#include "controller/impl/RoomFetcher.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/TextMessageDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "support/LongestTurn.h"
#include "tests/controller/TestControllerNeeds.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"

namespace {

using bench_support::CheckpointsOfACase;
using bench_support::settle;

constexpr qint64 kMyUserId = 1;
constexpr qint64 kFirstColleagueId = 100;
constexpr qint64 kGeneralId = 1;
constexpr qint64 kFirstRoomOfMineId = 1000;
constexpr int kRoomsOfMine = 100;
constexpr qint64 kNewRoomId = 900'000;
// The turns after a change, long enough for the coalesced timers' ticks to do what it left them.
constexpr int kSettleMillis = 4 * 50;

std::unique_ptr<Config> g_config;
MainWindow* g_window = nullptr;
int g_companySize = 0;

void insertUser(StorageImpl& storage, qint64 userId) {
  SQLiteStatementWrapper insert(
      QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, IS_ADMIN, "
                     "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, '', 1, 0, 0, 0)"),
      storage.database());
  insert.bind(static_cast<long long>(userId));
  insert.bind(QStringLiteral("user%1").arg(userId));
  insert.exec();
}

void insertRoom(StorageImpl& storage, qint64 roomId, const QString& name) {
  SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, CREATED_UTC_MILLIS, "
                                               "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, ?, 0, 0)"),
                                storage.database());
  insert.bind(static_cast<long long>(roomId));
  insert.bind(name);
  insert.exec();
}

qint64 colleague(int index, int colleagues) { return kFirstColleagueId + index % colleagues; }

// The profile's database as an earlier run leaves it, with a company of that many colleagues; the
// profile does not log in by itself.
void prepareProfile(int colleagues) {
  for (Profile* existing : g_config->profiles()) g_config->deleteProfile(existing->profileName());
  settle();
  Profile* profile = g_config->getOrCreateProfile(QStringLiteral("Company of %1").arg(colleagues));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(QStringLiteral("user1"));
  login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
  login.setQueldaServerPort(47000);
  login.setAutoLoginEnabled(false);
  login.saveTo(profile);
  MainWidgetUiConfig ui = MainWidgetUiConfig::getFrom(profile);
  ui.setCurrentRoomId(kFirstRoomOfMineId);
  ui.saveTo(profile);
  settle();
  QString path;
  {
    main_widget_impl::DatabaseFileLocker locker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr);
    path = locker.obtainDataBaseFilePathName();
  }
  StorageImpl storage(path, nullptr);
  storage.database()->exec(QStringLiteral("BEGIN"));
  insertUser(storage, kMyUserId);
  for (int i = 0; i < colleagues; ++i) insertUser(storage, kFirstColleagueId + i);
  insertRoom(storage, kGeneralId, QStringLiteral("General"));
  for (int i = 0; i < kRoomsOfMine; ++i) insertRoom(storage, kFirstRoomOfMineId + i, QStringLiteral("Room %1").arg(i));
  storage.database()->exec(QStringLiteral("COMMIT"));
  QList<UserToRoomRelation> memberships{UserToRoomRelation(kMyUserId, kGeneralId, UserToRoomRelationProperties())};
  for (int i = 0; i < colleagues; ++i)
    memberships.append(UserToRoomRelation(kFirstColleagueId + i, kGeneralId, UserToRoomRelationProperties()));
  for (int i = 0; i < kRoomsOfMine; ++i) {
    const qint64 roomId = kFirstRoomOfMineId + i;
    memberships.append(UserToRoomRelation(kMyUserId, roomId, UserToRoomRelationProperties()));
    for (int k = 0; k < 2; ++k)
      memberships.append(UserToRoomRelation(colleague(2 * i + k, colleagues), roomId, UserToRoomRelationProperties()));
  }
  storage.userToRoomRelationDao()->insertOrReplaceUserToRoomRelations(memberships);
  TextMessageDao* messages = storage.textMessageDao();
  for (int i = 0; i < kRoomsOfMine; ++i) {
    const qint64 roomId = kFirstRoomOfMineId + i;
    messages->insertTextMessage(TextMessage(roomId * 10, colleague(2 * i, colleagues), roomId, 0,
                                            TextMessageType::Regular, TextMarkupType::TextPlain,
                                            QStringLiteral("Hello %1").arg(i), TextMessageProperties(),
                                            1'760'000'000'000 + i * 60'000, 1'760'000'000'000 + i * 60'000));
  }
  // The newest: General is at the top of the list.
  messages->insertTextMessage(TextMessage(10, colleague(0, colleagues), kGeneralId, 0, TextMessageType::Regular,
                                          TextMarkupType::TextPlain, QStringLiteral("Welcome"), TextMessageProperties(),
                                          1'770'000'000'000, 1'770'000'000'000));
  while (storage.database()->isInTransaction()) QCoreApplication::processEvents();
}

ViewContext* viewContext() {
  const QList<MainWidget*> mainWidgets = g_window->centralTabWidget()->mainWidgets();
  return mainWidgets.isEmpty() ? nullptr : mainWidgets.first()->viewContext();
}

Model* model() { return viewContext()->model(); }

// The window over a company of that many colleagues, each with a runtime user (General's item
// makes them), made anew when the size changes.
void useCompany(int colleagues) {
  if (g_companySize == colleagues) return;
  delete g_window;
  g_window = nullptr;
  settle();
  prepareProfile(colleagues);
  g_window = new MainWindow;
  g_window->resize(1000, 700);
  while (!g_window->isVisible() || !g_window->windowHandle() || !g_window->windowHandle()->isExposed())
    QCoreApplication::processEvents();
  const qint64 lastColleague = kFirstColleagueId + colleagues - 1;
  bench_support::runUntil([&] { return viewContext() && model()->userPool()->findCUser(lastColleague); }, 120'000);
  settle();
  if (!model()->userPool()->findCUser(lastColleague)) std::fprintf(stderr, "General made no runtime users\n");
  g_companySize = colleagues;
}

// The change in a turn of its own, then the turns after it; the case's time is their processor
// time on the window's thread, its counter the longest of them.
struct TurnsOfAChange {
  test_support::LongestTurn turns;
  qint64 totalMicros = 0;

  void run(const std::function<void()>& change, const std::function<bool()>& isDone = {}) {
    const qint64 start = test_support::threadMicros();
    turns.step(change);
    if (isDone) turns.turnUntil(isDone, 120'000);
    const QDeadlineTimer settled(kSettleMillis);
    turns.turnUntil([&] { return settled.hasExpired(); }, kSettleMillis + 1000);
    totalMicros = test_support::threadMicros() - start;
  }
};

std::map<std::string, double> g_longestMillis;

void report(benchmark::State& state, const std::string& name, const TurnsOfAChange& change) {
  double& longest = g_longestMillis[name];
  longest = std::max(longest, double(change.turns.longestMicros()) / 1000.0);
  state.counters["longest_turn_ms"] = longest;
  state.SetIterationTime(double(change.totalMicros) / 1e6);
}

// Statuses for the first `count` colleagues: one in three available, the others offline.
QMap<qint64, PresenceStatus> answerFor(int count) {
  QMap<qint64, PresenceStatus> statuses;
  for (int i = 0; i < count; ++i)
    statuses.insert(kFirstColleagueId + i, i % 3 == 0 ? PresenceStatus::Available : PresenceStatus::Offline);
  return statuses;
}

void PresenceAnswer(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  useCompany(colleagues);
  UserPool* pool = model()->userPool();
  const QMap<qint64, PresenceStatus> answer = answerFor(colleagues / 3);
  for (auto _ : state) {
    pool->onNetworkStateChangedToNotOnline();
    settle();
    TurnsOfAChange change;
    change.run([&] { pool->setPresenceStatuses(answer); });
    report(state, "PresenceAnswer/" + std::to_string(colleagues), change);
  }
}

void ConnectionDrop(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  useCompany(colleagues);
  UserPool* pool = model()->userPool();
  const QMap<qint64, PresenceStatus> everybody = answerFor(colleagues);
  for (auto _ : state) {
    pool->setPresenceStatuses(everybody);
    settle();
    TurnsOfAChange change;
    change.run([&] { pool->onNetworkStateChangedToNotOnline(); });
    report(state, "ConnectionDrop/" + std::to_string(colleagues), change);
  }
}

void NewRoom(benchmark::State& state) {
  const int colleagues = int(state.range(0));
  useCompany(colleagues);
  const int members = colleagues / 3;
  const qint64 lastMember = kFirstColleagueId + colleagues - 1;
  UserPool* pool = model()->userPool();
  qint64 roomId = kNewRoomId;
  for (auto _ : state) {
    ++roomId;
    // Nothing more to ask for once the answer is stored: the fetcher needs no network.
    TestControllerNeeds needs(model(), nullptr);
    QObject fetcherParent;
    auto* fetcher = new controller_impl::RoomFetcher({}, &needs, &fetcherParent);
    bool stored = false;
    QObject::connect(fetcher, &controller_impl::RoomFetcher::finished, [&] { stored = true; });
    QList<UserToRoomRelation> relations;
    // The last colleagues: General made their runtime users, the new room makes none.
    for (int i = 0; i < members; ++i)
      relations.append(UserToRoomRelation(lastMember - i, roomId, UserToRoomRelationProperties()));
    relations.append(UserToRoomRelation(kMyUserId, roomId, UserToRoomRelationProperties()));
    const RoomsByRoomIdsResponse answer(
        1, RoomSet({Room(roomId, RoomType::Public, QStringLiteral("New room"), RoomProperties(), 2'000'000'000'000, 2'000'000'000'000)}),
        UserToRoomRelationSet(relations));
    const CheckpointsOfACase checkpoints;
    TurnsOfAChange change;
    change.run([&] { fetcher->onResponse(answer); }, [&] { return stored; });
    checkpoints.report(state);
    if (!pool->findCUser(lastMember)) state.SkipWithError("the new room's members have no runtime users");
    report(state, "NewRoom/" + std::to_string(colleagues), change);
  }
}

constexpr int kSmallCompany = 460;
constexpr int kCompany = 46'000;

double timeOf(const bench_support::RatioReporter& reporter, const std::string& name, int iterations) {
  return reporter.time(name + "/iterations:" + std::to_string(iterations) + "/manual_time");
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  client_start::wireViews();
  // Before the first connection: the database files' writes are counted by thread.
  test_support::DatabaseFileWrites::install();
  QApplication app(argc, argv);
  g_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(
                                                   std::make_shared<VirtualKeyring>()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The cases of one company together, so that its window is made once.
  for (const int size : {kSmallCompany, kCompany}) {
    benchmark::RegisterBenchmark("PresenceAnswer", PresenceAnswer)
        ->Arg(size)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
    benchmark::RegisterBenchmark("ConnectionDrop", ConnectionDrop)
        ->Arg(size)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
    benchmark::RegisterBenchmark("NewRoom", NewRoom)
        ->Arg(size)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
  }
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nThe company of %d against one of %d in the same run:\n", kCompany, kSmallCompany);
  for (const auto& [name, iterations] : {std::pair{"PresenceAnswer", 3}, {"ConnectionDrop", 3}, {"NewRoom", 1}}) {
    const std::string large = std::string(name) + "/" + std::to_string(kCompany);
    const std::string small = std::string(name) + "/" + std::to_string(kSmallCompany);
    const double largeTime = timeOf(reporter, large, iterations);
    const double smallTime = timeOf(reporter, small, iterations);
    if (largeTime <= 0 || smallTime <= 0) continue;
    std::printf("  %-15s %9.1f ms against %7.1f ms (%6.1f x); longest turn %7.1f ms against %5.1f ms\n", name,
                largeTime, smallTime, largeTime / smallTime, g_longestMillis[large], g_longestMillis[small]);
  }
  delete g_window;
  settle();
  g_config.reset();
  return 0;
}
