// Attachment files through the whole client stack (database file, engine, model, controller,
// network) and the protocol peer over TLS on loopback: an upload from a file on disk until the
// server has verified it, and a download until the verified file is in place. Printed as MiB per
// second and as a ratio to a bare TLS socket pair moving the bytes that crossed the connection,
// measured in the same process, in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QSslSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "BareTlsPair.h"
#include "ClientProfile.h"
#include "controller/Controller.h"
#include "controller/ControllerNeeds.h"
#include "controller/SyncProgressInfo.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentState.h"
#include "model_types/TextMessage.h"
#include "model_types/UserSessionSettings.h"
#include "network/Network.h"
#include "network/UserLoginSettings.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/ProtocolPeer.h"

namespace {

constexpr qint64 kAlice = 501;
constexpr qint64 kBob = 502;
constexpr qint64 kRoomId = 10'000;
constexpr int kTimeoutMillis = 60 * 60 * 1000;
const QString kPassword = QStringLiteral("Bench-Pa55word-4418");

// One profile in a folder of its own, as the application shell builds it, downloading into it.
struct Profile {
  Profile(const HostPort& server, const QString& userName)
      : client(dir.path(), server, userName, kPassword, bench_support::Journal::SQLitesDefault, {downloads()}) {
    Controller* controller = client.controller.get();
    QObject::connect(controller, &Controller::syncProgressInfoChanged, controller, [this, controller] {
      const SyncProgressInfo info = controller->syncProgressInfo();
      if (!info.isInProgress() && info.progress() == 1.0) synchronised = true;
    });
  }

  QString downloads() const { return dir.filePath(QStringLiteral("downloads")); }
  AttachmentEngine* attachments() const { return client.model->engine()->attachmentEngine(); }
  bool loginAndSync() {
    client.network->login();
    return bench::runEventLoopUntil([this] { return synchronised; }, kTimeoutMillis);
  }

  QTemporaryDir dir;
  bench_support::ClientProfile client;
  bool synchronised = false;
};

QByteArray pseudoRandomBytes(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(4418);
  generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / qint64(sizeof(quint32)));
  return bytes;
}

// Counts what the peer's sockets write after encryption: the bytes the bare pair moves too.
class PeerWriteCounter {
 public:
  explicit PeerWriteCounter(ProtocolPeer& peer) {
    QObject::connect(&peer, &ProtocolPeer::connectionEncrypted, &peer, [this, &peer](quint64) {
      for (QSslSocket* socket : peer.findChildren<QSslSocket*>()) {
        if (m_counted.contains(socket))
          continue;
        m_counted.insert(socket);
        // As in the synchronisation benchmark: the tail of an answer must not wait for the
        // client's delayed acknowledgement, the peer's cost rather than the client's.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(socket, &QSslSocket::encryptedBytesWritten, &peer, [this](qint64 n) { bytes += n; });
      }
    });
  }
  qint64 bytes = 0;

 private:
  QSet<QSslSocket*> m_counted;
};

// The peer with both users in one room holding one message, listening.
std::unique_ptr<ProtocolPeer> startPeer(qint64* textMessageId) {
  auto peer = std::make_unique<ProtocolPeer>();
  peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
  peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
  answerPingTimesRequests(*peer);
  peer->store().addRoom(kRoomId, QStringLiteral("Files"), true, {kAlice, kBob});
  *textMessageId = peer->store().addTextMessages(kRoomId, kAlice, 1, 1'700'000'000'000LL).first();
  if (!peer->start())
    return nullptr;
  return peer;
}

void report(benchmark::State& state, qint64 fileSize, double seconds, qint64 wireBytes) {
  const double bareSeconds = bench::bareTlsSeconds(wireBytes, kTimeoutMillis);
  state.SetIterationTime(seconds);
  state.counters["MiB_per_s"] = fileSize / 1048576.0 / seconds;
  state.counters["wire_MiB"] = wireBytes / 1048576.0;
  state.counters["bare_tls_s"] = bareSeconds;
  state.counters["x_bare_tls"] = bareSeconds > 0 ? seconds / bareSeconds : 0;
}

// range(0): MiB. From the attach request to the attachment verified by the server and ready on
// the uploader's side: hashing, creation, chunks and verification.
void UploadFile(benchmark::State& state) {
  const qint64 fileSize = state.range(0) * 1024 * 1024;
  for (auto _ : state) {
    qint64 textMessageId = 0;
    std::unique_ptr<ProtocolPeer> peer = startPeer(&textMessageId);
    if (!peer) {
      state.SkipWithError("the peer did not start");
      break;
    }
    Profile alice(peer->serverAddress(), QStringLiteral("alice"));
    if (!alice.loginAndSync()) {
      state.SkipWithError("alice did not synchronise");
      break;
    }
    const QString path = alice.dir.filePath(QStringLiteral("upload.bin"));
    {
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(pseudoRandomBytes(fileSize)) != fileSize) {
        state.SkipWithError("the source file could not be written");
        break;
      }
    }
    const qint64 receivedBefore = peer->receivedByteCount();
    QElapsedTimer timer;
    timer.start();
    alice.client.controller->startAttachFilesWorkflow(textMessageId, {path});
    const bool ready = bench::runEventLoopUntil(
        [&] {
          const AttachmentSet set = alice.attachments()->attachmentsByTextMessageId(textMessageId);
          return !set.isEmpty() &&
                 set.attachments().first().attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient;
        },
        kTimeoutMillis);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!ready) {
      state.SkipWithError("the upload did not complete");
      break;
    }
    report(state, fileSize, seconds, peer->receivedByteCount() - receivedBefore);
  }
  state.SetBytesProcessed(state.iterations() * fileSize);
}

// range(0): MiB. From the download task to the verified file at its target.
void DownloadFile(benchmark::State& state) {
  const qint64 fileSize = state.range(0) * 1024 * 1024;
  for (auto _ : state) {
    qint64 textMessageId = 0;
    std::unique_ptr<ProtocolPeer> peer = startPeer(&textMessageId);
    if (!peer) {
      state.SkipWithError("the peer did not start");
      break;
    }
    const Attachment attachment =
        peer->seedAttachment(textMessageId, QStringLiteral("download.bin"), pseudoRandomBytes(fileSize));
    PeerWriteCounter written(*peer);
    Profile bob(peer->serverAddress(), QStringLiteral("bob"));
    if (!bob.loginAndSync() || bob.attachments()->findAttachmentByAttachmentId(attachment.attachmentId()).isNull()) {
      state.SkipWithError("bob did not synchronise the attachment");
      break;
    }
    const QString target = bob.downloads() + QStringLiteral("/download.bin");
    AttachmentDownloadTaskEngine* tasks = bob.client.model->engine()->attachmentDownloadTaskEngine();
    const qint64 writtenBefore = written.bytes;
    QElapsedTimer timer;
    timer.start();
    tasks->createAttachmentDownloadTask(
        AttachmentDownloadTask(attachment.attachmentId(), target, AttachmentDownloadTaskState::Active));
    const bool completed = bench::runEventLoopUntil(
        [&] {
          return tasks->findAttachmentDownloadTaskByAttachmentId(attachment.attachmentId()).state() ==
                 AttachmentDownloadTaskState::Completed;
        },
        kTimeoutMillis);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!completed || QFileInfo(target).size() != fileSize) {
      state.SkipWithError("the download did not complete");
      break;
    }
    report(state, fileSize, seconds, written.bytes - writtenBefore);
  }
  state.SetBytesProcessed(state.iterations() * fileSize);
}

BENCHMARK(UploadFile)->Arg(16)->Arg(64)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(DownloadFile)->Arg(16)->Arg(64)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runPeerBenchmarks(argc, argv, "TRANSFER_BENCH_LOG",
                                  "Attachment upload and download over TLS on loopback; x_bare_tls is the time as a ratio to a bare TLS "
                                  "socket pair moving the bytes that crossed the connection, measured in the same run.");
}
