// Start-up of the client's window, offscreen, in a throw-away home:
// - the time from making the main window until it is shown, with one profile whose local
//   database exists (so its tab is a main widget at once), as a ratio to a bare QMainWindow shown
//   the same way in the same run;
// - the same time with a company's cache: 5,000 users, the profile's user a member of every room,
//   and 100,000 messages, as a ratio to the same cache of 1,000 messages. The cache holds no saved
//   snapshot of the storage cache, as after a start that did not end in order.
// - the resident memory of a process that started the main window and laid out the profile's
//   rooms, with 10,000 and 100,000 messages in the profile's database, as a ratio to an empty
//   profile. Each size runs in a child process of its own (this program with --rss-child N), so
//   that no size inherits the heap of another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <memory>

#include "ThrowAwayHome.h"
#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "config/Profile.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/LocalDataItemDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"

namespace {

constexpr int kRoomCount = 20;
constexpr int kUserCount = 10;
constexpr int kCompanyUserCount = 5000;
// The last messages of each room of a company's cache that the profile's user has not read.
constexpr int kUnreadPerRoom = 5;

std::unique_ptr<Config> g_config;

void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void waitUntilShown(QWidget* window) {
  while (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
    QCoreApplication::processEvents();
}

// One profile that can work: its login settings and its database folder with the given number of
// messages, as an earlier run would leave them. It has no password and does not log in by itself:
// a profile that would finds no password and opens its login form over the window. A company's
// cache has kCompanyUserCount users, each a member of one room and the profile's user (user1) of
// all; user1 has read all but the last kUnreadPerRoom messages of each room.
QString prepareProfile(int messageCount, bool company = false) {
  for (Profile* existing : g_config->profiles()) g_config->deleteProfile(existing->profileName());
  settle();
  Profile* profile = g_config->getOrCreateProfile(QStringLiteral("Bench"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(QStringLiteral("user1"));
  login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
  login.setQueldaServerPort(47000);
  login.setAutoLoginEnabled(false);
  login.saveTo(profile);
  settle();
  QString path;
  {
    main_widget_impl::DatabaseFileLocker locker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr);
    path = locker.obtainDataBaseFilePathName();
  }
  // A deleted profile's database stays where a new one of the same name finds it.
  for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
  StorageImpl storage(path, nullptr);
  storage.database()->exec(QStringLiteral("BEGIN"));
  const int userCount = company ? kCompanyUserCount : kUserCount;
  for (qint64 userId = 1; userId <= userCount; ++userId) {
    SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, "
                                                 "IS_ADMIN, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) "
                                                 "VALUES (?, ?, '', 1, 0, 0, 0)"),
                                  storage.database());
    insert.bind(static_cast<long long>(userId));
    insert.bind(QStringLiteral("user%1").arg(userId));
    insert.exec();
  }
  for (qint64 roomId = 1; roomId <= kRoomCount; ++roomId) {
    SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, CREATED_UTC_MILLIS, "
                                                 "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, 'room', 0, 0)"),
                                  storage.database());
    insert.bind(static_cast<long long>(roomId));
    insert.exec();
  }
  if (company) {
    for (qint64 userId = 1; userId <= userCount; ++userId) {
      for (qint64 roomId = 1; roomId <= kRoomCount; ++roomId) {
        if (userId != 1 && roomId != 1 + userId % kRoomCount) continue;
        storage.userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
            UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
      }
    }
  }
  storage.database()->exec(QStringLiteral("COMMIT"));
  TextMessageDao* dao = storage.textMessageDao();
  for (qint64 id = 1; id <= messageCount; ++id) {
    const qint64 userId = 1 + id % kUserCount;
    const qint64 created = 1760000000000 + id * 1000;
    TextMessageProperties properties;
    properties.mutableTextMessageReadTimestamps().insert(userId, created);
    if (company && id <= messageCount - kUnreadPerRoom * kRoomCount)
      properties.mutableTextMessageReadTimestamps().insert(1, created);
    dao->insertTextMessage(TextMessage(id, userId, 1 + id % kRoomCount, 0, TextMessageType::Regular,
                                       TextMarkupType::TextPlain,
                                       QStringLiteral("Message %1: the build of the release branch is green again; "
                                                      "the notes are in the wiki.")
                                           .arg(id),
                                       properties, created, created));
  }
  while (storage.database()->isInTransaction()) QCoreApplication::processEvents();
  return path;
}

// What the storage cache saved when the last window went: a start after one that did not end in
// order finds none.
void dropStorageCacheSnapshot(const QString& databasePath) {
  StorageImpl storage(databasePath, nullptr);
  storage.localDataItemDao()->deleteLocalDataItemsByDataType(LocalDataItemDataType::StorageCache);
  while (storage.database()->isInTransaction()) QCoreApplication::processEvents();
}

// Timed until the main window is first shown; its deletion is not.
void showMainWindowOnce(benchmark::State& state) {
  auto* window = new MainWindow;
  waitUntilShown(window);
  state.PauseTiming();
  delete window;
  settle();
  state.ResumeTiming();
}

// The first window of a company's cache of range(0) messages.
void FirstWindowWithCachedMessages(benchmark::State& state) {
  const QString path = prepareProfile(int(state.range(0)), true);
  for (auto _ : state) {
    state.PauseTiming();
    dropStorageCacheSnapshot(path);
    settle();
    state.ResumeTiming();
    showMainWindowOnce(state);
  }
  prepareProfile(0);
}

void MainWindowFirstShown(benchmark::State& state) {
  for (auto _ : state) showMainWindowOnce(state);
}

void BareMainWindowFirstShown(benchmark::State& state) {
  for (auto _ : state) {
    auto* window = new QMainWindow;
    window->show();
    waitUntilShown(window);
    state.PauseTiming();
    delete window;
    settle();
    state.ResumeTiming();
  }
}

long residentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Starts the window, waits until the rooms are laid out and reports the memory in use.
int runRssChild(int messageCount) {
  prepareProfile(messageCount);
  auto* window = new MainWindow;
  waitUntilShown(window);
  QElapsedTimer timer;
  timer.start();
  while (!window->findChild<UiSchemeWidget*>() && timer.elapsed() < 10'000) QCoreApplication::processEvents();
  settle();
  std::printf("RSS %ld\n", residentKilobytes());
  std::printf("MAIN_WIDGETS %d\n", int(window->centralTabWidget()->mainWidgets().size()));
  std::fflush(stdout);
  delete window;
  return 0;
}

// The child's resident kilobytes; -1 when it failed or did not build the profile's main widget.
long childRss(int messageCount) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--rss-child"), QString::number(messageCount)});
  if (!child.waitForFinished(600'000)) return -1;
  long rss = -1;
  bool hasMainWidget = false;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (line.startsWith("RSS ")) rss = line.mid(4).toLong();
    if (line.startsWith("MAIN_WIDGETS ")) hasMainWidget = line.mid(13).toInt() == 1;
  }
  return hasMainWidget ? rss : -1;
}

}  // namespace

BENCHMARK(MainWindowFirstShown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareMainWindowFirstShown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstWindowWithCachedMessages)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  QApplication app(argc, argv);
  g_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(
                                                   std::make_shared<VirtualKeyring>()));

  if (argc == 3 && QByteArray(argv[1]) == "--rss-child") return runRssChild(QByteArray(argv[2]).toInt());

  prepareProfile(0);
  benchmark::Initialize(&argc, argv);
  struct Collector : benchmark::ConsoleReporter {
    double window = 0;
    double bare = 0;
    double smallCache = 0;
    double largeCache = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const Run& run : runs) {
        if (run.benchmark_name() == "MainWindowFirstShown/iterations:10") window = run.GetAdjustedRealTime();
        if (run.benchmark_name() == "BareMainWindowFirstShown/iterations:10") bare = run.GetAdjustedRealTime();
        if (run.benchmark_name() == "FirstWindowWithCachedMessages/1000/iterations:5")
          smallCache = run.GetAdjustedRealTime();
        if (run.benchmark_name() == "FirstWindowWithCachedMessages/100000/iterations:5")
          largeCache = run.GetAdjustedRealTime();
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.bare > 0)
    std::printf("First shown main window: %.1f x a bare QMainWindow (%.1f ms vs %.2f ms)\n",
                reporter.window / reporter.bare, reporter.window, reporter.bare);
  if (reporter.smallCache > 0)
    std::printf("First shown main window of %d users and 100,000 messages cached: %.2f x 1,000 messages (%.1f ms vs "
                "%.1f ms)\n",
                kCompanyUserCount, reporter.largeCache / reporter.smallCache, reporter.largeCache, reporter.smallCache);

  const long empty = childRss(0);
  for (int count : {10000, 100000}) {
    const long rss = childRss(count);
    if (empty > 0 && rss > 0)
      std::printf("RSS after start with %d messages: %ld kB, %.2f x an empty profile (%ld kB)\n", count, rss,
                  double(rss) / double(empty), empty);
  }
  g_config.reset();
  return 0;
}
