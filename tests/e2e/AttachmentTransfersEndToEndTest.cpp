// Attachment files end to end between two users over real TLS: one user's client uploads a large
// file in chunks, the other user's client downloads it, and the downloaded file carries the same
// SHA-1 digest as the source. Both directions survive a connection cut off half-way and go on from
// where the bytes already moved end; a file spoiled on either way is never reported as ready or as
// downloaded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <memory>

#include "tests/controller/ControllerFixture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/EngineEvents.h"
#include "model/AttachmentDownloader.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/DownloadedFile.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentState.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/TextMessage.h"
#include "network/AntiCongestionQueue.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "protocol/NetworkMessageType.h"
#include "core/time/GreenTimerContext.h"
#include "tests/network/ManualTime.h"
#include "tests/peer/PeerLink.h"

namespace {

constexpr qint64 kBigFileSize = 50LL * 1024 * 1024;

// Deterministic bytes that do not compress, written straight to the file.
bool writePseudoRandomFile(const QString& path, qint64 size, quint32 seed) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QRandomGenerator generator(seed);
  QList<quint32> block(256 * 1024);
  for (qint64 written = 0; written < size;) {
    generator.fillRange(block.data(), block.size());
    const qint64 n = qMin<qint64>(block.size() * qint64(sizeof(quint32)), size - written);
    if (file.write(reinterpret_cast<const char*>(block.constData()), n) != n) return false;
    written += n;
  }
  return true;
}

QByteArray sha1OfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(&file);
  return hash.result();
}

// A whole client stack of one user whose model may write downloads into a folder of its own.
class TransferClient : public TestClient {
 public:
  TransferClient(const HostPort& server, const QString& userName)
      : TestClient(server, userName, kPassword, true) {
    createController();
  }

  QString downloadPath(const QString& name) const { return downloads() + QLatin1Char('/') + name; }
  AttachmentEngine* attachments() const { return engine()->attachmentEngine(); }

  // Logs in at once again rather than after the back-off pause.
  void reconnectNow() {
    if (!network->networkState().isOfflineOrServerUnreachable()) return;
    network->logout();
    network->login();
  }

  AttachmentState stateOf(qint64 attachmentId) const {
    return attachments()->findAttachmentByAttachmentId(attachmentId).attachmentState();
  }
  AttachmentDownloadTask downloadTask(qint64 attachmentId) const {
    return engine()->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(attachmentId);
  }
  void startDownload(qint64 attachmentId, const QString& path) {
    engine()->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
        AttachmentDownloadTask(attachmentId, path, AttachmentDownloadTaskState::Active));
  }
  qint64 downloadedSize(qint64 attachmentId) const {
    AttachmentDownloader* downloader = model->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(attachmentId);
    return downloader ? downloader->downloadedFile()->downloadedSize() : -1;
  }
};

class AttachmentTransfersEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_files.isValid());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    textMessageId = peer->store().addTextMessages(kTeamRoom, kAlice, 1, 1'600'000'000'000LL).first();
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<TransferClient>(peer->serverAddress(), QStringLiteral("alice"));
    bob = std::make_unique<TransferClient>(peer->serverAddress(), QStringLiteral("bob"));
    ASSERT_TRUE(alice->loginAndSync());
    ASSERT_TRUE(bob->loginAndSync());
  }

  QString sourcePath(const QString& name) const { return m_files.filePath(name); }

  // Alice attaches the file to the message; the attachment's id once Bob's client knows of it.
  qint64 aliceAttaches(const QString& path) {
    alice->controller->startAttachFilesWorkflow(textMessageId, {path});
    qint64 id = 0;
    waitUntil([&] {
      const AttachmentSet set = bob->attachments()->attachmentsByTextMessageId(textMessageId);
      if (set.isEmpty()) return false;
      id = set.attachments().first().attachmentId();
      return true;
    });
    return id;
  }

  // The download stalled by a lost connection holds its window until the unanswered requests
  // expire, and restarts from the partial size on its ten-second timer. The clock moves a second
  // at a time instead of waiting for that, with the loop running in real time between the steps
  // (the sockets need it); it stays manual to the end, so no timer is left due in a clock's future.
  bool recoverStalledDownload(qint64 attachmentId) {
    ManualTime time(QDateTime::currentMSecsSinceEpoch());
    const auto completed = [&] {
      return bob->downloadTask(attachmentId).state() == AttachmentDownloadTaskState::Completed;
    };
    QElapsedTimer real;
    real.start();
    while (!completed()) {
      if (real.elapsed() > 45'000) return false;
      for (int tick = 0; tick < 1000 / GreenTimerContext::kMasterIntervalMillis; ++tick) {
        time.advance(GreenTimerContext::kMasterIntervalMillis);
        QCoreApplication::processEvents();
      }
      bob->reconnectNow();
      waitUntil(completed, 200);
    }
    return true;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<TransferClient> alice;
  std::unique_ptr<TransferClient> bob;
  qint64 textMessageId = 0;

 private:
  QTemporaryDir m_files;
};

}  // namespace

TEST_F(AttachmentTransfersEndToEndTest, ALargeFileCutOffBothWaysArrivesByteIdentical) {
  const QString source = sourcePath(QStringLiteral("dataset.bin"));
  ASSERT_TRUE(writePseudoRandomFile(source, kBigFileSize, 20'261'217));
  const QByteArray sourceDigest = sha1OfFile(source);
  QElapsedTimer clock;
  clock.start();

  // Once a third of the file is on the server, the connection that brings the next chunk is cut.
  qint64 uploadId = 0;
  bool dropArmed = false;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (type != NetworkMessageType::AppendAttachmentChunkRequest || dropArmed || uploadId == 0) return;
    if (peer->attachmentContent(uploadId).size() < kBigFileSize / 3) return;
    dropArmed = true;
    peer->dropConnectionAfterChunks(1);
  });
  bool aliceLeftLogin = false;
  QObject::connect(alice->network.get(), &Network::networkStateChanged, alice->network.get(), [&] {
    if (!alice->network->isLoggedIn()) aliceLeftLogin = true;
  });
  uploadId = aliceAttaches(source);
  ASSERT_NE(uploadId, 0);

  ASSERT_TRUE(waitUntil([&] { return aliceLeftLogin; }, 60'000));
  const qint64 heldAtDrop = peer->attachmentContent(uploadId).size();
  EXPECT_GE(heldAtDrop, kBigFileSize / 3);
  EXPECT_LT(heldAtDrop, kBigFileSize);
  qint64 firstOffsetAfterDrop = -1;
  int sentBelowHeld = 0;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (type != NetworkMessageType::AppendAttachmentChunkRequest) return;
    const auto chunk = peer->lastReceivedAs<AppendAttachmentChunkRequest>(type);
    if (!chunk) return;
    if (firstOffsetAfterDrop < 0) firstOffsetAfterDrop = chunk->chunkOffset();
    if (chunk->chunkOffset() < heldAtDrop) ++sentBelowHeld;
  });
  alice->reconnectNow();
  ASSERT_TRUE(waitUntil(
      [&] { return bob->stateOf(uploadId) == AttachmentState::ReadyForDownloadFromServerToClient; }, 60'000));
  const double uploadSeconds = clock.nsecsElapsed() / 1e9;
  EXPECT_EQ(firstOffsetAfterDrop, heldAtDrop) << "the upload went on from the server's copy";
  EXPECT_EQ(sentBelowHeld, 0);
  EXPECT_EQ(peer->attachmentContent(uploadId).size(), kBigFileSize);
  EXPECT_EQ(QCryptographicHash::hash(peer->attachmentContent(uploadId), QCryptographicHash::Sha1), sourceDigest);
  EXPECT_EQ(alice->attachments()->findAttachmentByAttachmentId(uploadId).fileChecksum(), sourceDigest);
  EXPECT_TRUE(waitUntil([&] {
    return alice->engine()->attachmentUploadTaskEngine()->findAttachmentUploadTaskByAttachmentId(uploadId).isNull();
  }));

  // Bob downloads it; a third of the way the connection that got the next chunk is closed.
  clock.restart();
  const QString target = bob->downloadPath(QStringLiteral("dataset.bin"));
  bob->startDownload(uploadId, target);
  ASSERT_TRUE(waitUntil([&] { return bob->downloadedSize(uploadId) >= kBigFileSize / 3; }, 60'000));
  peer->closeConnectionAfterAnswers(NetworkMessageType::AttachmentChunkResponse, 1);
  ASSERT_TRUE(waitUntil([&] { return !bob->network->isLoggedIn(); }, 20'000));
  const qint64 partialAtDrop = bob->downloadedSize(uploadId);
  EXPECT_LT(partialAtDrop, kBigFileSize);
  EXPECT_NE(bob->downloadTask(uploadId).state(), AttachmentDownloadTaskState::Completed);
  EXPECT_FALSE(QFile::exists(target)) << "nothing at the target before the file is whole and verified";
  int askedBelowPartial = 0;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (type != NetworkMessageType::AttachmentChunkRequest) return;
    const auto request = peer->lastReceivedAs<AttachmentChunkRequest>(type);
    if (request && request->dataChunkOffset() < partialAtDrop) ++askedBelowPartial;
  });

  ASSERT_TRUE(recoverStalledDownload(uploadId));
  const double downloadSeconds = clock.nsecsElapsed() / 1e9;
  EXPECT_EQ(askedBelowPartial, 0) << "the download went on from the partial file";
  EXPECT_EQ(QFileInfo(target).size(), kBigFileSize);
  EXPECT_EQ(sha1OfFile(target), sourceDigest);
  EXPECT_EQ(QDir(bob->downloads()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dataset.bin")});
  std::printf("  50 MiB: upload with one cut %.1f s, download with one cut %.1f s (stall skipped by the clock)\n",
              uploadSeconds, downloadSeconds);
}

TEST_F(AttachmentTransfersEndToEndTest, AFileSpoiledOnEitherWayIsNeverReadyNorDownloaded) {
  // On the way up: the server's copy differs from the client's digest.
  const QString spoiledSource = sourcePath(QStringLiteral("spoiled.bin"));
  ASSERT_TRUE(writePseudoRandomFile(spoiledSource, 300'000, 7));
  peer->corruptNextChunk();
  const qint64 spoiledId = aliceAttaches(spoiledSource);
  ASSERT_NE(spoiledId, 0);
  ASSERT_TRUE(waitUntil([&] {
    return alice->stateOf(spoiledId) == AttachmentState::ChecksumVerificationOnServerSideMismatch &&
           bob->stateOf(spoiledId) == AttachmentState::ChecksumVerificationOnServerSideMismatch;
  }, 20'000));
  EXPECT_NE(peer->store().attachment(spoiledId).attachmentState(),
            AttachmentState(AttachmentState::ReadyForDownloadFromServerToClient));
  // Bob cannot have it: the server refuses the chunks and nothing lands at the target.
  const QString spoiledTarget = bob->downloadPath(QStringLiteral("spoiled.bin"));
  const int chunkRequestsBefore = peer->receivedCount(NetworkMessageType::AttachmentChunkRequest);
  bob->startDownload(spoiledId, spoiledTarget);
  // His requests go before a round trip's, the refusals come before its answer, and what he asks
  // again on them reaches the server before a second one's.
  ASSERT_TRUE(roundTrip(*bob->network));
  ASSERT_TRUE(roundTrip(*bob->network));
  EXPECT_GT(peer->receivedCount(NetworkMessageType::AttachmentChunkRequest), chunkRequestsBefore);
  EXPECT_LE(bob->downloadedSize(spoiledId), 0) << "no byte of it came";
  EXPECT_NE(bob->downloadTask(spoiledId).state(), AttachmentDownloadTaskState::Completed);
  EXPECT_FALSE(QFile::exists(spoiledTarget));

  // On the way down: a good upload, then a byte changed in what the server sends to Bob.
  const QString goodSource = sourcePath(QStringLiteral("good.bin"));
  ASSERT_TRUE(writePseudoRandomFile(goodSource, 700'000, 8));
  alice->controller->startAttachFilesWorkflow(textMessageId, {goodSource});
  qint64 goodId = 0;
  ASSERT_TRUE(waitUntil([&] {
    const AttachmentSet bobsAttachments = bob->attachments()->attachmentsByTextMessageId(textMessageId);
    for (const Attachment& attachment : bobsAttachments.attachments())
      if (attachment.attachmentId() != spoiledId &&
          attachment.attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient)
        goodId = attachment.attachmentId();
    return goodId != 0;
  }, 20'000));
  peer->setMessageHandler(NetworkMessageType::AttachmentChunkRequest, [this](PeerLink& link,
                                                                             const NetworkMessage& message) {
    const auto& request = static_cast<const AttachmentChunkRequest&>(message);
    QByteArray data = peer->attachmentContent(request.attachmentId()).mid(request.dataChunkOffset(),
                                                                          request.dataChunkLength());
    if (request.dataChunkOffset() == 0 && !data.isEmpty()) data[10] = char(data[10] ^ 0x01);
    link.send(AttachmentChunkResponse(request.requestId(), ResponseError(), request.attachmentId(),
                                      request.dataChunkOffset(), data));
  });
  const QString precious = bob->downloadPath(QStringLiteral("good.bin"));
  {
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Bob's own file of that name");
  }
  int completedWrites = 0;
  QObject::connect(bob->engine(), &Engine::engineEvent, bob->model.get(), [&](const EngineEvent& event) {
    if (event.type().value() == EngineEventType::AttachmentDownloadTaskUpdated &&
        static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event).attachmentDownloadTask().state() ==
            AttachmentDownloadTaskState::Completed)
      ++completedWrites;
  });
  bob->startDownload(goodId, precious);
  // The whole file comes, fails its digest, and the task goes without ever being completed.
  ASSERT_TRUE(waitUntil([&] { return bob->downloadTask(goodId).isNull(); }, 20'000));
  EXPECT_EQ(completedWrites, 0);
  QFile kept(precious);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("Bob's own file of that name"));
  EXPECT_EQ(QDir(bob->downloads()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("good.bin")});
}
