// Attachment upload against the protocol peer over real TLS: files go up in chunks and arrive
// byte for byte, an upload cut off by a dropped connection resumes where the server's copy ends,
// a file changed during the upload or a chunk spoiled on the way ends in a checksum mismatch and
// never as ready, pictures get thumbnails, and a late answer about the server's copy does not
// send bytes a second time.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <functional>
#include <optional>

#include "ControllerFixture.h"
#include "controller/MediaFileMetadataParser.h"
#include "controller/impl/AttachmentFileMetadataParser.h"
#include "controller/impl/AttachmentUploader.h"
#include "controller/impl/AttachmentUploaderPool.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/TextMessageEngine.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentState.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/TextMessage.h"
#include "network/RequestWatcher.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AttachmentFileInfoRequest.h"
#include "protocol/AttachmentFileInfoResponse.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateAttachmentResponse.h"
#include "protocol/PingTimesRequest.h"
#include "protocol/Request.h"
#include "protocol/SetAttachmentThumbnailRequest.h"
#include "model_types/AttachmentProperties.h"
#include "model_types/AttachmentUploadTaskState.h"
#include "support/LogCapture.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/PeerLink.h"

using controller_impl::AttachmentUploader;
using controller_impl::AttachmentUploaderPool;

namespace {

QByteArray randomBytes(qsizetype size, quint32 seed) {
  QRandomGenerator generator(seed);
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char(generator.bounded(256));
  return bytes;
}

class AttachmentUploadPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_files.isValid());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    textMessageId = peer->store().addTextMessages(kTeamRoom, kAlice, 1, 1'600'000'000'000LL).first();
    QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [this](quint64, short type) {
      if (type != NetworkMessageType::AppendAttachmentChunkRequest) return;
      const auto chunk = peer->lastReceivedAs<AppendAttachmentChunkRequest>(type);
      m_chunks.append({chunk->chunkOffset(), chunk->chunkData().size()});
    });
    ASSERT_TRUE(peer->start());
    client = std::make_unique<TestClient>(peer->serverAddress(), QStringLiteral("alice"), kPassword);
    client->createController();
    ASSERT_TRUE(client->loginAndSync());
  }

  QString writeFile(const QString& name, const QByteArray& content) {
    const QString path = m_files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  AttachmentEngine* attachments() const { return client->engine()->attachmentEngine(); }
  AttachmentUploadTaskEngine* tasks() const { return client->engine()->attachmentUploadTaskEngine(); }
  AttachmentUploaderPool* pool() const { return client->controller->findChild<AttachmentUploaderPool*>(); }

  // The one attachment of the message once the client stored it.
  Attachment waitForAttachmentOf(qint64 messageId) {
    Attachment found;
    waitUntil([&] {
      const AttachmentSet set = attachments()->attachmentsByTextMessageId(messageId);
      if (set.isEmpty()) return false;
      found = set.attachments().first();
      return true;
    });
    return found;
  }

  bool waitForState(qint64 attachmentId, AttachmentState::Value state, int timeoutMillis = 20'000) {
    return waitUntil(
        [&] { return attachments()->findAttachmentByAttachmentId(attachmentId).attachmentState() == state; },
        timeoutMillis);
  }

  // Ready on the server, ready here, and the upload task gone with its uploader.
  void expectUploaded(qint64 attachmentId, const QByteArray& content) {
    ASSERT_TRUE(waitForState(attachmentId, AttachmentState::ReadyForDownloadFromServerToClient));
    EXPECT_TRUE(waitUntil([&] { return tasks()->findAttachmentUploadTaskByAttachmentId(attachmentId).isNull(); }));
    EXPECT_TRUE(peer->attachmentContent(attachmentId) == content);
    EXPECT_EQ(peer->store().attachment(attachmentId).attachmentState(),
              AttachmentState(AttachmentState::ReadyForDownloadFromServerToClient));
    EXPECT_TRUE(waitUntil([&] { return pool()->findAttachmentUploaderByAttachmentId(attachmentId) == nullptr; }));
  }

  // Offset and length of every chunk the peer received, in arrival order (the peer itself keeps
  // only the newest messages).
  const QList<std::pair<qint64, qint64>>& receivedChunks() const { return m_chunks; }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<TestClient> client;
  qint64 textMessageId = 0;

 private:
  QTemporaryDir m_files;
  QList<std::pair<qint64, qint64>> m_chunks;
};

}  // namespace

TEST_F(AttachmentUploadPeerTest, AFileGoesUpInChunksAndArrivesByteForByte) {
  const QByteArray content = randomBytes(150'000, 11);
  const QString path = writeFile(QStringLiteral("report.bin"), content);
  client->controller->startAttachFilesWorkflow(textMessageId, {path});

  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  EXPECT_EQ(attachment.fileName(), QStringLiteral("report.bin"));
  EXPECT_EQ(attachment.fileSize(), content.size());
  expectUploaded(attachment.attachmentId(), content);

  // In many chunks, each at the end of what the server held, none sent twice.
  const auto chunks = receivedChunks();
  EXPECT_GT(chunks.size(), 10);
  qint64 end = 0;
  for (const auto& [offset, length] : chunks) {
    EXPECT_EQ(offset, end);
    end = offset + length;
  }
  EXPECT_EQ(end, content.size());
  // The checksum was calculated here and stored on the server.
  EXPECT_EQ(attachments()->findAttachmentByAttachmentId(attachment.attachmentId()).fileChecksum(),
            QCryptographicHash::hash(content, QCryptographicHash::Sha1));
  // No picture, no thumbnail.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetAttachmentThumbnailRequest), 0);
}

TEST_F(AttachmentUploadPeerTest, SendFilesMakesOneMessageAndSkipsWhatCannotBeRead) {
  const QByteArray first = randomBytes(5000, 21);
  const QByteArray second = randomBytes(3000, 22);
  const QString firstPath = writeFile(QStringLiteral("one.bin"), first);
  const QString secondPath = writeFile(QStringLiteral("two.bin"), second);
  const QString missingPath = firstPath + QStringLiteral(".missing");
  const int messagesBefore = peer->receivedCount(NetworkMessageType::CreateTextMessageRequest);

  client->controller->startSendFilesWorkflow(kTeamRoom, {firstPath, missingPath, secondPath});

  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::CreateAttachmentRequest) == 2; }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateTextMessageRequest), messagesBefore + 1);
  const auto requests = peer->receivedMessages(NetworkMessageType::CreateAttachmentRequest);
  QStringList names;
  for (const auto& message : requests) {
    const auto& request = static_cast<const CreateAttachmentRequest&>(*message);
    EXPECT_EQ(request.textMessageId(), -1);
    EXPECT_EQ(request.roomId(), kTeamRoom);
    names.append(request.fileName());
  }
  EXPECT_EQ(names, (QStringList{QStringLiteral("one.bin"), QStringLiteral("two.bin")}));

  // Both go with the new message, and both arrive whole.
  ASSERT_TRUE(waitUntil([&] { return attachments()->attachmentCount() == 2; }, 20'000));
  for (const Attachment& attachment :
       peer->store().attachmentsOfRoom(kTeamRoom)) {
    EXPECT_NE(attachment.textMessageId(), textMessageId);
    expectUploaded(attachment.attachmentId(), attachment.fileName() == QStringLiteral("one.bin") ? first : second);
  }
}

TEST_F(AttachmentUploadPeerTest, AnUploadCutOffByADroppedConnectionResumesWhereTheServerCopyEnds) {
  const QByteArray content = randomBytes(60'000, 31);
  const QString path = writeFile(QStringLiteral("big.bin"), content);
  peer->dropConnectionAfterChunks(8);
  bool leftLoggedIn = false;
  QObject::connect(client->network.get(), &Network::networkStateChanged, client->network.get(), [&] {
    if (client->network->networkState() != NetworkState::LoggedIn) leftLoggedIn = true;
  });
  client->controller->startAttachFilesWorkflow(textMessageId, {path});

  ASSERT_TRUE(waitUntil([&] { return leftLoggedIn; }, 20'000));
  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  const qint64 heldAtDrop = peer->attachmentContent(attachment.attachmentId()).size();
  EXPECT_GT(heldAtDrop, 0);
  EXPECT_LT(heldAtDrop, content.size());
  // Without a login the task stays and no uploader runs.
  EXPECT_FALSE(tasks()->findAttachmentUploadTaskByAttachmentId(attachment.attachmentId()).isNull());
  const auto chunksBefore = receivedChunks().size();
  if (client->network->networkState().isOfflineOrServerUnreachable()) {
    EXPECT_TRUE(pool()->attachmentUploaders().isEmpty());
    // Rather than wait for the back-off pause.
    client->network->logout();
    client->network->login();
  }
  expectUploaded(attachment.attachmentId(), content);
  // The new uploader asked what the server held and went on from there, without hashing again.
  EXPECT_GE(peer->receivedCount(NetworkMessageType::AttachmentFileInfoRequest), 1);
  const auto chunks = receivedChunks().mid(chunksBefore);
  ASSERT_FALSE(chunks.isEmpty());
  EXPECT_EQ(chunks.first().first, heldAtDrop);
}

TEST_F(AttachmentUploadPeerTest, AFileChangedDuringTheUploadEndsInAMismatchAndNotAsReady) {
  const QByteArray content = randomBytes(40'000, 41);
  const QString path = writeFile(QStringLiteral("moving.bin"), content);
  // Once the first chunk is on the server, the file changes in place: the same size, other bytes.
  bool changed = false;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (type != NetworkMessageType::AppendAttachmentChunkRequest || changed) return;
    changed = true;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(randomBytes(content.size(), 42));
  });
  client->controller->startAttachFilesWorkflow(textMessageId, {path});

  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  ASSERT_TRUE(waitForState(attachment.attachmentId(), AttachmentState::ChecksumVerificationOnServerSideMismatch));
  EXPECT_TRUE(changed);
  // The user sees the mismatch; the task stays and its uploader stands still.
  EXPECT_FALSE(tasks()->findAttachmentUploadTaskByAttachmentId(attachment.attachmentId()).isNull());
  AttachmentUploader* uploader = pool()->findAttachmentUploaderByAttachmentId(attachment.attachmentId());
  ASSERT_NE(uploader, nullptr);
  EXPECT_FALSE(uploader->isWatchdogActive());
  EXPECT_NE(peer->store().attachment(attachment.attachmentId()).attachmentState(),
            AttachmentState(AttachmentState::ReadyForDownloadFromServerToClient));
}

TEST_F(AttachmentUploadPeerTest, AChunkSpoiledOnTheWayIsNeverReportedAsSuccess) {
  const QByteArray content = randomBytes(20'000, 51);
  const QString path = writeFile(QStringLiteral("spoiled.bin"), content);
  peer->corruptNextChunk();
  client->controller->startAttachFilesWorkflow(textMessageId, {path});

  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  ASSERT_TRUE(waitForState(attachment.attachmentId(), AttachmentState::ChecksumVerificationOnServerSideMismatch));
  // Nothing arrives afterwards that would turn it into a success: whatever the server sent before
  // the answer to a later question has been handled by the time that answer is.
  RequestWatcher* probe = client->network->sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 1));
  QSignalSpy answered(probe, &RequestWatcher::response);
  ASSERT_TRUE(answered.wait(10'000));
  EXPECT_EQ(attachments()->findAttachmentByAttachmentId(attachment.attachmentId()).attachmentState(),
            AttachmentState(AttachmentState::ChecksumVerificationOnServerSideMismatch));
  EXPECT_FALSE(tasks()->findAttachmentUploadTaskByAttachmentId(attachment.attachmentId()).isNull());
}

TEST_F(AttachmentUploadPeerTest, APictureAttachedHereGetsItsThumbnail) {
  QImage picture(800, 600, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  const QString path = writeFile(QStringLiteral("photo.png"), png);
  client->controller->startAttachFilesWorkflow(textMessageId, {path});

  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  ASSERT_TRUE(waitUntil([&] { return !peer->attachmentThumbnail(attachment.attachmentId()).isEmpty(); }));
  const QImage thumbnail = QImage::fromData(peer->attachmentThumbnail(attachment.attachmentId()), "PNG");
  EXPECT_EQ(thumbnail.size(), QSize(400, 300));
  // It names the picture it stands for, so that the receivers size it as they size the picture.
  EXPECT_EQ(thumbnail.text(QStringLiteral("PictureSize")), QStringLiteral("800x600"));
  expectUploaded(attachment.attachmentId(), png);
  // The attachment gained its thumbnail flag through the server's event, and the client asked for it.
  EXPECT_TRUE(waitUntil([&] { return attachments()->findAttachmentByAttachmentId(attachment.attachmentId()).properties().hasThumbnail(); }));
  EXPECT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::AttachmentThumbnailRequest) >= 1; }));
}

// The parser hands the picture of the file to the client's one PNG encoder, the image helpers'; a
// picture the encoder refuses (libpng takes no line a million pixels wide) is logged with their
// line and no thumbnail goes to the server, where an empty one would stand for the picture.
TEST_F(AttachmentUploadPeerTest, AThumbnailTheEncoderRefusesIsLoggedAndNotSent) {
  const QString path = writeFile(QStringLiteral("photo.png"), QByteArray("read by nobody here"));
  struct Case {
    const char* name;
    QSize size;
    bool sent;
  };
  const Case cases[] = {{"a thumbnail", {300, 200}, true}, {"wider than PNG allows", {1'000'001, 1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MediaFileMetadata metadata;
    metadata.m_image = QImage(c.size, QImage::Format_RGB32);
    metadata.m_image.fill(Qt::darkCyan);
    metadata.m_pictureSize = c.size;
    const int sentBefore = peer->receivedCount(NetworkMessageType::SetAttachmentThumbnailRequest);
    LogCapture log;
    controller_impl::AttachmentFileMetadataParser parser(path, 4242, client->network.get(), client->engine(),
                                                         nullptr);
    parser.onMetadataReady(metadata);
    // Whatever the parser sent has reached the peer by the time the answer to a later question is back.
    RequestWatcher* probe = client->network->sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 1));
    QSignalSpy answered(probe, &RequestWatcher::response);
    ASSERT_TRUE(answered.wait(10'000));

    EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetAttachmentThumbnailRequest) - sentBefore, c.sent ? 1 : 0);
    EXPECT_EQ(log.messages(QtCriticalMsg).contains(QStringLiteral("QImage::save failed")), !c.sent)
        << log.messages().join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Cannot encode image as PNG")));
    for (const LogCapture::Entry& entry : log.entries()) {
      // The log line names the routine as the image helpers are named.
      if (entry.message == QStringLiteral("QImage::save failed")) {
        EXPECT_TRUE(entry.function.contains(QStringLiteral("ImageUtil::toPngData("))) << entry.function.toStdString();
      }
    }
    if (c.sent) {
      const auto sent = peer->lastReceivedAs<SetAttachmentThumbnailRequest>(
          NetworkMessageType::SetAttachmentThumbnailRequest);
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->attachmentId(), 4242);
      EXPECT_EQ(QImage::fromData(sent->thumbnailImageData(), "PNG").size(), c.size);
    }
  }
}

TEST_F(AttachmentUploadPeerTest, ALateFileInfoAnswerDoesNotSendChunksInFlightASecondTime) {
  const QByteArray content = randomBytes(80'000, 61);
  const QString path = writeFile(QStringLiteral("late.bin"), content);
  // The server answers the file info question only later, with the size it held when asked.
  std::optional<AttachmentFileInfoResponse> heldAnswer;
  quint64 heldConnection = 0;
  peer->setMessageHandler(NetworkMessageType::AttachmentFileInfoRequest, [&](PeerLink& link, const NetworkMessage& message) {
    const auto& request = static_cast<const AttachmentFileInfoRequest&>(message);
    const qint64 held = peer->attachmentContent(request.attachmentId()).size();
    heldAnswer = AttachmentFileInfoResponse(request.requestId(), request.attachmentId(), held > 0, held);
    heldConnection = link.connectionId();
  });
  // The answer goes out right behind the answer to a later chunk, so that the client has sent more
  // chunks after its question when the answer reaches it.
  int chunksAtQuestion = -1;
  QObject::connect(peer.get(), &ProtocolPeer::messageReceived, peer.get(), [&](quint64, short type) {
    if (type != NetworkMessageType::AppendAttachmentChunkRequest || !heldAnswer || chunksAtQuestion < 0) return;
    if (peer->receivedCount(NetworkMessageType::AppendAttachmentChunkRequest) < chunksAtQuestion + 3) return;
    if (PeerLink* link = peer->link(heldConnection)) link->send(*heldAnswer);
    heldAnswer.reset();
    chunksAtQuestion = -1;
  });
  client->controller->startAttachFilesWorkflow(textMessageId, {path});
  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::AppendAttachmentChunkRequest) >= 5; }));
  AttachmentUploader* uploader = pool()->findAttachmentUploaderByAttachmentId(attachment.attachmentId());
  ASSERT_NE(uploader, nullptr);
  // What the watchdog does after a quiet spell: ask the server what it holds.
  chunksAtQuestion = peer->receivedCount(NetworkMessageType::AppendAttachmentChunkRequest);
  uploader->onTimeout();

  expectUploaded(attachment.attachmentId(), content);
  EXPECT_FALSE(heldAnswer.has_value());
  // Every chunk continued the server's copy: no bytes were sent twice and none was refused.
  qint64 end = 0;
  for (const auto& [offset, length] : receivedChunks()) {
    EXPECT_EQ(offset, end);
    end = offset + length;
  }
  EXPECT_EQ(end, content.size());
}

TEST_F(AttachmentUploadPeerTest, WhatCannotBeAttachedIsSkippedAndLogged) {
  const QString path = writeFile(QStringLiteral("fine.bin"), randomBytes(2000, 71));
  LogCapture log;
  // A message that is not stored: nothing at all goes out.
  client->controller->startAttachFilesWorkflow(987654, {path});
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("TextMessage not found by textMessageId= 987654")));
  // A folder passes the readability check but is no regular file.
  const QString folder = QFileInfo(path).absolutePath();
  client->controller->startAttachFilesWorkflow(textMessageId, {folder, path});
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Is not a file:")));

  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::CreateAttachmentRequest) >= 1; }));
  const Attachment attachment = waitForAttachmentOf(textMessageId);
  ASSERT_FALSE(attachment.isNull());
  expectUploaded(attachment.attachmentId(), randomBytes(2000, 71));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreateAttachmentRequest), 1);
}

TEST_F(AttachmentUploadPeerTest, ACreationAnswerToAnUnknownRequestStoresTheAttachmentButUploadsNothing) {
  const Attachment stranger(777001, textMessageId, kTeamRoom, AttachmentState::Initial, QStringLiteral("x.bin"), 10,
                            QByteArray(), AttachmentProperties(), 1'600'000'000'000LL, 1'600'000'000'000LL);
  LogCapture log;
  emit client->network->networkMessage(CreateAttachmentResponse(424242, stranger));
  EXPECT_FALSE(attachments()->findAttachmentByAttachmentId(777001).isNull());
  EXPECT_TRUE(tasks()->findAttachmentUploadTaskByAttachmentId(777001).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("QFileInfo not found by requestId= 424242")));
}

TEST_F(AttachmentUploadPeerTest, ThePoolKeepsOneUploaderPerActiveTaskWhileLoggedIn) {
  // Two attachments the server holds whole already: their uploaders find nothing to send, and the
  // next synchronisation keeps them.
  const QString firstPath = writeFile(QStringLiteral("a.bin"), randomBytes(100, 81));
  const QString secondPath = writeFile(QStringLiteral("b.bin"), randomBytes(100, 82));
  QList<qint64> ids;
  for (const QString& path : {firstPath, secondPath}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Attachment seeded =
        peer->seedAttachment(textMessageId, QFileInfo(path).fileName(), file.readAll(), QByteArray(), kAlice);
    attachments()->createAttachment(seeded);
    ids.append(seeded.attachmentId());
  }
  const qint64 firstId = ids.at(0);
  const qint64 secondId = ids.at(1);
  tasks()->createAttachmentUploadTask(AttachmentUploadTask(firstId, firstPath, AttachmentUploadTaskState::Active));
  tasks()->createAttachmentUploadTask(AttachmentUploadTask(secondId, secondPath, AttachmentUploadTaskState::Active));
  ASSERT_EQ(pool()->attachmentUploaders().size(), 2);
  AttachmentUploader* second = pool()->findAttachmentUploaderByAttachmentId(secondId);

  // Pausing one retires only its uploader; resuming makes a new one.
  tasks()->updateAttachmentUploadTask(AttachmentUploadTask(firstId, firstPath, AttachmentUploadTaskState::Paused));
  EXPECT_EQ(pool()->findAttachmentUploaderByAttachmentId(firstId), nullptr);
  EXPECT_EQ(pool()->findAttachmentUploaderByAttachmentId(secondId), second);
  tasks()->updateAttachmentUploadTask(AttachmentUploadTask(firstId, firstPath, AttachmentUploadTaskState::Active));
  EXPECT_NE(pool()->findAttachmentUploaderByAttachmentId(firstId), nullptr);

  // Leaving the logged-in state retires all; logging in again brings one per active task back.
  client->network->logout();
  ASSERT_TRUE(client->waitForState(NetworkState::Offline));
  EXPECT_TRUE(pool()->attachmentUploaders().isEmpty());
  tasks()->updateAttachmentUploadTask(AttachmentUploadTask(secondId, secondPath, AttachmentUploadTaskState::Paused));
  client->network->login();
  ASSERT_TRUE(client->waitForState(NetworkState::LoggedIn));
  ASSERT_EQ(pool()->attachmentUploaders().size(), 1);
  EXPECT_NE(pool()->findAttachmentUploaderByAttachmentId(firstId), nullptr);

  // A deleted task takes its uploader with it.
  tasks()->deleteAttachmentUploadTaskByAttachmentId(firstId);
  EXPECT_TRUE(pool()->attachmentUploaders().isEmpty());
}
