// A first synchronisation of an empty profile: the whole client stack (database file, storage
// cache, engine, model, controller, network) fetches every text message of its rooms from the
// protocol peer over TLS on loopback, the peer on a thread of its own as a server is on a machine
// of its own. Printed as messages per second and as ratios to two limits
// measured in the same process, in the same run: a bare TLS socket pair moving the same number of
// bytes, and the same messages written through the storage alone in batches of the same size (the
// floor of this design, whose every batch is a transaction of its own). The sizes vary the message
// and room counts apart, so that cost growing faster than the data shows up; the time per message
// at 50,000 and 100,000 messages is printed as a ratio to that at 10,000 in the same rooms.
// A second benchmark gives every message ten attachments and measures the attachment stage of the
// same synchronisation against the same attachments written through the storage alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSet>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "BareTlsPair.h"
#include "ClientProfile.h"
#include "controller/Controller.h"
#include "controller/ControllerNeeds.h"
#include "controller/SyncProgressInfo.h"
#include "controller/impl/SyncTexts.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/UserSessionSettings.h"
#include "network/Network.h"
#include "network/UserLoginSettings.h"
#include "network_util/CaCertificateLoader.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/AttachmentDao.h"
#include "storage/RoomDao.h"
#include "storage/Storage.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

constexpr qint64 kAlice = 501;
constexpr qint64 kBob = 502;
constexpr qint64 kFirstRoomId = 10'000;
constexpr int kTimeoutMillis = 60 * 60 * 1000;
const QString kPassword = QStringLiteral("Bench-Pa55word-2207");
const QString kText = QStringLiteral("The build of the release branch is green again; the notes are in the wiki. Message");

using bench::runEventLoopUntil;

// As many messages as the synchronisation stores in one batch.
constexpr int kBatchSize = 100;

// The writes of one turn of the event loop commit on the next.
void letTheBatchCommit(StorageImpl* database) {
  while (database->database()->isInTransaction())
    QCoreApplication::processEvents();
}

enum class Entities { TextMessages, Attachments };

template <typename Entity>
QList<QList<Entity>> inBatches(const QList<Entity>& entities) {
  QList<QList<Entity>> batches;
  for (qsizetype i = 0; i < entities.size(); i += kBatchSize)
    batches.append(entities.mid(i, kBatchSize));
  return batches;
}

// Seconds to write the peer's messages of these rooms (or their attachments, the messages written
// first and not timed) through the storage alone (the storage cache over a new profile database,
// which the engine writes into), batch by batch as the synchronisation fetches them, each batch
// committed before the next.
double storageAloneSeconds(const PeerStore& store, const QList<qint64>& roomIds, Entities timed) {
  QTemporaryDir dir;
  // A new profile database in the client's journal mode.
  StorageImpl* database = bench_support::openProfileDatabase(dir.path());
  std::unique_ptr<StorageCache> storage(StorageCache::createImpl(database, nullptr));
  for (const qint64 userId : {kAlice, kBob})
    storage->userDao()->insertOrReplaceUser(store.user(userId));
  for (const qint64 roomId : roomIds) {
    storage->roomDao()->insertOrReplaceRoom(store.room(roomId));
    for (const qint64 userId : store.memberIds(roomId))
      storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(store.membership(userId, roomId));
  }
  letTheBatchCommit(database);
  QList<QList<TextMessage>> messageBatches;
  QList<QList<Attachment>> attachmentBatches;
  for (const qint64 roomId : roomIds) {
    messageBatches.append(inBatches(store.textMessagesOfRoom(roomId)));
    attachmentBatches.append(inBatches(store.attachmentsOfRoom(roomId)));
  }
  TextMessageDao* textMessages = storage->textMessageDao();
  AttachmentDao* attachments = storage->attachmentDao();
  QElapsedTimer timer;
  const auto writeMessages = [&] {
    for (const QList<TextMessage>& batch : std::as_const(messageBatches)) {
      for (const TextMessage& textMessage : batch)
        textMessages->insertTextMessage(textMessage);
      letTheBatchCommit(database);
    }
  };
  if (timed == Entities::TextMessages) {
    timer.start();
    writeMessages();
    return timer.nsecsElapsed() / 1e9;
  }
  writeMessages();
  timer.start();
  for (const QList<Attachment>& batch : std::as_const(attachmentBatches)) {
    for (const Attachment& attachment : batch)
      attachments->insertAttachment(attachment);
    letTheBatchCommit(database);
  }
  return timer.nsecsElapsed() / 1e9;
}

// Seconds per message (or per attachment) of the runs so far, by what was timed, entities and rooms.
std::map<std::tuple<Entities, int, int>, double>& secondsPerEntity() {
  static std::map<std::tuple<Entities, int, int>, double> figures;
  return figures;
}

// One profile in a folder of its own, as the application shell builds it.
struct Profile {
  explicit Profile(const HostPort& server) : client(dir.path(), server, QStringLiteral("alice"), kPassword) {}

  QTemporaryDir dir;
  bench_support::ClientProfile client;
};

struct StageTimes {
  QString text;
  double atSeconds;
};

// What the peer holds: messages and attachments spread evenly over the rooms; what is timed, the
// whole synchronisation or its attachment stage.
struct Workload {
  int messageCount;
  int roomCount;
  int attachmentCount;
  Entities timed;
};

const char* runOnce(benchmark::State& state, const Workload& workload);

void runBenchmark(benchmark::State& state, const Workload& workload, int itemCount) {
  for (auto _ : state) {
    const char* error = runOnce(state, workload);
    if (error) {
      state.SkipWithError(error);
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}

// range(0): messages in all, range(1): rooms they are spread over evenly.
void FirstSyncIntoEmptyProfile(benchmark::State& state) {
  const int messageCount = int(state.range(0));
  runBenchmark(state, {messageCount, int(state.range(1)), 0, Entities::TextMessages}, messageCount);
}

constexpr int kAttachmentsPerMessage = 10;
// The newest messages of each room come with their attachments in the text message stage, so the
// attachments go to older ones, and the attachment stage fetches them all.
constexpr int kNewestMessagesWithoutAttachments = 50;

// range(0): attachments in all, kAttachmentsPerMessage to a message; range(1): rooms.
void FirstSyncOfAttachments(benchmark::State& state) {
  const int attachmentCount = int(state.range(0));
  const int roomCount = int(state.range(1));
  const int messageCount = attachmentCount / kAttachmentsPerMessage + roomCount * kNewestMessagesWithoutAttachments;
  runBenchmark(state, {messageCount, roomCount, attachmentCount, Entities::Attachments}, attachmentCount);
}

// Spreads the attachments over the messages, oldest first, kAttachmentsPerMessage to each.
void addAttachments(PeerStore* store, const QList<qint64>& textMessageIds, qint64 roomId, int count) {
  for (int done = 0, m = 0; done < count && m < textMessageIds.size(); ++m) {
    const qint64 textMessageId = textMessageIds.at(m);
    const qint64 time = store->textMessage(textMessageId).lastModifiedUtcMillis();
    for (int i = 0; i < kAttachmentsPerMessage && done < count; ++i, ++done) {
      const qint64 attachmentId = store->nextId();
      store->putAttachment(Attachment(attachmentId, textMessageId, roomId,
                                      AttachmentState::ReadyForDownloadFromServerToClient,
                                      QStringLiteral("report-%1.pdf").arg(attachmentId), 100'000 + attachmentId,
                                      QByteArray(32, char(attachmentId)), AttachmentProperties(i % 2 == 0), time,
                                      time));
    }
  }
}

// One synchronisation with its counters; the error, or null.
const char* runOnce(benchmark::State& state, const Workload& workload) {
  const int messageCount = workload.messageCount;
  const int roomCount = workload.roomCount;
  {
    PeerOnItsOwnThread peerThread;
    HostPort serverAddress;
    // What the peer writes to its sockets, after encryption: the bytes the bare pair moves too.
    std::atomic<qint64> serverBytes = 0;
    QSet<QSslSocket*> counted;  // used on the peer's thread only
    peerThread.run([&] {
      peerThread.holder() = std::make_unique<ProtocolPeer>();
      ProtocolPeer& peer = peerThread.peer();
      peer.addAccount(QStringLiteral("alice"), kPassword, kAlice);
      peer.addAccount(QStringLiteral("bob"), kPassword, kBob);
      answerPingTimesRequests(peer);
      for (int r = 0; r < roomCount; ++r) {
        const qint64 roomId = kFirstRoomId + r;
        peer.store().addRoom(roomId, QStringLiteral("Room %1").arg(r), true, {kAlice, kBob});
        const int inRoom = messageCount / roomCount + (r < messageCount % roomCount ? 1 : 0);
        const QList<qint64> textMessageIds = peer.store().addTextMessages(
            roomId, r % 2 ? kAlice : kBob, inRoom, 1'700'000'000'000LL + r * 1'000'000'000LL, 1000, kText);
        const int attachmentsInRoom =
            workload.attachmentCount / roomCount + (r < workload.attachmentCount % roomCount ? 1 : 0);
        addAttachments(&peer.store(), textMessageIds, roomId, attachmentsInRoom);
      }
      if (!peer.start())
        return;
      serverAddress = peer.serverAddress();
      QObject::connect(&peer, &ProtocolPeer::connectionEncrypted, &peer, [&](quint64) {
        for (QSslSocket* socket : peer.findChildren<QSslSocket*>()) {
          if (counted.contains(socket))
            continue;
          counted.insert(socket);
          // The peer leaves Nagle's algorithm on: the tail of every answer larger than a segment
          // would wait for the client's delayed acknowledgement (40 ms on Linux), which is the
          // peer's cost, not the client's. The client's own socket has it off.
          socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
          QObject::connect(socket, &QSslSocket::encryptedBytesWritten, &peer, [&](qint64 n) { serverBytes += n; });
        }
      });
    });
    if (serverAddress.isNull())
      return "the peer did not start";

    // The client reads the system's authorities once its window is shown, long before a user has
    // typed a password; here they would be read on the first connection, inside the timed run.
    CaCertificateLoader::ensureExtraCaCertificatesLoaded();
    Profile profile(serverAddress);
    QElapsedTimer timer;
    std::vector<StageTimes> stages;
    bool done = false;
    bool succeeded = false;
    Controller* controller = profile.client.controller.get();
    QObject::connect(controller, &Controller::syncProgressInfoChanged, controller, [&, controller] {
      const SyncProgressInfo info = controller->syncProgressInfo();
      if (stages.empty() || stages.back().text != info.displayText())
        stages.push_back({info.displayText(), timer.nsecsElapsed() / 1e9});
      if (!info.isInProgress() && info.progress() == 1.0) {
        done = true;
        succeeded = info.displayText() == QStringLiteral("Synchronization completed successfully");
      }
    });
    timer.start();
    profile.client.network->login();
    if (!runEventLoopUntil([&] { return done; }, kTimeoutMillis) || !succeeded)
      return "the synchronisation did not complete";
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 stored = profile.client.model->engine()->textMessageEngine()->textMessageCount();
    if (stored != messageCount)
      return "the profile holds another number of messages";
    const int attachmentCount = workload.attachmentCount;
    if (profile.client.model->engine()->attachmentEngine()->attachmentCount() != attachmentCount)
      return "the profile holds another number of attachments";
    const double bareSeconds = bench::bareTlsSeconds(serverBytes, kTimeoutMillis);
    QList<qint64> roomIds;
    for (int r = 0; r < roomCount; ++r)
      roomIds.append(kFirstRoomId + r);
    PeerStore store;
    peerThread.run([&] { store = peerThread.peer().store(); });
    const double storageSeconds = storageAloneSeconds(store, roomIds, workload.timed);
    // The attachment stage runs from its first progress report to the next stage's, or the end.
    double timedSeconds = seconds;
    if (workload.timed == Entities::Attachments) {
      timedSeconds = 0;
      for (std::size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].text == controller_impl::SyncTexts::synchronizingAttachments())
          timedSeconds = (i + 1 < stages.size() ? stages[i + 1].atSeconds : seconds) - stages[i].atSeconds;
      }
    }
    const int timedCount = workload.timed == Entities::Attachments ? attachmentCount : messageCount;
    const char* unit = workload.timed == Entities::Attachments ? "attachment" : "message";
    state.SetIterationTime(timedSeconds);
    const bool attachments = workload.timed == Entities::Attachments;
    state.counters[attachments ? "attachments_per_s" : "msg_per_s"] = timedCount / timedSeconds;
    state.counters[attachments ? "us_per_attachment" : "us_per_msg"] = timedSeconds * 1e6 / timedCount;
    state.counters["MiB"] = serverBytes / 1048576.0;
    state.counters["bare_tls_s"] = bareSeconds;
    state.counters["x_bare_tls"] = bareSeconds > 0 ? seconds / bareSeconds : 0;
    state.counters["storage_s"] = storageSeconds;
    state.counters["x_storage"] = storageSeconds > 0 ? timedSeconds / storageSeconds : 0;
    std::fprintf(stdout, "  %d messages", messageCount);
    if (attachmentCount > 0)
      std::fprintf(stdout, " with %d attachments", attachmentCount);
    std::fprintf(stdout, " / %d rooms: %.2fs, %.2fx bare TLS (%.2fs)", roomCount, seconds,
                 bareSeconds > 0 ? seconds / bareSeconds : 0, bareSeconds);
    if (workload.timed == Entities::Attachments)
      std::fprintf(stdout, "; attachment stage %.2fs", timedSeconds);
    std::fprintf(stdout, ", %.1f us per %s, %.2fx storage alone (%.2fs); stages", timedSeconds * 1e6 / timedCount,
                 unit, storageSeconds > 0 ? timedSeconds / storageSeconds : 0, storageSeconds);
    for (std::size_t i = 0; i < stages.size(); ++i) {
      const double end = i + 1 < stages.size() ? stages[i + 1].atSeconds : seconds;
      std::fprintf(stdout, "  [%s %.2fs]", qPrintable(stages[i].text), end - stages[i].atSeconds);
    }
    std::fprintf(stdout, "\n");
    secondsPerEntity()[{workload.timed, timedCount, roomCount}] = timedSeconds / timedCount;
    const auto smallest = secondsPerEntity().find({workload.timed, 10'000, roomCount});
    if (timedCount > 10'000 && smallest != secondsPerEntity().end()) {
      std::fprintf(stdout, "  time per %s at %d vs 10000 in %d rooms: %.2fx\n", unit, timedCount, roomCount,
                   timedSeconds / timedCount / smallest->second);
    }
  }
  return nullptr;
}

BENCHMARK(FirstSyncIntoEmptyProfile)
    ->Args({10'000, 50})
    ->Args({10'000, 10})
    ->Args({50'000, 50})
    ->Args({100'000, 50})
    ->Args({100'000, 10})
    ->Args({100'000, 200})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(FirstSyncOfAttachments)
    ->Args({10'000, 50})
    ->Args({100'000, 50})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  // SYNC_BENCH_LOG keeps the debug lines, for a timeline of the exchanges
  // (QT_MESSAGE_PATTERN="%{time process} %{message}").
  return bench::runPeerBenchmarks(argc, argv, "SYNC_BENCH_LOG",
                                  "First synchronisation of an empty profile over TLS on loopback; x_bare_tls is its time as a ratio to "
                                  "a bare TLS socket pair moving the bytes the peer wrote, x_storage as a ratio to writing the same "
                                  "messages through the storage alone in batches of the same size, both measured in the same run.");
}
