// Attachment files at the peer as connected clients see them: a record is created for a text
// message, the uploader reports the file's digest and appends chunks at the offset where the
// peer's copy ends, the peer verifies the whole and announces each state to every member of the
// room; an interrupted upload resumes at the size the peer reports; downloads serve byte ranges
// with the offset echoed; thumbnails are stored and fetched.
#include <QCryptographicHash>

#include "PeerTestFixture.h"
#include "core/misc/RandomUtil.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AppendAttachmentChunkResponse.h"
#include "protocol/AttachmentChecksumCalculationProgressBroadcast.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "protocol/AttachmentCreatedEvent.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/AttachmentDeletedEvent.h"
#include "protocol/AttachmentFileInfoRequest.h"
#include "protocol/AttachmentFileInfoResponse.h"
#include "protocol/AttachmentThumbnailRequest.h"
#include "protocol/AttachmentThumbnailResponse.h"
#include "protocol/AttachmentUpdatedEvent.h"
#include "protocol/AttachmentUploadProgressEvent.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateAttachmentResponse.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/CreateTextMessageResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/SetAttachmentFileChecksumRequest.h"
#include "protocol/SetAttachmentFileChecksumResponse.h"
#include "protocol/SetAttachmentThumbnailRequest.h"
#include "protocol/SetAttachmentThumbnailResponse.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "protocol/UpdateAttachmentStateResponse.h"
#include "tests/peer/PeerManyFiles.h"

namespace {

// Plays attachment traffic between a peer and three logged-in probes and checks answers,
// announcements and the peer's stored state against each other. The helpers send one request and
// take its answer, while createForUpload and uploadFrom chain such steps into a whole upload:
// create, announce hashing, declare the digest, append chunks. Completing the declared size starts
// the verification, which yields two updates, the verifying state and then the result. Events wait
// at each probe until taken, so a test has to take the updates it causes in order, or a later
// nextUpdate returns an older state.
constexpr qint64 kOtherRoomId = 7002;

// The raw 20 bytes rather than hex text, which is the form the checksum request carries and the
// record is compared in.
QByteArray sha1(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1); }

}  // namespace

// Alice is in both rooms, Bob in the team room alone and Carol in the other room alone. For an
// attachment of Alice in the team room the three probes therefore stand for the uploader, another
// member and an outsider.
class PeerTransfersTest : public PeerTestFixture {
 protected:
  void SetUp() override {
    // The base creates and starts the peer, so it has to run before accounts and rooms can be
    // added to it.
    PeerTestFixture::SetUp();
    peer->addAccount(QStringLiteral("carol"), kCarolPassword, kCarolId);
    peer->addRoom(PeerRoom{kTeamRoomId, QStringLiteral("Team"), true, {kAliceId, kBobId}});
    peer->addRoom(PeerRoom{kOtherRoomId, QStringLiteral("Elsewhere"), true, {kAliceId, kCarolId}});
    // Posted while no probe is connected yet, so the tests do not find its created event among
    // those they cause themselves.
    textMessageId = peer->postTextMessage(kAliceId, kTeamRoomId, QStringLiteral("files")).textMessageId();
    aliceProbe = loggedIn(QStringLiteral("alice"), kAlicePassword);
    bobProbe = loggedIn(QStringLiteral("bob"), kBobPassword);
    carolProbe = loggedIn(QStringLiteral("carol"), kCarolPassword);
  }

  // Opens a new connection on each call, so it also serves to bring a user back after a drop. The
  // earlier probe stays in the fixture's list until TearDown.
  PeerProbeClient* loggedIn(const QString& userName, const QString& password) {
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    EXPECT_TRUE(login && login->status() == LoginResponseStatus::Success);
    return probe;
  }

  // Returns a null record when the peer refuses or does not answer, and callers tell success by
  // isNull. A refusal is no failure here, because some tests ask for one. The created events the
  // request causes are not taken and stay waiting at the members' probes.
  Attachment create(PeerProbeClient* probe, qint64 roomId, qint64 messageId, qint64 fileSize) {
    const CreateAttachmentRequest request(Request::nextRequestId(), roomId, messageId, QStringLiteral("report.bin"),
                                          fileSize);
    probe->send(request);
    const auto response = probe->take<CreateAttachmentResponse>(NetworkMessageType::CreateAttachmentResponse);
    EXPECT_TRUE(response);
    // A missing answer is compared as 0, so the test records a failure instead of reading through
    // a null pointer.
    EXPECT_EQ(response ? response->requestId() : 0, request.requestId());
    return response ? response->attachment() : Attachment();
  }

  // The record of the next updated event each probe gets; they must agree.
  Attachment nextUpdate(const QList<PeerProbeClient*>& probesToAsk) {
    // Takes one updated event from each probe in turn. After hashing and declaring a digest, for
    // example, two calls are needed: the first gives the hashing state, the second the upload
    // state.
    Attachment first;
    for (PeerProbeClient* probe : probesToAsk) {
      const auto event = probe->take<AttachmentUpdatedEvent>(NetworkMessageType::AttachmentUpdatedEvent);
      EXPECT_TRUE(event);
      // The null record returned here does not have the state the caller expects, so the caller's
      // comparison fails too. Probes later in the list keep their event.
      if (!event) {
        return Attachment();
      }
      // The first probe's record becomes the measure for the others. Whole records are compared,
      // so members who were told different sizes, times or states are noticed.
      if (first.isNull()) {
        first = event->attachment();
      }
      EXPECT_EQ(event->attachment(), first);
    }
    return first;
  }

  // Created by Alice, hashed and declared: the record in the upload state.
  Attachment createForUpload(const QByteArray& content, const QByteArray& declaredChecksum) {
    const Attachment created = create(aliceProbe, kTeamRoomId, textMessageId, content.size());
    EXPECT_FALSE(created.isNull());
    // The response to this request is not taken here. The update that follows is what tells both
    // members of the new state.
    aliceProbe->send(UpdateAttachmentStateRequest(Request::nextRequestId(), created.attachmentId(),
                                                  AttachmentState::ChecksumCalculationOnClientSideInProgress));
    // Both probes have to take the hashing update now, otherwise the nextUpdate after the digest
    // would return it in place of the upload state.
    EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
              AttachmentState::ChecksumCalculationOnClientSideInProgress);
    // The digest is passed in separately from the content so that a test can declare a wrong one.
    // The peer accepts it here all the same, since it has no bytes to compare it with yet.
    aliceProbe->send(SetAttachmentFileChecksumRequest(Request::nextRequestId(), created.attachmentId(), declaredChecksum));
    const auto declared =
        aliceProbe->take<SetAttachmentFileChecksumResponse>(NetworkMessageType::SetAttachmentFileChecksumResponse);
    EXPECT_TRUE(declared && !declared->error().hasError());
    // Declaring the digest moves the record to the upload state by itself; no second state request
    // is sent.
    const Attachment uploading = nextUpdate({aliceProbe, bobProbe});
    EXPECT_EQ(uploading.attachmentState(), AttachmentState::UploadFromClientToServerInProgress);
    EXPECT_EQ(uploading.fileChecksum(), declaredChecksum);
    return uploading;
  }

  // Sends one chunk and waits for its answer, so there is no more than one chunk under way. A test
  // that needs several at once has to send the requests itself.
  AppendAttachmentChunkError appendChunk(PeerProbeClient* probe, qint64 attachmentId, qint64 offset,
                                         const QByteArray& data) {
    const AppendAttachmentChunkRequest request(Request::nextRequestId(), attachmentId, offset, data);
    probe->send(request);
    const auto response = probe->take<AppendAttachmentChunkResponse>(NetworkMessageType::AppendAttachmentChunkResponse);
    EXPECT_TRUE(response);
    // No test expects UnknownError, so a missing answer also fails the comparison made by the
    // caller.
    if (!response) {
      return AppendAttachmentChunkError::UnknownError;
    }
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->attachmentId(), attachmentId);
    return response->error();
  }

  // Chunks that grow as the client's do, from the offset on; each must be accepted.
  void uploadFrom(qint64 attachmentId, const QByteArray& content, qint64 offset) {
    // The length grows fourfold up to 1 MiB: 1024, 4096, 16384, 65536, 262144, 1048576, then
    // 1048576 again and again. It starts at 1024 even when an upload resumes in the middle.
    qint64 length = 1024;
    while (offset < content.size()) {
      // mid cuts the last chunk at the end of the content, so a shorter rest needs no case of its
      // own.
      const QByteArray chunk = content.mid(offset, length);
      // ASSERT_EQ needs a function that returns void. On a refused chunk it leaves this helper,
      // and the test goes on to its own checks.
      ASSERT_EQ(appendChunk(aliceProbe, attachmentId, offset, chunk), AppendAttachmentChunkError::Ok);
      // Advancing by the size really sent makes the offset land exactly on the content's size,
      // which ends the loop. An offset already at the end sends nothing.
      offset += chunk.size();
      length = qMin<qint64>(length * 4, 1024 * 1024);
    }
  }

  // Asks for one byte range. The result is null when no answer came; a refusal comes back as a
  // response with its error set, so callers check the pointer first and the error afterwards.
  QSharedPointer<AttachmentChunkResponse> download(PeerProbeClient* probe, qint64 attachmentId, qint64 offset,
                                                   int length) {
    const AttachmentChunkRequest request(Request::nextRequestId(), attachmentId, offset, length);
    probe->send(request);
    const auto response = probe->take<AttachmentChunkResponse>(NetworkMessageType::AttachmentChunkResponse);
    EXPECT_TRUE(response);
    EXPECT_EQ(response ? response->requestId() : 0, request.requestId());
    return response;
  }

  // The message of Alice in the team room that most attachments here are attached to.
  qint64 textMessageId = 0;
  // The three probes are owned by the fixture's list, which TearDown clears. The pointers are
  // plain views into it, and aliceProbe is set to a new probe when a test logs Alice in again.
  PeerProbeClient* aliceProbe = nullptr;
  PeerProbeClient* bobProbe = nullptr;
  PeerProbeClient* carolProbe = nullptr;
};

// The demo's message of many files: the message, then each file ready for download, every one
// announced to each member as it is stored, named so that the names sort as they were made.
TEST_F(PeerTransfersTest, AMessageOfManyFilesIsAnnouncedFileByFileToTheMembers) {
  const TextMessage message =
      peer_many_files::postMessageWithFiles(*peer, kBobId, kTeamRoomId, QStringLiteral("Three files"), 3);
  ASSERT_FALSE(message.isNull());
  for (PeerProbeClient* member : {aliceProbe, bobProbe}) {
    ASSERT_TRUE(member->take<TextMessageCreatedEvent>(NetworkMessageType::TextMessageCreatedEvent));
    for (int i = 0; i < 3; ++i) {
      const auto event = member->take<AttachmentCreatedEvent>(NetworkMessageType::AttachmentCreatedEvent);
      ASSERT_TRUE(event) << i;
      EXPECT_EQ(event->attachment().textMessageId(), message.textMessageId());
      EXPECT_EQ(event->attachment().fileName(), peer_many_files::fileName(i));
      EXPECT_EQ(event->attachment().attachmentState(), AttachmentState::ReadyForDownloadFromServerToClient);
      // The announced record has to equal the stored one in full, not just in the fields checked
      // above.
      EXPECT_EQ(event->attachment(), peer->store().attachment(event->attachment().attachmentId()));
    }
  }
  // Carol is not in the team room. The probe waits a short while, since an event sent to her by
  // mistake could still be on its way.
  EXPECT_TRUE(carolProbe->takeEnvelope(NetworkMessageType::AttachmentCreatedEvent, kNothingMillis).isEmpty());
  // The index counts from 0 and the number in the name from 1, so index 1999 gives 2000.
  EXPECT_EQ(peer_many_files::fileName(1999), QStringLiteral("file-2000.txt"));
  // Who may not post there posts nothing.
  EXPECT_TRUE(peer_many_files::postMessageWithFiles(*peer, kCarolId, kTeamRoomId, QString(), 3).isNull());
  // Still the three files of the first call, so the refused one left no attachments behind.
  EXPECT_EQ(peer->store().attachmentsOfRoom(kTeamRoomId).size(), 3);
}

TEST_F(PeerTransfersTest, AChunkedUploadIsVerifiedStoredAsSentAndAnnouncedToEveryMember) {
  // 3146245 bytes, enough to reach the largest chunk size and to end on an odd rest. The first
  // five chunks make 349184 bytes, two of 1048576 follow, and the eighth carries the remaining
  // 699909.
  const QByteArray content = RandomUtil::randomByteArray(3 * 1024 * 1024 + 517);
  const Attachment created = create(aliceProbe, kTeamRoomId, textMessageId, content.size());
  ASSERT_FALSE(created.isNull());
  EXPECT_EQ(created.attachmentState(), AttachmentState::Initial);
  EXPECT_EQ(created.textMessageId(), textMessageId);
  EXPECT_EQ(created.roomId(), kTeamRoomId);
  EXPECT_EQ(created.fileSize(), content.size());
  EXPECT_EQ(created.fileName(), QStringLiteral("report.bin"));
  EXPECT_TRUE(created.fileChecksum().isEmpty());
  // Both members, the uploader included, are told of the same record that the response carried.
  for (PeerProbeClient* member : {aliceProbe, bobProbe}) {
    const auto event = member->take<AttachmentCreatedEvent>(NetworkMessageType::AttachmentCreatedEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->attachment(), created);
  }
  EXPECT_TRUE(carolProbe->takeEnvelope(NetworkMessageType::AttachmentCreatedEvent, kNothingMillis).isEmpty());

  // The steps of createForUpload are written out here so that the response and the record can be
  // checked at each stage.
  aliceProbe->send(UpdateAttachmentStateRequest(Request::nextRequestId(), created.attachmentId(),
                                                AttachmentState::ChecksumCalculationOnClientSideInProgress));
  const auto stateSet = aliceProbe->take<UpdateAttachmentStateResponse>(NetworkMessageType::UpdateAttachmentStateResponse);
  ASSERT_TRUE(stateSet);
  EXPECT_FALSE(stateSet->error().hasError());
  const Attachment hashing = nextUpdate({aliceProbe, bobProbe});
  EXPECT_EQ(hashing.attachmentState(), AttachmentState::ChecksumCalculationOnClientSideInProgress);
  // Strictly greater: a change that kept the time of the creation would fail, even if both fell
  // into one millisecond.
  EXPECT_GT(hashing.lastModifiedUtcMillis(), created.lastModifiedUtcMillis());

  aliceProbe->send(SetAttachmentFileChecksumRequest(Request::nextRequestId(), created.attachmentId(), sha1(content)));
  ASSERT_TRUE(aliceProbe->take<SetAttachmentFileChecksumResponse>(NetworkMessageType::SetAttachmentFileChecksumResponse));
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(), AttachmentState::UploadFromClientToServerInProgress);

  // The last chunk reaches the declared size, and that alone starts the verification. No request
  // from the client asks for it.
  uploadFrom(created.attachmentId(), content, 0);
  const Attachment verifying = nextUpdate({aliceProbe, bobProbe});
  EXPECT_EQ(verifying.attachmentState(), AttachmentState::ChecksumVerificationOnServerSideInProgress);
  // The result comes as an update of its own after the verifying state, so it takes a second call.
  const Attachment ready = nextUpdate({aliceProbe, bobProbe});
  EXPECT_EQ(ready.attachmentState(), AttachmentState::ReadyForDownloadFromServerToClient);
  EXPECT_EQ(ready.fileChecksum(), sha1(content));
  // Compares the announcement with the store, and the next check compares the kept bytes with
  // those sent. Both are needed, as the record alone says nothing about the content.
  EXPECT_EQ(ready, peer->store().attachment(created.attachmentId()));
  EXPECT_EQ(peer->attachmentContent(created.attachmentId()), content);
  EXPECT_TRUE(carolProbe->takeEnvelope(NetworkMessageType::AttachmentUpdatedEvent, kNothingMillis).isEmpty());

  // Every member saw the bytes arrive, the last report being the whole file.
  QSharedPointer<AttachmentUploadProgressEvent> lastProgress;
  // The number of reports is not fixed, so they are taken until none arrives for a while and the
  // last one is kept. Without a single report the pointer stays null and the assertion below
  // fails.
  while (auto progress = bobProbe->take<AttachmentUploadProgressEvent>(NetworkMessageType::AttachmentUploadProgressEvent,
                                                                       kNothingMillis)) {
    lastProgress = progress;
  }
  ASSERT_TRUE(lastProgress);
  EXPECT_EQ(lastProgress->numberOfBytesDone(), content.size());
}

TEST_F(PeerTransfersTest, ChunksThatDoNotContinueTheCopyOrComeFromTheWrongUserAreRefused) {
  const QByteArray content = RandomUtil::randomByteArray(10000);
  const Attachment uploading = createForUpload(content, sha1(content));
  // The copy now ends at 4000 of 10000 bytes, the point from which the cases below are worked out.
  ASSERT_EQ(appendChunk(aliceProbe, uploading.attachmentId(), 0, content.left(4000)), AppendAttachmentChunkError::Ok);
  // Created but neither hashed nor given a digest, so it is still in its first state when a chunk
  // is sent to it.
  const Attachment notDeclared = create(aliceProbe, kTeamRoomId, textMessageId, 100);

  struct Case {
    const char* name;
    PeerProbeClient* probe;
    qint64 attachmentId;
    qint64 offset;
    QByteArray data;
    AppendAttachmentChunkError::Value expected;
  };
  // With the copy ending at 4000, the offsets 5000, 0 and -1 are all wrong. At the right offset,
  // 6001 bytes would end at 10001, one past the declared size. Bob and Carol send chunks that
  // would fit, so their refusal is due to who they are, and they get the same error as for an
  // unknown id.
  const QList<Case> cases = {
      {"a gap after the copy", aliceProbe, uploading.attachmentId(), 5000, content.mid(5000, 1000),
       AppendAttachmentChunkError::WrongChunkOffsetError},
      {"a chunk sent again", aliceProbe, uploading.attachmentId(), 0, content.left(4000),
       AppendAttachmentChunkError::WrongChunkOffsetError},
      {"a negative offset", aliceProbe, uploading.attachmentId(), -1, content.left(10),
       AppendAttachmentChunkError::WrongChunkOffsetError},
      {"past the declared size", aliceProbe, uploading.attachmentId(), 4000, QByteArray(6001, 'x'),
       AppendAttachmentChunkError::ChunkDataTooLongError},
      {"before the digest is known", aliceProbe, notDeclared.attachmentId(), 0, QByteArray(10, 'x'),
       AppendAttachmentChunkError::WrongAttachmentStateError},
      {"no such attachment", aliceProbe, 987654, 0, QByteArray(10, 'x'),
       AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError},
      {"a member who is not the uploader", bobProbe, uploading.attachmentId(), 4000, content.mid(4000, 100),
       AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError},
      {"no member of the room", carolProbe, uploading.attachmentId(), 4000, content.mid(4000, 100),
       AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(appendChunk(c.probe, c.attachmentId, c.offset, c.data), c.expected);
    // A refused chunk must leave the copy as it was. This also lets the cases share one
    // attachment, since each finds the copy at 4000 again.
    EXPECT_EQ(peer->attachmentContent(uploading.attachmentId()), content.left(4000));
  }

  // The right offset still continues the copy to the end.
  ASSERT_EQ(appendChunk(aliceProbe, uploading.attachmentId(), 4000, content.mid(4000)), AppendAttachmentChunkError::Ok);
  // The refused chunks caused no updates, so the next one each member gets is the verifying state.
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
            AttachmentState::ChecksumVerificationOnServerSideInProgress);
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(), AttachmentState::ReadyForDownloadFromServerToClient);
  EXPECT_EQ(peer->attachmentContent(uploading.attachmentId()), content);
  // A finished file takes no more chunks.
  EXPECT_EQ(appendChunk(aliceProbe, uploading.attachmentId(), content.size(), QByteArray(1, 'x')),
            AppendAttachmentChunkError::WrongAttachmentStateError);
}

TEST_F(PeerTransfersTest, AFileThatDoesNotMatchItsDigestEndsInAMismatchAndIsDropped) {
  const QByteArray content = RandomUtil::randomByteArray(50000);
  struct Case {
    const char* name;
    QByteArray declaredChecksum;
    bool corruptChunk;
  };
  // Two ways to the same end: the declared digest is wrong while the bytes arrive intact, or the
  // digest is right and the bytes are spoiled at the peer.
  const QList<Case> cases = {
      {"a digest of other bytes", sha1(QByteArray("other bytes")), false},
      {"a chunk spoiled on its way", sha1(content), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round uploads to an attachment of its own, as the one before has already ended in a
    // mismatch.
    const Attachment uploading = createForUpload(content, c.declaredChecksum);
    if (c.corruptChunk) {
      // Set just before the upload, so that its first chunk is the one spoiled. That chunk is
      // still answered with Ok, as uploadFrom demands; the damage shows when the whole file is
      // hashed.
      peer->corruptNextChunk();
    }
    uploadFrom(uploading.attachmentId(), content, 0);
    EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
              AttachmentState::ChecksumVerificationOnServerSideInProgress);
    const Attachment mismatch = nextUpdate({aliceProbe, bobProbe});
    EXPECT_EQ(mismatch.attachmentState(), AttachmentState::ChecksumVerificationOnServerSideMismatch);
    // The mismatch is kept in the store, so the record outlives the content, which is gone by the
    // next check.
    EXPECT_EQ(mismatch, peer->store().attachment(uploading.attachmentId()));
    EXPECT_TRUE(peer->attachmentContent(uploading.attachmentId()).isEmpty());
    // Nobody can download it.
    const auto refused = download(bobProbe, uploading.attachmentId(), 0, 131072);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->error().hasError());
  }
}

TEST_F(PeerTransfersTest, AHeldVerificationStaysInProgressUntilReleased) {
  const QByteArray content = RandomUtil::randomByteArray(20000);
  // Set before any upload completes, because verification starts with the last chunk and an
  // earlier one would run through.
  peer->holdVerifications();
  const Attachment good = createForUpload(content, sha1(content));
  uploadFrom(good.attachmentId(), content, 0);
  // The hold keeps back the result, not the announcement that verification has begun.
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
            AttachmentState::ChecksumVerificationOnServerSideInProgress);
  // A second upload runs to its end while the first is held, so a held verification does not block
  // other files. Its wrong digest gives it the opposite result later.
  const Attachment spoiled = createForUpload(content, sha1(QByteArray("other bytes")));
  uploadFrom(spoiled.attachmentId(), content, 0);
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
            AttachmentState::ChecksumVerificationOnServerSideInProgress);
  // While held, both look alike: the store shows the verifying state and a download is refused,
  // whether the digest will match or not.
  for (const Attachment& held : {good, spoiled}) {
    EXPECT_EQ(peer->store().attachment(held.attachmentId()).attachmentState(),
              AttachmentState(AttachmentState::ChecksumVerificationOnServerSideInProgress));
    const auto refused = download(bobProbe, held.attachmentId(), 0, 131072);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->error().hasError());
  }

  // Released, each ends as an unheld one would, in the order they were held.
  peer->releaseVerifications();
  // The order matters here: the good file was held first, so its update is the first to arrive,
  // before the mismatch of the spoiled one.
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(), AttachmentState::ReadyForDownloadFromServerToClient);
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
            AttachmentState::ChecksumVerificationOnServerSideMismatch);
  EXPECT_EQ(peer->attachmentContent(good.attachmentId()), content);
  EXPECT_TRUE(peer->attachmentContent(spoiled.attachmentId()).isEmpty());
}

TEST_F(PeerTransfersTest, AnInterruptedUploadResumesWhereThePeersCopyEnds) {
  const QByteArray content = RandomUtil::randomByteArray(64 * 1024 + 33);
  const Attachment uploading = createForUpload(content, sha1(content));
  // Set after createForUpload, which sends no chunks, so the two chunks counted are the next ones.
  peer->dropConnectionAfterChunks(2);

  ASSERT_EQ(appendChunk(aliceProbe, uploading.attachmentId(), 0, content.left(1024)), AppendAttachmentChunkError::Ok);
  // The second chunk is kept but its answer never comes; the third is never read.
  aliceProbe->send(AppendAttachmentChunkRequest(Request::nextRequestId(), uploading.attachmentId(), 1024,
                                                content.mid(1024, 2048)));
  // Both requests are sent directly, since appendChunk would wait for an answer that does not
  // come. The second chunk ends at 1024 + 2048 = 3072, exactly where this one starts, so its
  // offset is right and the drop alone keeps it out.
  aliceProbe->send(AppendAttachmentChunkRequest(Request::nextRequestId(), uploading.attachmentId(), 3072,
                                                content.mid(3072, 4096)));
  // The copy is looked at after the connection has ended, when no further chunk from it can change
  // the size.
  ASSERT_TRUE(aliceProbe->waitForDisconnected());
  // The wait is 0 because a closed connection brings nothing more. The first chunk's answer was
  // already taken by appendChunk, so one found here would belong to a later chunk.
  EXPECT_TRUE(aliceProbe->takeEnvelope(NetworkMessageType::AppendAttachmentChunkResponse, 0).isEmpty());
  EXPECT_EQ(peer->attachmentContent(uploading.attachmentId()), content.left(3072));

  // Alice needs a new connection, and the updates below are taken from the new probe. Bob's stayed
  // open throughout.
  aliceProbe = loggedIn(QStringLiteral("alice"), kAlicePassword);
  const AttachmentFileInfoRequest question(Request::nextRequestId(), uploading.attachmentId());
  aliceProbe->send(question);
  const auto info = aliceProbe->take<AttachmentFileInfoResponse>(NetworkMessageType::AttachmentFileInfoResponse);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->requestId(), question.requestId());
  EXPECT_EQ(info->attachmentId(), uploading.attachmentId());
  EXPECT_TRUE(info->isFileExistOnServer());
  // 1024 + 2048 bytes: the second chunk counts although its answer was lost. A client resuming at
  // 1024, the last offset it saw confirmed, would be refused for a wrong offset.
  EXPECT_EQ(info->uploadedPartSize(), 3072);

  // Resumes at the size the peer reported rather than at a number known to the test, so the answer
  // is really put to use.
  uploadFrom(uploading.attachmentId(), content, info->uploadedPartSize());
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(),
            AttachmentState::ChecksumVerificationOnServerSideInProgress);
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(), AttachmentState::ReadyForDownloadFromServerToClient);
  EXPECT_EQ(peer->attachmentContent(uploading.attachmentId()), content);
}

TEST_F(PeerTransfersTest, FileInfoAndStatesFollowTheUploadersRights) {
  const QByteArray content = RandomUtil::randomByteArray(3000);
  // Nothing of the content is uploaded in this test; its size is all that is used.
  const Attachment created = create(aliceProbe, kTeamRoomId, textMessageId, content.size());
  struct Case {
    const char* name;
    PeerProbeClient* probe;
    AttachmentState state;
    bool isAccepted;
  };
  // The cases run in this order on one attachment: hashing starts, then the pause takes it back to
  // Initial, where the three refused requests have to leave it. The third is refused to the
  // uploader as well, since that state is not a client's to set.
  const QList<Case> cases = {
      {"the uploader starts hashing", aliceProbe, AttachmentState::ChecksumCalculationOnClientSideInProgress, true},
      {"the uploader pauses", aliceProbe, AttachmentState::Initial, true},
      {"a state of the server", aliceProbe, AttachmentState::ReadyForDownloadFromServerToClient, false},
      {"another member", bobProbe, AttachmentState::ChecksumCalculationOnClientSideInProgress, false},
      {"no member", carolProbe, AttachmentState::ChecksumCalculationOnClientSideInProgress, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read anew in each round, because an accepted request changes what a later refused one must
    // leave untouched.
    const Attachment before = peer->store().attachment(created.attachmentId());
    c.probe->send(UpdateAttachmentStateRequest(Request::nextRequestId(), created.attachmentId(), c.state));
    const auto response = c.probe->take<UpdateAttachmentStateResponse>(NetworkMessageType::UpdateAttachmentStateResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error().hasError(), !c.isAccepted);
    EXPECT_EQ(peer->store().attachment(created.attachmentId()).attachmentState(), c.isAccepted ? c.state : before.attachmentState());
    // The update is taken from both members, so that the next accepted case does not meet an old
    // one.
    if (c.isAccepted) {
      EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}).attachmentState(), c.state);
    }
  }
  // A digest must be one; nothing is held yet, and a stranger learns nothing.
  aliceProbe->send(SetAttachmentFileChecksumRequest(Request::nextRequestId(), created.attachmentId(), QByteArray("short")));
  // The text sent has 5 bytes, while a SHA-1 digest has 20.
  const auto wrongDigest =
      aliceProbe->take<SetAttachmentFileChecksumResponse>(NetworkMessageType::SetAttachmentFileChecksumResponse);
  ASSERT_TRUE(wrongDigest);
  EXPECT_TRUE(wrongDigest->error().hasError());
  // The uploader has sent no bytes and Carol has no access, yet both get the same plain answer: no
  // file and size 0. Nothing in it tells Carol that the attachment exists.
  for (PeerProbeClient* probe : {aliceProbe, carolProbe}) {
    probe->send(AttachmentFileInfoRequest(Request::nextRequestId(), created.attachmentId()));
    const auto info = probe->take<AttachmentFileInfoResponse>(NetworkMessageType::AttachmentFileInfoResponse);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->isFileExistOnServer());
    EXPECT_EQ(info->uploadedPartSize(), 0);
  }
}

TEST_F(PeerTransfersTest, AttachmentsAreCreatedOnlyForAMessageOfARoomOfTheUser) {
  // The send-files way: a new message, then its attachment with the id -1.
  aliceProbe->send(CreateTextMessageRequest(Request::nextRequestId(), kTeamRoomId, 0, TextMessageType::Regular,
                                            TextMarkupType::TextPlain, QString(), QByteArray()));
  // The answer has to arrive before the attachment is asked for, since its message id is what the
  // link is checked against.
  const auto message = aliceProbe->take<CreateTextMessageResponse>(NetworkMessageType::CreateTextMessageResponse);
  ASSERT_TRUE(message);
  // With -1 the peer looks for a message of the sender. SetUp already posted one as Alice, so the
  // check below shows that the one just created is chosen.
  const Attachment linked = create(aliceProbe, kTeamRoomId, -1, 10);
  EXPECT_EQ(linked.textMessageId(), message->createdTextMessageId());

  // Alice is a member of this room too. When she names this message for the team room, the refusal
  // comes from the room and message not belonging together, not from missing membership.
  const qint64 otherRoomMessageId = peer->postTextMessage(kCarolId, kOtherRoomId, QStringLiteral("hi")).textMessageId();
  struct Case {
    const char* name;
    PeerProbeClient* probe;
    qint64 roomId;
    qint64 textMessageId;
    qint64 fileSize;
  };
  // Bob has posted no message, so -1 finds nothing to attach to. In each other case one thing is
  // wrong: the membership, the message or the size.
  const QList<Case> refused = {
      {"no member of the room", carolProbe, kTeamRoomId, textMessageId, 10},
      {"a message of another room", aliceProbe, kTeamRoomId, otherRoomMessageId, 10},
      {"no such message", aliceProbe, kTeamRoomId, 99999, 10},
      {"no message of the user yet", bobProbe, kTeamRoomId, -1, 10},
      {"a negative size", aliceProbe, kTeamRoomId, textMessageId, -5},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(create(c.probe, c.roomId, c.textMessageId, c.fileSize).isNull());
  }
  // Only the attachment made at the start is there, so no refused request left a record.
  EXPECT_EQ(peer->store().attachmentsOfRoom(kTeamRoomId).size(), 1);
}

TEST_F(PeerTransfersTest, DownloadsServeRangesWithTheOffsetEchoedAndNothingPastTheEnd) {
  const QByteArray content = RandomUtil::randomByteArray(300000);
  // Puts the file at the peer ready for download, so no client has to upload it first.
  const Attachment seeded = peer->seedAttachment(textMessageId, QStringLiteral("seeded.bin"), content);
  ASSERT_FALSE(seeded.isNull());
  EXPECT_EQ(seeded.fileSize(), content.size());
  EXPECT_EQ(seeded.fileChecksum(), sha1(content));

  struct Case {
    const char* name;
    qint64 offset;
    int length;
    QByteArray expected;
  };
  // Three requests of 131072 cover the file: the third starts at 262144 and brings the remaining
  // 37856 bytes of 300000. Starting at or beyond the end is no error but gives empty data, so a
  // reader can ask until nothing comes.
  const QList<Case> cases = {
      {"the first range", 0, 131072, content.left(131072)},
      {"a range in the middle", 131072, 131072, content.mid(131072, 131072)},
      {"the shorter last range", 262144, 131072, content.mid(262144)},
      {"at the end", content.size(), 131072, QByteArray()},
      {"far past the end", 10 * 1024 * 1024, 131072, QByteArray()},
  };
  QByteArray assembled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto response = download(bobProbe, seeded.attachmentId(), c.offset, c.length);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->error().hasError());
    EXPECT_EQ(response->attachmentId(), seeded.attachmentId());
    // The offset comes back even when the data is empty, so the client can tell which range an
    // answer belongs to.
    EXPECT_EQ(response->offset(), c.offset);
    EXPECT_EQ(response->data(), c.expected);
    assembled.append(response->data());
  }
  // The ranges follow each other without gap or overlap and the last two add nothing, so the
  // joined pieces must be the whole file.
  EXPECT_EQ(assembled, content);

  // New content is announced and served from then on.
  const QByteArray changed = RandomUtil::randomByteArray(2000);
  // The id stays the same while size, digest and bytes are replaced, and the members are told
  // through an updated event that equals the record returned here.
  const Attachment updated = peer->changeAttachmentContent(seeded.attachmentId(), changed);
  EXPECT_EQ(nextUpdate({aliceProbe, bobProbe}), updated);
  EXPECT_EQ(updated.fileSize(), changed.size());
  EXPECT_EQ(updated.fileChecksum(), sha1(changed));
  // Asks for 131072 bytes of a file that now has 2000, and gets just those, with nothing left over
  // from the old content.
  const auto fresh = download(bobProbe, seeded.attachmentId(), 0, 131072);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->data(), changed);
}

TEST_F(PeerTransfersTest, DownloadsAreRefusedToStrangersAndForFilesNotReady) {
  // A finished file of 5000 bytes, so that the cases using it can be refused only for the user,
  // the offset or the length they name.
  const Attachment seeded = peer->seedAttachment(textMessageId, QStringLiteral("seeded.bin"), QByteArray(5000, 'a'));
  // No digest and no chunk follow, so this one has a record but no content to serve.
  const Attachment uploading = create(aliceProbe, kTeamRoomId, textMessageId, 5000);
  struct Case {
    const char* name;
    PeerProbeClient* probe;
    qint64 attachmentId;
    qint64 offset;
    int length;
  };
  // Each case has one fault and is otherwise a valid request. The length of 0 is refused, unlike a
  // range past the end, which is answered with empty data.
  const QList<Case> cases = {
      {"no member of the room", carolProbe, seeded.attachmentId(), 0, 131072},
      {"no such attachment", bobProbe, 987654, 0, 131072},
      {"not uploaded yet", bobProbe, uploading.attachmentId(), 0, 131072},
      {"a negative offset", bobProbe, seeded.attachmentId(), -1, 131072},
      {"no length", bobProbe, seeded.attachmentId(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto response = download(c.probe, c.attachmentId, c.offset, c.length);
    ASSERT_TRUE(response);
    // All refusals carry the same code, so an outsider gets the same kind of error as someone
    // asking for an unknown id.
    EXPECT_EQ(response->error().errorCode(), ResponseErrorCode::ClientError);
    // A negative offset cannot be echoed: the client would not read the answer.
    EXPECT_EQ(response->offset(), qMax<qint64>(0, c.offset));
    EXPECT_TRUE(response->data().isEmpty());
  }
}

TEST_F(PeerTransfersTest, TheUploaderSetsTheThumbnailAndEveryMemberFetchesIt) {
  // No content is uploaded for it: a thumbnail can be set while the file itself is still missing.
  const Attachment created = create(aliceProbe, kTeamRoomId, textMessageId, 100);
  // Holds a byte above 127 and control characters, which would come back changed if the data were
  // handled as text somewhere on the way.
  const QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n thumbnail bytes");

  // Bob tries first, while there is no thumbnail yet, so the empty one below proves that his was
  // not kept. He is a member of the room, which is enough to fetch one but not to set it.
  bobProbe->send(SetAttachmentThumbnailRequest(Request::nextRequestId(), created.attachmentId(), png));
  const auto refused = bobProbe->take<SetAttachmentThumbnailResponse>(NetworkMessageType::SetAttachmentThumbnailResponse);
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->error().hasError());
  EXPECT_TRUE(peer->attachmentThumbnail(created.attachmentId()).isEmpty());

  const SetAttachmentThumbnailRequest set(Request::nextRequestId(), created.attachmentId(), png);
  aliceProbe->send(set);
  const auto stored = aliceProbe->take<SetAttachmentThumbnailResponse>(NetworkMessageType::SetAttachmentThumbnailResponse);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->requestId(), set.requestId());
  EXPECT_FALSE(stored->error().hasError());
  // The thumbnail itself is not sent around; the members learn from the updated record that there
  // is one to fetch.
  EXPECT_TRUE(nextUpdate({aliceProbe, bobProbe}).properties().hasThumbnail());

  struct Case {
    const char* name;
    PeerProbeClient* probe;
    qint64 attachmentId;
    QByteArray expected;
  };
  // Seeded without a thumbnail, for the case where the user has access but there is nothing to
  // return.
  const Attachment bare = peer->seedAttachment(textMessageId, QStringLiteral("bare.txt"), QByteArray("text"));
  // An empty expected value also means that an error is expected. An outsider and a member asking
  // for a thumbnail that is not there both get one.
  const QList<Case> cases = {
      {"a member", bobProbe, created.attachmentId(), png},
      {"the uploader", aliceProbe, created.attachmentId(), png},
      {"no member of the room", carolProbe, created.attachmentId(), QByteArray()},
      {"an attachment without one", bobProbe, bare.attachmentId(), QByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AttachmentThumbnailRequest request(Request::nextRequestId(), c.attachmentId);
    c.probe->send(request);
    const auto response = c.probe->take<AttachmentThumbnailResponse>(NetworkMessageType::AttachmentThumbnailResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->requestId(), request.requestId());
    // The id is echoed in refusals too, so the client can tell which attachment an empty answer is
    // about.
    EXPECT_EQ(response->attachmentId(), c.attachmentId);
    EXPECT_EQ(response->error().hasError(), c.expected.isEmpty());
    EXPECT_EQ(response->thumbnailImageData(), c.expected);
  }
}

TEST_F(PeerTransfersTest, ChecksumProgressOfTheUploaderReachesTheOtherMembers) {
  const Attachment created = create(aliceProbe, kTeamRoomId, textMessageId, 100);
  // A broadcast gets no answer to wait for, so its effect is seen at the other member's probe.
  aliceProbe->send(AttachmentChecksumCalculationProgressBroadcast(created.attachmentId(), 40));
  const auto relayed = bobProbe->take<AttachmentChecksumCalculationProgressBroadcast>(
      NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast);
  ASSERT_TRUE(relayed);
  EXPECT_EQ(relayed->attachmentId(), created.attachmentId());
  EXPECT_EQ(relayed->numberOfBytesDone(), 40);

  // Progress in the uploader's name from anyone else goes nowhere.
  bobProbe->send(AttachmentChecksumCalculationProgressBroadcast(created.attachmentId(), 90));
  // Counts both broadcasts, one from Alice and one from Bob. Without this wait the silence checked
  // below could merely mean that the peer had not read Bob's message yet.
  ASSERT_TRUE(waitForReceived(NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast, 2));
  // Bob has already taken Alice's report, so nothing may be waiting at any probe. For Alice this
  // also shows that her own progress was not sent back to her.
  for (PeerProbeClient* probe : {aliceProbe, bobProbe, carolProbe}) {
    EXPECT_TRUE(
        probe->takeEnvelope(NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast, kNothingMillis).isEmpty());
  }
}

TEST_F(PeerTransfersTest, ADeletedAttachmentIsAnnouncedAndNeitherServedNorContinued) {
  const Attachment seeded = peer->seedAttachment(textMessageId, QStringLiteral("seeded.bin"), QByteArray(5000, 'a'));
  const QByteArray content = RandomUtil::randomByteArray(4000);
  const Attachment uploading = createForUpload(content, sha1(content));
  // 1000 of 4000 bytes are stored, so the deletion below has to deal with a half-finished upload
  // as well as with a finished file.
  ASSERT_EQ(appendChunk(aliceProbe, uploading.attachmentId(), 0, content.left(1000)), AppendAttachmentChunkError::Ok);

  // Both are deleted at the peer itself, not by a client's request, and Alice is told in the same
  // way as Bob.
  for (const Attachment& attachment : {seeded, uploading}) {
    ASSERT_TRUE(peer->deleteAttachment(attachment.attachmentId()));
    for (PeerProbeClient* member : {aliceProbe, bobProbe}) {
      const auto event = member->take<AttachmentDeletedEvent>(NetworkMessageType::AttachmentDeletedEvent);
      ASSERT_TRUE(event);
      EXPECT_EQ(event->attachmentId(), attachment.attachmentId());
    }
    EXPECT_FALSE(peer->store().hasAttachment(attachment.attachmentId()));
    // The partial copy has to go with the record, not only the content of the finished file.
    EXPECT_TRUE(peer->attachmentContent(attachment.attachmentId()).isEmpty());
  }
  // Checked once after both deletions, so the one wait covers the two events Carol might have got.
  EXPECT_TRUE(carolProbe->takeEnvelope(NetworkMessageType::AttachmentDeletedEvent, kNothingMillis).isEmpty());
  // A second deletion finds nothing and reports that with false.
  EXPECT_FALSE(peer->deleteAttachment(seeded.attachmentId()));

  const auto refused = download(bobProbe, seeded.attachmentId(), 0, 131072);
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->error().hasError());
  // Offset 1000 is where the copy ended, so the chunk would have fitted. Its refusal is down to
  // the deletion, and the uploader gets the same error as for an id that does not exist.
  EXPECT_EQ(appendChunk(aliceProbe, uploading.attachmentId(), 1000, content.mid(1000)),
            AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError);
}
