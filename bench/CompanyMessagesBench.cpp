// A company's history: alice's rooms of the demo server's company (--company with
// --messages-per-room), served by the protocol peer on a thread of its own over TLS on loopback,
// and the whole client stack below the window (database file, storage cache, engine, model,
// controller, network) as the client builds it.
// - FirstSync: the first synchronisation of an empty profile, against storing the same messages
//   alone through the engine, a batch of 100 a transaction, as the synchronisation fetches them
//   (the floor);
// - Start: the next start of the client on the cache that the first synchronisation left, without
//   the memo of its rooms' checksums, synchronising again while everything agrees.
// The sizes are 500 rooms of 200 and of 2,000 messages (100,000 and a million).
// - AttachmentsStart: the same start on a company whose 500 rooms of 20 messages hold 2,000 and
//   200,000 attachments, whose checksums a start never has in memory.
// Each case's time is its wall time, and its counter the longest turn of the window's thread in
// processor time (the time a window could not answer, whatever else the machine runs). Printed at
// the end: the large cases against the small ones of the same run, and the first synchronisation
// against the floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "BareTlsPair.h"
#include "ClientProfile.h"
#include "EventLoopTurns.h"
#include "controller/Controller.h"
#include "controller/ControllerNeeds.h"
#include "controller/SyncProgressInfo.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentProperties.h"
#include "model_types/AttachmentState.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UserSessionSettings.h"
#include "network/Network.h"
#include "network/UserLoginSettings.h"
#include "network_util/CaCertificateLoader.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCompany.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

constexpr int kRooms = 500;
constexpr int kColleagues = 1000;
constexpr int kBatchSize = 100;
constexpr int kTimeoutMillis = 60 * 60 * 1000;
const QString kPassword = QStringLiteral("Bench-Pa55word-5120");

struct Figures {
  double seconds = 0;
  double longestTurnMillis = 0;
  // The window thread's processor time.
  double cpuSeconds = 0;
};

double threadCpuSeconds() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return double(spent.tv_sec) + spent.tv_nsec / 1e9;
}
// By case name and messages per room.
std::map<std::string, Figures>& figures() {
  static std::map<std::string, Figures> all;
  return all;
}

// One start of the client on the profile's folder: what it holds in memory begins empty, as after
// a start whose memo of the last run was not kept.
class Client {
 public:
  Client(const QString& folder, const HostPort& server)
      : m_profile(std::make_unique<bench_support::ClientProfile>(folder, server, QStringLiteral("alice"), kPassword)) {}
  ~Client() {
    m_profile.reset();
    bench_support::settle();
  }

  // Logs in and turns the event loop until the cycle has completed; null, or what went wrong.
  const char* synchronise(Figures* figures) {
    bool done = false;
    bool succeeded = false;
    Controller* controller = m_profile->controller.get();
    const QMetaObject::Connection progress =
        QObject::connect(controller, &Controller::syncProgressInfoChanged, controller, [&, controller] {
          const SyncProgressInfo info = controller->syncProgressInfo();
          if (!info.isInProgress() && info.progress() == 1.0) {
            done = true;
            succeeded = info.displayText() == QStringLiteral("Synchronization completed successfully");
          }
        });
    // The profile outlives this call, and the flags do not.
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(progress); });
    bench_support::Heartbeat heartbeat;
    QElapsedTimer timer;
    const double cpuAtStart = threadCpuSeconds();
    timer.start();
    heartbeat.start();
    m_profile->network->login();
    const bool ended = bench::runEventLoopUntil([&] { return done; }, kTimeoutMillis);
    heartbeat.stop();
    figures->seconds = timer.nsecsElapsed() / 1e9;
    figures->cpuSeconds = threadCpuSeconds() - cpuAtStart;
    figures->longestTurnMillis = heartbeat.longestCpuMillis();
    if (!ended || !succeeded)
      return "the synchronisation did not complete";
    return nullptr;
  }
  qint64 storedMessages() const { return m_profile->model->engine()->textMessageEngine()->textMessageCount(); }
  qint64 storedAttachments() const { return m_profile->model->engine()->attachmentEngine()->attachmentCount(); }

 private:
  std::unique_ptr<bench_support::ClientProfile> m_profile;
};

// The memo of the rooms' checksums that a client keeps in its database at its end goes with the
// next write of any table, and a client that ends without its teardown keeps none: the start
// then reads the rooms' messages again.
void forgetTheMemoOfTheLastRun(const QString& folder) {
  SQLiteDatabase database(folder + QStringLiteral("/profile/") + StorageImpl::databaseFileName());
  database.exec(QStringLiteral("DELETE FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = %1")
                    .arg(int(LocalDataItemDataType::StorageCache)));
}

// The first synchronisation of an empty profile of its own folder, checked by `check` (null, or
// what is wrong with the profile), and the next start on the cache it left, without the memo of
// its last run; null, or what went wrong.
const char* synchroniseAndStartAgain(const HostPort& server, Figures* firstSync, Figures* start,
                                     const std::function<const char*(const Client&)>& check) {
  QTemporaryDir folder;
  {
    Client client(folder.path(), server);
    if (const char* error = client.synchronise(firstSync))
      return error;
    if (const char* error = check(client))
      return error;
  }
  forgetTheMemoOfTheLastRun(folder.path());
  Client client(folder.path(), server);
  return client.synchronise(start);
}

// Seconds to store the peer's messages of alice's rooms through an engine of their own over a new
// profile database, with nothing listening, a batch of 100 a transaction as the synchronisation
// fetches them; the users and rooms stored first, not timed.
double storingAloneSeconds(const PeerStore& store) {
  QTemporaryDir dir;
  StorageImpl* database = bench_support::openProfileDatabase(dir.path());
  std::unique_ptr<Engine> engine(new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr));
  for (const User& user : store.users())
    engine->userEngine()->createUser(user);
  QList<QList<TextMessage>> batches;
  for (const qint64 roomId : store.roomIdsOfUser(peer_demo::kAliceId)) {
    engine->roomEngine()->createRoom(store.room(roomId), store.membershipsOfRooms({roomId}));
    const QList<TextMessage> messages = store.textMessagesOfRoom(roomId);
    for (qsizetype i = 0; i < messages.size(); i += kBatchSize)
      batches.append(messages.mid(i, kBatchSize));
  }
  const auto letTheBatchCommit = [&] {
    while (database->database()->isInTransaction())
      QCoreApplication::processEvents();
  };
  letTheBatchCommit();
  QElapsedTimer timer;
  timer.start();
  for (const QList<TextMessage>& batch : std::as_const(batches)) {
    engine->textMessageEngine()->createOrUpdateTextMessages(TextMessageSet(batch));
    letTheBatchCommit();
  }
  return timer.nsecsElapsed() / 1e9;
}

void report(benchmark::State& state, const char* what, const Figures& measured) {
  figures()[std::string(what) + "/" + std::to_string(state.range(0))] = measured;
  state.SetIterationTime(measured.seconds);
  state.counters["longest_turn_ms"] = measured.longestTurnMillis;
}

// Each of the company's rooms gets that many attachments, spread over its messages in turn.
void attachFiles(PeerStore& store, int attachmentsPerRoom) {
  for (int r = 0; r < kRooms; ++r) {
    const QList<TextMessage> messages = store.textMessagesOfRoom(peer_company::kFirstRoomId + r);
    for (int a = 0; a < attachmentsPerRoom && !messages.isEmpty(); ++a) {
      const TextMessage& message = messages.at(a % messages.size());
      store.putAttachment(Attachment(store.nextId(), message.textMessageId(), message.roomId(),
                                     AttachmentState::ReadyForDownloadFromServerToClient,
                                     QStringLiteral("file %1.txt").arg(a + 1), 1000, QByteArray(20, char(a)),
                                     AttachmentProperties(), message.createdUtcMillis(),
                                     message.lastModifiedUtcMillis()));
    }
  }
}

// The demo server's company on a thread of its own; a null address when it did not start.
HostPort startCompany(PeerOnItsOwnThread& peerThread, int messagesPerRoom, int attachmentsPerRoom = 0) {
  HostPort server;
  peerThread.run([&] {
    peerThread.holder() = std::make_unique<ProtocolPeer>();
    ProtocolPeer& peer = peerThread.peer();
    peer_demo::addDemoCompany(peer, kPassword);
    peer_company::addCompany(peer, kRooms, kColleagues, messagesPerRoom);
    attachFiles(peer.store(), attachmentsPerRoom);
    if (peer.start())
      server = peer.serverAddress();
  });
  // The client reads the system's authorities once its window is shown, long before a user has
  // typed a password; here they would be read on the first connection, inside the timed run.
  CaCertificateLoader::ensureExtraCaCertificatesLoaded();
  return server;
}

// range(0): messages in each of the 500 rooms.
void FirstSyncAndStart(benchmark::State& state) {
  const int messagesPerRoom = int(state.range(0));
  for (auto _ : state) {
    PeerOnItsOwnThread peerThread;
    const HostPort server = startCompany(peerThread, messagesPerRoom);
    if (server.isNull()) {
      state.SkipWithError("the peer did not start");
      return;
    }
    qint64 serverMessages = 0;
    PeerStore store;
    peerThread.run([&] {
      store = peerThread.peer().store();
      serverMessages = store.textMessageCount();
    });
    Figures firstSync;
    Figures start;
    const char* error = synchroniseAndStartAgain(
        server, &firstSync, &start, [serverMessages](const Client& client) {
          return client.storedMessages() != serverMessages ? "the profile holds another number of messages" : nullptr;
        });
    if (error) {
      state.SkipWithError(error);
      return;
    }
    Figures floor;
    floor.seconds = storingAloneSeconds(store);
    report(state, "FirstSync", firstSync);
    report(state, "StoringAlone", floor);
    report(state, "Start", start);
    state.counters["first_sync_s"] = firstSync.seconds;
    state.counters["storing_alone_s"] = floor.seconds;
    state.counters["first_sync_longest_turn_ms"] = firstSync.longestTurnMillis;
    state.counters["start_s"] = start.seconds;
    state.counters["start_longest_turn_ms"] = start.longestTurnMillis;
    const int messages = kRooms * messagesPerRoom;
    state.counters["first_sync_window_ms_per_1000"] = firstSync.cpuSeconds * 1e6 / messages;
    std::printf("  %d messages in %d rooms: first synchronisation %.2f s (%.2f x storing alone, %.2f s), window thread "
                "%.1f ms a thousand messages, longest turn %.1f ms; start %.2f s, longest turn %.1f ms\n",
                messages, kRooms, firstSync.seconds, firstSync.seconds / floor.seconds, floor.seconds,
                firstSync.cpuSeconds * 1e6 / messages, firstSync.longestTurnMillis, start.seconds,
                start.longestTurnMillis);
  }
}

BENCHMARK(FirstSyncAndStart)->Arg(200)->Arg(2'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

constexpr int kMessagesPerRoomOfFiles = 20;

// range(0): attachments in each of the 500 rooms of 20 messages. Timed: the start after the first
// synchronisation, on its cache without the memo of its last run.
void AttachmentsStart(benchmark::State& state) {
  const int attachmentsPerRoom = int(state.range(0));
  for (auto _ : state) {
    PeerOnItsOwnThread peerThread;
    const HostPort server = startCompany(peerThread, kMessagesPerRoomOfFiles, attachmentsPerRoom);
    if (server.isNull()) {
      state.SkipWithError("the peer did not start");
      return;
    }
    qint64 serverAttachments = 0;
    peerThread.run([&] {
      const PeerStore& store = peerThread.peer().store();
      for (const qint64 roomId : store.roomIdsOfUser(peer_demo::kAliceId))
        serverAttachments += store.attachmentsOfRoom(roomId).size();
    });
    Figures firstSync;
    Figures start;
    const char* error = synchroniseAndStartAgain(
        server, &firstSync, &start, [serverAttachments](const Client& client) {
          return client.storedAttachments() != serverAttachments ? "the profile holds another number of attachments"
                                                                 : nullptr;
        });
    if (error) {
      state.SkipWithError(error);
      return;
    }
    report(state, "AttachmentsStart", start);
    state.counters["first_sync_s"] = firstSync.seconds;
    state.counters["first_sync_longest_turn_ms"] = firstSync.longestTurnMillis;
    std::printf("  %lld attachments in %d rooms: first synchronisation %.2f s, longest turn %.1f ms; start %.2f s, "
                "longest turn %.1f ms\n",
                serverAttachments, kRooms, firstSync.seconds, firstSync.longestTurnMillis, start.seconds,
                start.longestTurnMillis);
  }
}

BENCHMARK(AttachmentsStart)->Arg(4)->Arg(400)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void printAgainstTheSmallCase() {
  const auto of = [](const char* what, int perRoom) { return figures()[std::string(what) + "/" + std::to_string(perRoom)]; };
  const Figures small = of("FirstSync", 200);
  const Figures large = of("FirstSync", 2'000);
  const Figures floor = of("StoringAlone", 2'000);
  const Figures smallStart = of("Start", 200);
  const Figures largeStart = of("Start", 2'000);
  const Figures fewFilesStart = of("AttachmentsStart", 4);
  const Figures manyFilesStart = of("AttachmentsStart", 400);
  if (fewFilesStart.seconds > 0 && manyFilesStart.seconds > 0) {
    std::printf("\n200,000 attachments against 2,000 in 500 rooms of the same run:\n");
    std::printf("  start %.2f s against %.2f s (%.2f x); longest turn %.1f ms against %.1f ms (%.2f x)\n",
                manyFilesStart.seconds, fewFilesStart.seconds, manyFilesStart.seconds / fewFilesStart.seconds,
                manyFilesStart.longestTurnMillis, fewFilesStart.longestTurnMillis,
                manyFilesStart.longestTurnMillis / fewFilesStart.longestTurnMillis);
  }
  if (small.seconds <= 0 || large.seconds <= 0)
    return;
  std::printf("\nA million messages against 100,000 of the same run:\n");
  std::printf("  first synchronisation %.2f s against %.2f s (%.2f x), %.2f x storing alone; window thread %.1f ms "
              "against %.1f ms a thousand messages; longest turn %.1f ms against %.1f ms\n",
              large.seconds, small.seconds, large.seconds / small.seconds, large.seconds / floor.seconds,
              large.cpuSeconds * 1e6 / (kRooms * 2'000), small.cpuSeconds * 1e6 / (kRooms * 200), large.longestTurnMillis, small.longestTurnMillis);
  std::printf("  start %.2f s against %.2f s; longest turn %.1f ms against %.1f ms\n", largeStart.seconds,
              smallStart.seconds, largeStart.longestTurnMillis, smallStart.longestTurnMillis);
}

}  // namespace

int main(int argc, char** argv) {
  const int result = bench::runPeerBenchmarks(
      argc, argv, "COMPANY_MESSAGES_BENCH_LOG",
      "A company's history of 500 rooms: its first synchronisation over TLS on loopback against storing the same "
      "messages alone, and the next start on the cache it left, also with many attachments; the window thread's "
      "longest turn of each.");
  printAgainstTheSmallCase();
  return result;
}
