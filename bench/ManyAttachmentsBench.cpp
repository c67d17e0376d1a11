// A message of many files in the real client, offscreen, in a throw-away home, against a message of
// one file in the same run:
// - Arriving: the client is logged in to the protocol peer over TLS on loopback (the peer on a
//   thread of its own, as a server is on a machine of its own) with the room open at the bottom;
//   a member posts a message and then attaches kManyFiles files to it, each announced as it is
//   stored, as the server announces the files of a colleague's upload. Done when the engine holds
//   every file and the history shows the message at the bottom. Reported: the longest time the GUI
//   thread did not come back to its event loop (a zero-timer heartbeat measures the gaps between
//   its turns) and the wall time, each the least of three arrivals.
// - Opening: the profile's database holds a room whose last message has the files, and a room of
//   as many messages each with one file; from the request to show the room until its history is
//   laid out and painted at the bottom.
// - Scrolling past it: kScrollSteps wheel steps up from the bottom, each delivering what it posted
//   (the layout, then the paint), the longest and the mean step. In the room of many files every
//   step lies within that message; in the other each goes over messages of one file, so that both
//   show a screen of files.
// Each arrival runs in a child process of its own (this program with --child arrive <count>).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ChildFigures.h"
#include "EventLoopTurns.h"
#include "RoomHistoryAtBottom.h"
#include "ThrowAwayHome.h"
#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/client_start/ClientStart.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "config/Profile.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "logger/ApplicationLogger.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerManyFiles.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"

namespace {

using bench_support::childFailed;
using bench_support::childFigures;
using bench_support::Figures;
using bench_support::Heartbeat;
using bench_support::historyOf;
using bench_support::runUntil;
using bench_support::settle;
using bench_support::shownAtBottom;

constexpr int kManyFiles = 2000;
constexpr qint64 kAlice = 501;
constexpr qint64 kBob = 502;
// Arrivals: the room open at start, and a second room of the same two.
constexpr qint64 kFilesRoom = 2001;
constexpr qint64 kSideRoom = 2002;
// Opening: the rooms ending with a message of one file and of many, and the room current at start.
constexpr qint64 kOneFileRoom = 1;
constexpr qint64 kManyFilesRoom = 2;
constexpr qint64 kStartRoom = 3;
constexpr int kEarlierMessages = 200;
constexpr int kScrollSteps = 150;
constexpr int kTimeoutMillis = 20 * 60 * 1000;
const QString kAlicePasswordText = QStringLiteral("Bench-Pa55word-3107");
const QString kBobPasswordText = QStringLiteral("Bench-Pa55word-3108");

QString earlierText(int i) {
  return QStringLiteral("Earlier message %1: the build of the release branch is green again.").arg(i);
}

TextMessage storedMessage(qint64 id, qint64 author, qint64 roomId, const QString& text, qint64 created,
                          const QList<qint64>& readers) {
  TextMessageProperties properties;
  for (const qint64 reader : readers) properties.mutableTextMessageReadTimestamps().insert(reader, created);
  return TextMessage(id, author, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain, text, properties,
                     created, created);
}

void insertRow(StorageImpl& storage, const QString& sql, qint64 id, const QString& text) {
  SQLiteStatementWrapper insert(sql, storage.database());
  insert.bind(static_cast<long long>(id));
  insert.bind(text);
  insert.exec();
}

Profile* benchProfile(Config* config, const QString& userName, const HostPort& server, bool autoLogin,
                      const QString& password, qint64 currentRoomId) {
  Profile* profile = config->getOrCreateProfile(QStringLiteral("Bench"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(userName);
  if (!password.isEmpty()) login.setPassword(password);
  login.setQueldaServerHost(server.host());
  login.setQueldaServerPort(server.port());
  login.setAutoLoginEnabled(autoLogin);
  login.saveTo(profile);
  MainWidgetUiConfig ui = MainWidgetUiConfig::getFrom(profile);
  ui.setCurrentRoomId(currentRoomId);
  ui.saveTo(profile);
  settle();
  return profile;
}

QString databasePathOf(Profile* profile) {
  main_widget_impl::DatabaseFileLocker locker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr);
  return locker.obtainDataBaseFilePathName();
}

MainWidget* mainWidgetOf(MainWindow* window) {
  const QList<MainWidget*> mainWidgets = window->centralTabWidget()->mainWidgets();
  return mainWidgets.isEmpty() ? nullptr : mainWidgets.first();
}

room_widget_impl::RoomWidgetImpl* roomWidget(ViewContext* context, qint64 roomId) {
  return context ? dynamic_cast<room_widget_impl::RoomWidgetImpl*>(context->findRoomWidget(roomId)) : nullptr;
}

// The attachment widgets that exist in the history's message widgets.
int attachmentWidgetsIn(room_widget_impl::RoomWidgetImpl* room) {
  int count = 0;
  for (QWidget* widget : historyOf(room)->viewport()->findChildren<QWidget*>()) {
    if (widget->objectName() == QLatin1String("attachment_widget_impl::AttachmentWidgetImpl")) ++count;
  }
  return count;
}

// --- Arriving, in a child process ---

class ArrivalChild {
 public:
  ArrivalChild(Config* config, int fileCount) : m_config(config), m_fileCount(fileCount) {}

  int run() {
    startPeer();
    Profile* profile = benchProfile(m_config, QStringLiteral("alice"), m_address, true, kAlicePasswordText, kFilesRoom);
    // A profile with a database starts in its main widget, which logs in by itself.
    { StorageImpl storage(databasePathOf(profile), nullptr); }
    m_window = new MainWindow;
    m_window->resize(1000, 700);
    m_window->show();
    if (!runUntil([&] { return loggedInAndSynchronised(); }, 120'000)) return childFailed("no login");
    if (!runUntil([&] { return shownAtBottom(viewContext(), kFilesRoom, lastEarlierId()); }, 60'000))
      return childFailed("the room did not open");
    settle();

    Heartbeat heartbeat;
    QElapsedTimer wall;
    wall.start();
    heartbeat.start();
    m_peer.post([this] {
      peer_many_files::postMessageWithFiles(m_peer.peer(), kBob, kFilesRoom, QStringLiteral("The files"),
                                            m_fileCount);
    });
    qint64 messageId = -1;
    const bool done = runUntil(
        [&] {
          messageId = filesMessageId();
          return messageId > 0 && storedFiles(messageId) == m_fileCount &&
                 shownAtBottom(viewContext(), kFilesRoom, messageId);
        },
        kTimeoutMillis);
    settle();
    const double wallMillis = double(wall.nsecsElapsed()) / 1e6;
    heartbeat.stop();
    if (!done || !shownAtBottom(viewContext(), kFilesRoom, messageId)) return childFailed("the files did not show");
    std::printf("WALL_MS %.1f\nLONGEST_BLOCK_MS %.1f\nTILES %d\n", wallMillis, heartbeat.longestMillis(),
                attachmentWidgetsIn(roomWidget(viewContext(), kFilesRoom)));
    std::fflush(stdout);
    delete m_window;
    settle();
    return 0;
  }

 private:
  void startPeer() {
    m_peer.run([&] {
      m_peer.holder() = std::make_unique<ProtocolPeer>();
      ProtocolPeer& peer = m_peer.peer();
      peer.addAccount(QStringLiteral("alice"), kAlicePasswordText, kAlice);
      peer.addAccount(QStringLiteral("bob"), kBobPasswordText, kBob);
      peer.addRoom(PeerRoom{kFilesRoom, QStringLiteral("General"), true, {kAlice, kBob}});
      peer.addRoom(PeerRoom{kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob}});
      const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3'600'000;
      for (int i = 0; i < 20; ++i)
        peer.store().putTextMessage(
            storedMessage(100 + i, kBob, kFilesRoom, earlierText(i), start + i * 1000, {kAlice, kBob}));
      peer.start();
      m_address = peer.serverAddress();
    });
  }

  ViewContext* viewContext() const {
    MainWidget* mainWidget = mainWidgetOf(m_window);
    return mainWidget ? mainWidget->viewContext() : nullptr;
  }

  bool loggedInAndSynchronised() const {
    ViewContext* context = viewContext();
    if (!context || !context->network()->isLoggedIn() || context->controller()->syncProgressInfo().isInProgress())
      return false;
    room_widget_impl::RoomWidgetImpl* room = roomWidget(context, kFilesRoom);
    return room && room->isVisible();
  }

  static qint64 lastEarlierId() { return 119; }

  qint64 filesMessageId() const {
    const TextMessage last =
        viewContext()->model()->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kFilesRoom);
    return !last.isNull() && last.text() == QLatin1String("The files") ? last.textMessageId() : -1;
  }

  int storedFiles(qint64 messageId) const {
    return int(viewContext()->model()->engine()->attachmentEngine()->attachmentsByTextMessageId(messageId).size());
  }

  Config* const m_config;
  const int m_fileCount;
  PeerAuthorityTrust m_trust{PeerCertificates::forTestRun().authorityCertificate()};
  PeerOnItsOwnThread m_peer;
  HostPort m_address;
  MainWindow* m_window = nullptr;
};

// --- Opening and scrolling, in this process ---

std::unique_ptr<Config> g_config;
MainWindow* g_window = nullptr;
// The message with the files in each room.
std::map<qint64, qint64> g_filesMessageIds;

ViewContext* viewContext() {
  MainWidget* mainWidget = mainWidgetOf(g_window);
  return mainWidget ? mainWidget->viewContext() : nullptr;
}

// Both rooms hold kEarlierMessages messages and then one with its files, in the room of one file
// each with one file; the profile does not log in.
void prepareProfile() {
  Profile* profile = benchProfile(g_config.get(), QStringLiteral("alice"), HostPort(QStringLiteral("127.0.0.1"), 47000),
                                  false, QString(), kStartRoom);
  StorageImpl storage(databasePathOf(profile), nullptr);
  storage.database()->exec(QStringLiteral("BEGIN"));
  for (const auto& [userId, name] : {std::pair{kAlice, "alice"}, std::pair{kBob, "bob"}}) {
    insertRow(storage,
              QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, IS_ADMIN, "
                             "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, '', 1, 0, 0, 0)"),
              userId, QString::fromLatin1(name));
  }
  for (const qint64 roomId : {kOneFileRoom, kManyFilesRoom, kStartRoom}) {
    insertRow(storage,
              QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, CREATED_UTC_MILLIS, "
                             "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, ?, 0, 0)"),
              roomId, QStringLiteral("room %1").arg(roomId));
  }
  storage.database()->exec(QStringLiteral("COMMIT"));
  for (const qint64 roomId : {kOneFileRoom, kManyFilesRoom, kStartRoom}) {
    for (const qint64 userId : {kAlice, kBob})
      storage.userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
          UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
  }
  qint64 id = 0;
  qint64 created = 1760000000000;
  const auto add = [&](qint64 roomId, const QString& text) {
    created += 60'000;
    ++id;
    storage.textMessageDao()->insertTextMessage(
        storedMessage(id, id % 2 ? kAlice : kBob, roomId, text, created, {kAlice, kBob}));
    return id;
  };
  const auto attach = [&](qint64 roomId, qint64 messageId, int files) {
    for (int i = 0; i < files; ++i) {
      storage.attachmentDao()->insertAttachment(Attachment(
          100'000 + messageId * 10'000 + i, messageId, roomId, AttachmentState::ReadyForDownloadFromServerToClient,
          peer_many_files::fileName(i), 20, QByteArray(20, 'c'), AttachmentProperties(), created, created));
    }
  };
  for (const qint64 roomId : {kOneFileRoom, kManyFilesRoom}) {
    const bool oneEach = roomId == kOneFileRoom;
    for (int i = 0; i < kEarlierMessages; ++i) {
      const qint64 messageId = add(roomId, earlierText(i));
      if (oneEach) attach(roomId, messageId, 1);
    }
    const qint64 messageId = add(roomId, QStringLiteral("The files"));
    g_filesMessageIds[roomId] = messageId;
    attach(roomId, messageId, oneEach ? 1 : kManyFiles);
  }
  add(kStartRoom, QStringLiteral("Where the client starts"));
  while (storage.database()->isInTransaction()) QCoreApplication::processEvents();
}

room_widget_impl::RoomWidgetImpl* openRoom(qint64 roomId) {
  viewContext()->showRoom(roomId);
  runUntil([&] { return shownAtBottom(viewContext(), roomId, g_filesMessageIds[roomId]); }, kTimeoutMillis);
  settle();
  room_widget_impl::RoomWidgetImpl* room = roomWidget(viewContext(), roomId);
  historyOf(room)->viewport()->repaint();
  return room;
}

void closeRoom(qint64 roomId) {
  viewContext()->showRoom(kStartRoom);
  settle();
  delete roomWidget(viewContext(), roomId);
  settle();
}

qint64 roomOf(const benchmark::State& state) { return state.range(0) == 1 ? kOneFileRoom : kManyFilesRoom; }

void OpenRoomEndingWithFiles(benchmark::State& state) {
  const qint64 roomId = roomOf(state);
  int tiles = 0;
  for (auto _ : state) {
    room_widget_impl::RoomWidgetImpl* room = openRoom(roomId);
    state.PauseTiming();
    tiles = attachmentWidgetsIn(room);
    closeRoom(roomId);
    state.ResumeTiming();
  }
  state.counters["tiles"] = tiles;
}

// One step of the wheel over the middle of the history, and what it posted.
void wheelUp(QWidget* viewport) {
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
  QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(viewport, &wheel);
  QCoreApplication::sendPostedEvents();
}

std::map<qint64, double> g_longestStepMillis;

void ScrollPastFiles(benchmark::State& state) {
  const qint64 roomId = roomOf(state);
  room_widget_impl::RoomWidgetImpl* room = openRoom(roomId);
  text_message_pane_impl::TextMessageStackView* history = historyOf(room);
  QElapsedTimer step;
  qint64 longest = 0;
  int steps = 0;
  int tiles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    history->setVerticalOffset(history->maxVerticalOffset());
    settle();
    state.ResumeTiming();
    for (int i = 0; i < kScrollSteps && history->verticalOffset() > 0; ++i) {
      step.start();
      wheelUp(history->viewport());
      longest = std::max(longest, step.nsecsElapsed());
      ++steps;
    }
    state.PauseTiming();
    tiles = std::max(tiles, attachmentWidgetsIn(room));
    state.ResumeTiming();
  }
  g_longestStepMillis[roomId] = double(longest) / 1e6;
  state.counters["steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
  state.counters["per_step_s"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["longest_step_ms"] = double(longest) / 1e6;
  state.counters["tiles"] = tiles;
  closeRoom(roomId);
}

// --- Arrivals reported from their children ---

Figures runChild(int fileCount) {
  return childFigures({QStringLiteral("--child"), QStringLiteral("arrive"), QString::number(fileCount)},
                      "arrival of " + std::to_string(fileCount) + " files", kTimeoutMillis);
}

std::map<int, Figures> g_arrivals;

// The least of kArrivals arrivals of each kind: other work on the machine lengthens single turns.
constexpr int kArrivals = 3;

void ArrivalInOpenRoom(benchmark::State& state) {
  const int fileCount = int(state.range(0));
  Figures figures;
  for (auto _ : state) {
    for (int i = 0; i < kArrivals; ++i) {
      const Figures arrival = runChild(fileCount);
      if (arrival.empty()) {
        figures.clear();
        break;
      }
      for (const auto& [key, value] : arrival) {
        const auto kept = figures.find(key);
        if (kept == figures.end() || value < kept->second) figures[key] = value;
      }
    }
  }
  if (figures.empty()) {
    state.SkipWithError("the child failed");
    return;
  }
  g_arrivals[fileCount] = figures;
  state.counters["longest_block_ms"] = figures["LONGEST_BLOCK_MS"];
  state.counters["wall_ms"] = figures["WALL_MS"];
  state.counters["tiles"] = figures["TILES"];
}

}  // namespace

BENCHMARK(ArrivalInOpenRoom)->Arg(1)->Arg(kManyFiles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpenRoomEndingWithFiles)->Arg(1)->Arg(kManyFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScrollPastFiles)->Arg(1)->Arg(kManyFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  // The client's own logger, as the client's main() installs it, its files in the throw-away home.
  ApplicationLogger::global();
  client_start::wireViews();
  QApplication app(argc, argv);
  g_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(
                                                   std::make_shared<VirtualKeyring>()));
  for (Profile* existing : g_config->profiles()) g_config->deleteProfile(existing->profileName());

  if (argc == 4 && QByteArray(argv[1]) == "--child" && QByteArray(argv[2]) == "arrive") {
    // Sounds go to a virtual device, not to the machine's audio server.
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
    const int result = ArrivalChild(g_config.get(), QByteArray(argv[3]).toInt()).run();
    g_config.reset();
    return result;
  }

  prepareProfile();
  g_window = new MainWindow;
  g_window->resize(1000, 700);
  g_window->show();
  runUntil([] { return viewContext() && roomWidget(viewContext(), kStartRoom); }, kTimeoutMillis);
  settle();

  benchmark::Initialize(&argc, argv);
  struct Collector : benchmark::ConsoleReporter {
    std::map<std::string, double> times;
    std::map<std::string, double> perStep;
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const Run& run : runs) {
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
        const auto it = run.counters.find("per_step_s");
        if (it != run.counters.end()) perStep[run.benchmark_name()] = it->second.value;
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("A message of %d files against a message of one file:\n", kManyFiles);
  const auto row = [](const char* what, double many, double one, const char* unit) {
    if (one > 0) std::printf("  %-44s %9.2f %s vs %8.2f %s (%.2f x)\n", what, many, unit, one, unit, many / one);
  };
  Figures& one = g_arrivals[1];
  Figures& many = g_arrivals[kManyFiles];
  row("arriving in the open room, longest block", many["LONGEST_BLOCK_MS"], one["LONGEST_BLOCK_MS"], "ms");
  row("arriving in the open room, until shown", many["WALL_MS"], one["WALL_MS"], "ms");
  const std::string many_ = "/" + std::to_string(kManyFiles);
  row("opening the room it ends", reporter.times["OpenRoomEndingWithFiles" + many_ + "/iterations:3"],
      reporter.times["OpenRoomEndingWithFiles/1/iterations:3"], "ms");
  row("scrolling past it, mean wheel step", reporter.perStep["ScrollPastFiles" + many_ + "/iterations:1"] * 1000,
      reporter.perStep["ScrollPastFiles/1/iterations:1"] * 1000, "ms");
  row("scrolling past it, longest wheel step", g_longestStepMillis[kManyFilesRoom], g_longestStepMillis[kOneFileRoom],
      "ms");
  delete g_window;
  settle();
  g_config.reset();
  return 0;
}
