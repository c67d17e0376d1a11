// The intercom at the peer as connected clients see it: each user's routes are kept without rooms
// the user is no member of and announced to its room mates; camera frames go to the users who watch
// a room that the sender streams to; snapshots go to the sender's room mates, in its own name only.
#include "PeerTestFixture.h"
#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/LoginResponse.h"
#include "protocol/SetUserIntercomSummaryRequest.h"
#include "protocol/SetUserIntercomSummaryResponse.h"
#include "protocol/SvcVideoFrameEvent.h"
#include "protocol/SvcVideoFrameEventConfirmationCommand.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "protocol/TransmitSvcVideoFrameResponse.h"
#include "protocol/TransmitVideoFrameRequest.h"
#include "protocol/TransmitVideoFrameResponse.h"
#include "protocol/UserIntercomSummariesRequest.h"
#include "protocol/UserIntercomSummariesResponse.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "protocol/VideoFrameEvent.h"

namespace {

constexpr qint64 kDaveId = 504;
// Alice, Bob and Carol.
// Alice and Bob.
// Dave alone.
constexpr qint64 kDaveRoomId = 7003;
const QString kDavePassword = QStringLiteral("dave-secret-9034");

// All four sets have the same type, so a swapped pair would compile unnoticed. The order is
// listen, talk, watch, stream.
UserIntercomSummary routes(qint64 userId, const FlatSet<qint64>& listen, const FlatSet<qint64>& talk,
                           const FlatSet<qint64>& watch, const FlatSet<qint64>& stream) {
  return UserIntercomSummary(userId, listen, talk, watch, stream);
}

QueldaVideoFrame keyFrame(const QByteArray& data) {
  // QSize(1, 90000) is no picture size: it is the time base, a fraction of 1/90000, and is
  // compared as such when the frame arrives.
  return QueldaVideoFrame(VideoCodingFormat::VP9, data, 0, true, 1, 90, 90, QSize(1, 90000), QByteArray());
}

}  // namespace

// Four logged-in users cover the cases: Alice and Bob share two rooms, Carol shares only the team
// room with them, and Dave shares none with anybody. A test sets routes, either through a client's
// request or directly at the peer, lets one client send, and checks with takeFrom() who got a copy
// and who did not.
class PeerIntercomTest : public PeerTestFixture {
 protected:
  // The base has to run first, as the peer is used right after it and Alice and Bob log in without
  // being added here. Accounts and rooms come before the logins, so each client finds its
  // memberships in place.
  void SetUp() override {
    PeerTestFixture::SetUp();
    peer->addAccount(QStringLiteral("carol"), kCarolPassword, kCarolId);
    peer->addAccount(QStringLiteral("dave"), kDavePassword, kDaveId);
    peer->addRoom(PeerRoom{kTeamRoomId, QStringLiteral("Team"), true, {kAliceId, kBobId, kCarolId}});
    peer->addRoom(PeerRoom{kPairRoomId, QStringLiteral("Pair"), false, {kAliceId, kBobId}});
    peer->addRoom(PeerRoom{kDaveRoomId, QStringLiteral("Dave's"), true, {kDaveId}});
    aliceProbe = loggedIn(QStringLiteral("alice"), kAlicePassword);
    bobProbe = loggedIn(QStringLiteral("bob"), kBobPassword);
    carolProbe = loggedIn(QStringLiteral("carol"), kCarolPassword);
    daveProbe = loggedIn(QStringLiteral("dave"), kDavePassword);
  }

  // Expectations are used because the fatal ASSERT macros cannot stand in a function that returns
  // a value. A failed login therefore marks the test as failed but still returns the probe.
  PeerProbeClient* loggedIn(const QString& userName, const QString& password) {
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    EXPECT_TRUE(login && login->status() == LoginResponseStatus::Success);
    return probe;
  }

  QList<PeerProbeClient*> everyone() const { return {aliceProbe, bobProbe, carolProbe, daveProbe}; }

  // The message reaches exactly these probes (the others are asked last, after the copies came).
  template <typename Message>
  QMap<PeerProbeClient*, QSharedPointer<Message>> takeFrom(short type, const QList<PeerProbeClient*>& receivers) {
    // A message that did not come is stored as a null pointer, so callers must check an entry
    // before they use it.
    QMap<PeerProbeClient*, QSharedPointer<Message>> taken;
    for (PeerProbeClient* probe : receivers) {
      taken.insert(probe, probe->take<Message>(type));
      EXPECT_TRUE(taken.value(probe));
    }
    // With an empty receiver list this loop covers all four probes, which is how the tests say
    // that nobody may get the message. Each probe left out costs a wait of kNothingMillis.
    for (PeerProbeClient* probe : everyone()) {
      if (!receivers.contains(probe)) {
        EXPECT_TRUE(probe->takeEnvelope(type, kNothingMillis).isEmpty());
      }
    }
    return taken;
  }

  // Alice announces her routes and the answer comes back without error.
  void announce(PeerProbeClient* probe, const FlatSet<qint64>& listen, const FlatSet<qint64>& talk,
                const FlatSet<qint64>& watch, const FlatSet<qint64>& stream) {
    // The request names no user: the peer has to know from the login on this connection whose
    // routes they are.
    const SetUserIntercomSummaryRequest request(Request::nextRequestId(), listen, talk, watch, stream);
    probe->send(request);
    const auto response = probe->take<SetUserIntercomSummaryResponse>(NetworkMessageType::SetUserIntercomSummaryResponse);
    // The assertion leaves only this helper; the calling test runs on after a failure.
    ASSERT_TRUE(response);
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_FALSE(response->error().hasError());
  }

  PeerProbeClient* aliceProbe = nullptr;
  PeerProbeClient* bobProbe = nullptr;
  PeerProbeClient* carolProbe = nullptr;
  PeerProbeClient* daveProbe = nullptr;
};

TEST_F(PeerIntercomTest, RoutesAreKeptWithinTheUsersRoomsAndAnnouncedToItsRoomMates) {
  // Dave's room is no room of Alice's: it is dropped from what she announces.
  announce(aliceProbe, {kTeamRoomId, kDaveRoomId}, {kTeamRoomId}, {}, {kPairRoomId, kDaveRoomId});
  // Listening to the team room and Dave's leaves the team room; streaming to the pair room and
  // Dave's leaves the pair room. The result is reused below for the events and for Bob's question.
  const UserIntercomSummary expected = routes(kAliceId, {kTeamRoomId}, {kTeamRoomId}, {}, {kPairRoomId});
  EXPECT_EQ(peer->userIntercomSummary(kAliceId), expected);
  // Alice is not among the receivers, so this also checks that the peer sends her no event about
  // her own change.
  const auto events = takeFrom<UserIntercomSummaryUpdatedEvent>(NetworkMessageType::UserIntercomSummaryUpdatedEvent,
                                                                {bobProbe, carolProbe});
  for (const auto& event : events) {
    ASSERT_TRUE(event);
    EXPECT_EQ(event->userIntercomSummary(), expected);
  }

  // The same routes again change nothing and announce nothing.
  announce(aliceProbe, {kTeamRoomId}, {kTeamRoomId}, {}, {kPairRoomId});
  // This works only because the first round of events was taken above; one left over would be
  // mistaken for a new announcement.
  takeFrom<UserIntercomSummaryUpdatedEvent>(NetworkMessageType::UserIntercomSummaryUpdatedEvent, {});

  // Bob learns the routes of everyone he shares a room with, not Dave's.
  peer->setUserIntercomSummary(routes(kDaveId, {kDaveRoomId}, {}, {}, {}));
  const UserIntercomSummariesRequest question(Request::nextRequestId());
  bobProbe->send(question);
  const auto all = bobProbe->take<UserIntercomSummariesResponse>(NetworkMessageType::UserIntercomSummariesResponse);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->requestId(), question.requestId());
  // The list is compared as a whole, so Carol and Bob himself, who have set no routes, must not
  // appear with empty entries.
  EXPECT_EQ(all->userIntercomSummaries(), QList<UserIntercomSummary>{expected});

  // When Alice's last connection goes, her routes empty and her room mates hear of it.
  aliceProbe->disconnectFromPeer();
  // Alice's closed probe is still asked among the others and simply has nothing to give.
  const auto gone = takeFrom<UserIntercomSummaryUpdatedEvent>(NetworkMessageType::UserIntercomSummaryUpdatedEvent,
                                                              {bobProbe, carolProbe});
  for (const auto& event : gone) {
    ASSERT_TRUE(event);
    EXPECT_EQ(event->userIntercomSummary(), routes(kAliceId, {}, {}, {}, {}));
  }
  EXPECT_FALSE(peer->receivesAudio(kAliceId, kBobId));
}

TEST_F(PeerIntercomTest, VideoFramesReachTheUsersWhoWatchARoomTheSenderStreamsTo) {
  // Alice streams to the pair room only, although she is in the team room as well. That lets the
  // second case show that sharing and watching a room is not enough.
  peer->setUserIntercomSummary(routes(kAliceId, {}, {}, {}, {kPairRoomId}));
  struct Case {
    const char* name;
    qint64 userId;
    FlatSet<qint64> watched;
    bool receives;
  };
  const QList<Case> cases = {
      {"watches the room streamed to", kBobId, {kPairRoomId}, true},
      {"watches another room of the sender", kCarolId, {kTeamRoomId}, false},
      {"watches a room it is no member of", kDaveId, {kPairRoomId}, false},
  };
  QList<PeerProbeClient*> receivers;
  // The routes of all three users stay set after the loop, so the single frame sent below is
  // tested against every case at once.
  for (const Case& c : cases) {
    peer->setUserIntercomSummary(routes(c.userId, {}, {}, c.watched, {}));
    // The sender comes first and the receiver second. This asks the peer's rule directly, before a
    // real frame confirms it.
    EXPECT_EQ(peer->receivesCamera(kAliceId, c.userId), c.receives) << c.name;
  }
  const QByteArray data = QByteArrayLiteral("vp9 key frame");
  const TransmitVideoFrameRequest request(Request::nextRequestId(), keyFrame(data));
  aliceProbe->send(request);
  const auto answer = aliceProbe->take<TransmitVideoFrameResponse>(NetworkMessageType::TransmitVideoFrameResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->requestId(), request.requestId());
  // Bob is the one case that receives. Alice gets no copy either, as the echo is still off.
  const auto frames = takeFrom<VideoFrameEvent>(NetworkMessageType::VideoFrameEvent, {bobProbe});
  const auto frame = frames.value(bobProbe);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->senderUserId(), kAliceId);
  EXPECT_EQ(frame->videoFrame().videoCodingFormat(), VideoCodingFormat::VP9);
  EXPECT_EQ(frame->videoFrame().encodedData(), data);
  EXPECT_TRUE(frame->videoFrame().isKeyFrame());
  EXPECT_EQ(frame->videoFrame().timestampsTimeBase(), QSize(1, 90000));

  // With video echo the sender sees its own frames too; frames "from another client" follow the
  // same routes.
  peer->setVideoEcho(true);
  // The result counts the receivers: Bob through his route and Alice through the echo make 2.
  EXPECT_EQ(peer->sendVideoFrame(kAliceId, keyFrame(data)), 2);
  takeFrom<VideoFrameEvent>(NetworkMessageType::VideoFrameEvent, {aliceProbe, bobProbe});
}

TEST_F(PeerIntercomTest, ScalableFramesAreAnsweredWithTheServerTimeAndRelayedWithIdsOfTheirOwn) {
  peer->setUserIntercomSummary(routes(kAliceId, {}, {}, {}, {kTeamRoomId}));
  peer->setUserIntercomSummary(routes(kBobId, {}, {}, {kTeamRoomId}, {}));
  peer->setUserIntercomSummary(routes(kCarolId, {}, {}, {kTeamRoomId}, {}));
  // The layer's size differs from the original size, so a mix-up of the two on the way would show
  // in the check of originalSize().
  const SvcVideoFrame svcFrame(7, true, {SvcVideoFrameLayer(QSize(320, 180), 250, QByteArray("abc"))}, QSize(1280, 720));
  // Taken from the peer's own clock before the request is sent, so the time in the answer can be
  // equal or later but not earlier.
  const qint64 before = peer->store().now();
  const TransmitSvcVideoFrameRequest request(Request::nextRequestId(), svcFrame);
  aliceProbe->send(request);
  const auto answer = aliceProbe->take<TransmitSvcVideoFrameResponse>(NetworkMessageType::TransmitSvcVideoFrameResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->requestId(), request.requestId());
  EXPECT_GE(answer->serverUtcTimestampInMillis(), before);

  const auto events = takeFrom<SvcVideoFrameEvent>(NetworkMessageType::SvcVideoFrameEvent, {bobProbe, carolProbe});
  const auto bobs = events.value(bobProbe);
  const auto carols = events.value(carolProbe);
  ASSERT_TRUE(bobs && carols);
  // Each copy has its own id, so a confirmation points to one delivery to one receiver and not
  // just to the frame.
  EXPECT_NE(bobs->svcVideoFrameEventId(), carols->svcVideoFrameEventId());
  for (const auto& event : {bobs, carols}) {
    EXPECT_EQ(event->senderUserId(), kAliceId);
    EXPECT_EQ(event->svcVideoFrame().sequenceNumber(), 7);
    ASSERT_EQ(event->svcVideoFrame().layers().size(), 1);
    EXPECT_EQ(event->svcVideoFrame().layers().at(0).data(), QByteArray("abc"));
    EXPECT_EQ(event->svcVideoFrame().originalSize(), QSize(1280, 720));
  }

  bobProbe->send(SvcVideoFrameEventConfirmationCommand(bobs->svcVideoFrameEventId(), 1234));
  // The test expects no answer to the command, so the peer's count is the only sign that it was
  // read and that lastReceivedAs() can find it.
  ASSERT_TRUE(waitForReceived(NetworkMessageType::SvcVideoFrameEventConfirmationCommand, 1));
  const auto confirmation = peer->lastReceivedAs<SvcVideoFrameEventConfirmationCommand>(
      NetworkMessageType::SvcVideoFrameEventConfirmationCommand);
  ASSERT_TRUE(confirmation);
  EXPECT_EQ(confirmation->svcVideoFrameEventId(), bobs->svcVideoFrameEventId());
}

TEST_F(PeerIntercomTest, SnapshotsGoToTheSendersRoomMatesInItsOwnNameOnly) {
  // Bytes above 0x7f show that the image passes as binary data. The space after the last escape
  // matters: a hex escape takes in every hex digit that follows it.
  const QByteArray jpeg = QByteArrayLiteral("\xff\xd8\xff jpeg bytes");
  aliceProbe->send(CameraSnapshotBroadcast(kAliceId, jpeg));
  const auto snapshots = takeFrom<CameraSnapshotBroadcast>(NetworkMessageType::CameraSnapshotBroadcast,
                                                           {bobProbe, carolProbe});
  for (const auto& snapshot : snapshots) {
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->userId(), kAliceId);
    EXPECT_EQ(snapshot->cameraSnapshotImageData(), jpeg);
  }

  // Sent over Alice's connection but under Bob's id, which the peer must not pass on.
  aliceProbe->send(CameraSnapshotBroadcast(kBobId, jpeg));
  // Both snapshots count, hence 2. Unless the peer has read the second one, finding nothing at the
  // clients would prove nothing.
  ASSERT_TRUE(waitForReceived(NetworkMessageType::CameraSnapshotBroadcast, 2));
  // Bob shares two rooms with Alice; had the first snapshot come to him once per room, the extra
  // copy would turn up here.
  takeFrom<CameraSnapshotBroadcast>(NetworkMessageType::CameraSnapshotBroadcast, {});
}
