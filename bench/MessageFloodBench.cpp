// A flood of messages into an open room of the real client, logged in to the protocol peer over
// TLS on loopback, the peer on a thread of its own as a server is on a machine of its own. One
// member posts kFloodCount one-line messages in one burst while the room is open at the bottom;
// the client is done when its history shows the last of them at the bottom.
// The baseline, in the same run: the same messages stored in the profile's database before the
// client starts, and the room opened once logged in, until its history shows the last of them at
// the bottom.
// Each side runs in a child process of its own (this program with --child flood or --child
// stored, and optionally another message count), so that its peak memory is its own; the peer's
// memory is part of it on both sides. Reported for each: the wall time, the longest time the GUI
// thread did not come back to its event loop (a zero-timer heartbeat measures the gaps between its
// turns, on the wall clock and in the thread's processor time), the number of turns, the resident
// size before and at the end, and the peak resident size; then the flood as ratios to the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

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
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/Network.h"
#include "logger/ApplicationLogger.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/TextMessageDao.h"
#include "storage/impl/StorageImpl.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"

namespace {

using bench_support::childFailed;
using bench_support::childFigures;
using bench_support::Figures;
using bench_support::Heartbeat;
using bench_support::runUntil;
using bench_support::settle;

constexpr qint64 kAlice = 501;
constexpr qint64 kBob = 502;
constexpr qint64 kFloodedRoom = 2001;
constexpr qint64 kSideRoom = 2002;
constexpr int kEarlierCount = 20;
constexpr int kFloodCount = 20000;
// The burst's size in a child; its argument may ask for another, for profiling by hand.
int g_floodCount = kFloodCount;
constexpr qint64 kFirstStoredId = 100;
constexpr int kTimeoutMillis = 30 * 60 * 1000;
const QString kAlicePasswordText = QStringLiteral("Bench-Pa55word-2207");
const QString kBobPasswordText = QStringLiteral("Bench-Pa55word-2208");

QString floodText(int i) { return QStringLiteral("Flood line %1").arg(i); }

long statusKilobytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

TextMessage storedMessage(qint64 id, qint64 author, const QString& text, qint64 created) {
  TextMessageProperties properties;
  // Read by its author, as the server records it; bob's lines are unread by alice.
  properties.mutableTextMessageReadTimestamps().insert(author, created);
  return TextMessage(id, author, kFloodedRoom, 0, TextMessageType::Regular, TextMarkupType::TextPlain, text,
                     properties, created, created);
}

// The messages the room holds before the burst: kEarlierCount of them, and for the baseline the
// burst's kFloodCount as well, all created in the last hour.
QList<TextMessage> storedMessages(bool withFlood) {
  QList<TextMessage> messages;
  const int count = kEarlierCount + (withFlood ? g_floodCount : 0);
  const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3'600'000;
  for (int i = 0; i < count; ++i) {
    const bool earlier = i < kEarlierCount;
    messages.append(storedMessage(kFirstStoredId + i, earlier ? kAlice : kBob,
                                  earlier ? QStringLiteral("Earlier message %1").arg(i) : floodText(i - kEarlierCount),
                                  start + i * 100));
  }
  return messages;
}

// One side of the comparison, in a process of its own.
class FloodChild {
 public:
  FloodChild(Config* config, bool stored) : m_config(config), m_stored(stored) {}

  int run() {
    const QList<TextMessage> messages = storedMessages(m_stored);
    startPeer(messages);
    prepareProfile(messages);
    m_window = new MainWindow;
    m_window->resize(1000, 700);
    m_window->show();
    if (!runUntil([&] { return loggedInAndSynchronised(); }, 120'000)) return childFailed("no login");
    if (!m_stored && !runUntil([&] { return shownAtBottom(kFirstStoredId + kEarlierCount - 1); }, 60'000))
      return childFailed("the room did not open");
    settle();

    const long rssBefore = statusKilobytes("VmRSS:");
    Heartbeat heartbeat;
    QElapsedTimer wall;
    wall.start();
    heartbeat.start();
    if (m_stored) {
      viewContext()->showRoom(kFloodedRoom);
    } else {
      m_peer.post([this] {
        for (int i = 0; i < g_floodCount; ++i) m_peer.peer().postTextMessage(kBob, kFloodedRoom, floodText(i));
      });
    }
    const qint64 storedLastId = kFirstStoredId + kEarlierCount + g_floodCount - 1;
    const bool done = runUntil(
        [&] {
          const qint64 wanted = m_stored ? storedLastId : lastFloodId();
          return wanted > 0 && shownAtBottom(wanted);
        },
        kTimeoutMillis);
    const double wallMillis = double(wall.nsecsElapsed()) / 1e6;
    heartbeat.stop();
    if (!done) return childFailed("the last message did not show");
    std::printf("WALL_MS %.1f\nLONGEST_BLOCK_MS %.1f\nLONGEST_BLOCK_CPU_MS %.1f\nTURNS %lld\n", wallMillis,
                heartbeat.longestMillis(), heartbeat.longestCpuMillis(), static_cast<long long>(heartbeat.turns()));
    std::printf("RSS_BEFORE_KB %ld\nRSS_END_KB %ld\nPEAK_RSS_KB %ld\n", rssBefore, statusKilobytes("VmRSS:"),
                statusKilobytes("VmHWM:"));
    std::fflush(stdout);
    delete m_window;
    settle();
    return 0;
  }

 private:
  // Alice and bob share the flooded room and a side room; the peer holds what the profile holds.
  void startPeer(const QList<TextMessage>& messages) {
    m_peer.run([&] {
      m_peer.holder() = std::make_unique<ProtocolPeer>();
      ProtocolPeer& peer = m_peer.peer();
      peer.addAccount(QStringLiteral("alice"), kAlicePasswordText, kAlice);
      peer.addAccount(QStringLiteral("bob"), kBobPasswordText, kBob);
      peer.addRoom(PeerRoom{kFloodedRoom, QStringLiteral("General"), true, {kAlice, kBob}});
      peer.addRoom(PeerRoom{kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob}});
      for (const TextMessage& message : messages) peer.store().putTextMessage(message);
      peer.start();
      m_address = peer.serverAddress();
    });
  }

  // Logs in automatically as alice; the baseline's database already holds every message, the
  // room current at start is the flooded one for the flood and the side room for the baseline.
  void prepareProfile(const QList<TextMessage>& messages) {
    Profile* profile = m_config->getOrCreateProfile(QStringLiteral("Bench"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setUserName(QStringLiteral("alice"));
    login.setPassword(kAlicePasswordText);
    login.setQueldaServerHost(m_address.host());
    login.setQueldaServerPort(m_address.port());
    login.setAutoLoginEnabled(true);
    login.saveTo(profile);
    MainWidgetUiConfig ui = MainWidgetUiConfig::getFrom(profile);
    ui.setCurrentRoomId(m_stored ? kSideRoom : kFloodedRoom);
    ui.saveTo(profile);
    settle();
    // A profile with a database starts in its main widget, which logs in by itself.
    QString path;
    {
      main_widget_impl::DatabaseFileLocker locker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr);
      path = locker.obtainDataBaseFilePathName();
    }
    StorageImpl storage(path, nullptr);
    if (!m_stored) return;
    storage.database()->exec(QStringLiteral("BEGIN"));
    // The authors and the room as a first synchronisation leaves them; the login's brings them
    // up to date.
    for (const auto& [userId, name] : {std::pair{kAlice, "alice"}, std::pair{kBob, "bob"}}) {
      SQLiteStatementWrapper insert(QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, "
                                                   "ACCOUNT_STATUS, IS_ADMIN, CREATED_UTC_MILLIS, "
                                                   "LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, '', 1, 0, 0, 0)"),
                                    storage.database());
      insert.bind(static_cast<long long>(userId));
      insert.bind(QString::fromLatin1(name));
      insert.exec();
    }
    SQLiteStatementWrapper room(QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, CREATED_UTC_MILLIS, "
                                               "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, 'General', 0, 0)"),
                                storage.database());
    room.bind(static_cast<long long>(kFloodedRoom));
    room.exec();
    for (const TextMessage& message : messages) storage.textMessageDao()->insertTextMessage(message);
    storage.database()->exec(QStringLiteral("COMMIT"));
  }

  ViewContext* viewContext() const {
    const QList<MainWidget*> mainWidgets = m_window->centralTabWidget()->mainWidgets();
    return mainWidgets.isEmpty() ? nullptr : mainWidgets.first()->viewContext();
  }

  bool loggedInAndSynchronised() const {
    ViewContext* context = viewContext();
    if (!context || !context->network()->isLoggedIn() || context->controller()->syncProgressInfo().isInProgress())
      return false;
    const qint64 current = m_stored ? kSideRoom : kFloodedRoom;
    auto* room = dynamic_cast<room_widget_impl::RoomWidgetImpl*>(context->findRoomWidget(current));
    return room && room->isVisible();
  }

  qint64 lastFloodId() const {
    const TextMessage last =
        viewContext()->model()->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kFloodedRoom);
    return !last.isNull() && last.text() == floodText(g_floodCount - 1) ? last.textMessageId() : -1;
  }

  bool shownAtBottom(qint64 textMessageId) const {
    return bench_support::shownAtBottom(viewContext(), kFloodedRoom, textMessageId);
  }

  Config* const m_config;
  const bool m_stored;
  PeerAuthorityTrust m_trust{PeerCertificates::forTestRun().authorityCertificate()};
  PeerOnItsOwnThread m_peer;
  HostPort m_address;
  MainWindow* m_window = nullptr;
};

Figures runChild(const char* side) {
  return childFigures({QStringLiteral("--child"), QString::fromLatin1(side)}, side, kTimeoutMillis);
}

std::map<std::string, Figures> g_results;

void reportChild(benchmark::State& state, const char* side) {
  Figures figures;
  for (auto _ : state) figures = runChild(side);
  if (figures.empty()) {
    state.SkipWithError("the child failed");
    return;
  }
  g_results[side] = figures;
  state.counters["longest_block_ms"] = figures["LONGEST_BLOCK_MS"];
  state.counters["longest_block_cpu_ms"] = figures["LONGEST_BLOCK_CPU_MS"];
  state.counters["turns"] = figures["TURNS"];
  state.counters["peak_rss_MB"] = figures["PEAK_RSS_KB"] / 1024.0;
  state.counters["rss_growth_MB"] = (figures["RSS_END_KB"] - figures["RSS_BEFORE_KB"]) / 1024.0;
  state.counters["wall_ms"] = figures["WALL_MS"];
}

// A member posts kFloodCount messages in one burst into the room open at the bottom.
void FloodIntoOpenRoom(benchmark::State& state) { reportChild(state, "flood"); }

// The same messages stored before the client starts; the room is opened once logged in.
void OpenRoomWithStoredFlood(benchmark::State& state) { reportChild(state, "stored"); }

}  // namespace

BENCHMARK(FloodIntoOpenRoom)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpenRoomWithStoredFlood)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  QTemporaryDir home;
  useThrowAwayHome(home);
  // The client's own logger, as the client's main() installs it, its files in the throw-away home.
  ApplicationLogger::global();
  client_start::wireViews();
  QApplication app(argc, argv);

  if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--child") {
    // Sounds go to a virtual device, not to the machine's audio server.
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
    if (argc == 4) g_floodCount = QByteArray(argv[3]).toInt();
    auto config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(
                                                        std::make_shared<VirtualKeyring>()));
    for (Profile* existing : config->profiles()) config->deleteProfile(existing->profileName());
    const int result = FloodChild(config.get(), QByteArray(argv[2]) == "stored").run();
    config.reset();
    return result;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Figures& flood = g_results["flood"];
  Figures& stored = g_results["stored"];
  if (!flood.empty() && !stored.empty() && stored["LONGEST_BLOCK_MS"] > 0 && stored["PEAK_RSS_KB"] > 0) {
    std::printf("%d messages in one burst into the open room, against the same messages stored and the room opened:\n",
                kFloodCount);
    const auto row = [&](const char* what, const char* key, double scale, const char* unit) {
      std::printf("  %-40s %9.1f %s vs %9.1f %s (%.2f x)\n", what, flood[key] / scale, unit, stored[key] / scale, unit,
                  flood[key] / stored[key]);
    };
    row("longest GUI-thread block", "LONGEST_BLOCK_MS", 1, "ms");
    row("longest GUI-thread block, processor time", "LONGEST_BLOCK_CPU_MS", 1, "ms");
    row("peak RSS", "PEAK_RSS_KB", 1024, "MB");
    row("until the last message shows", "WALL_MS", 1, "ms");
    const auto growth = [](Figures& side) { return (side["RSS_END_KB"] - side["RSS_BEFORE_KB"]) / 1024; };
    std::printf("  RSS growth %.1f MB vs %.1f MB; %.0f vs %.0f turns of the event loop\n", growth(flood),
                growth(stored), flood["TURNS"], stored["TURNS"]);
  }
  return 0;
}
