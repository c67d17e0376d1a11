// Screen sharing at the peer as connected clients see it: frames reach the room's other members
// (or nobody, when the test loses one), key-frame requests reach the sharer, grants are kept for
// room mates only and announced to the room, and input passes only from a granted viewer in its
// own name; ending the sharing withdraws the grants and tells the viewers.
#include "PeerTestFixture.h"
#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/KeyFrameForScreenSharingRequiredResponse.h"
#include "protocol/LoginResponse.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "protocol/SendScreenVideoFrameRequest.h"
#include "protocol/SendScreenVideoFrameResponse.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "protocol/SetRemoteControlEnabledResponse.h"

namespace {

constexpr qint64 kScreenDaveId = 504;
const QString kScreenDavePassword = QStringLiteral("dave-secret-4410");

}  // namespace

// Alice is the sharer in the team room, Bob and Carol are her viewers, and Dave is logged in but a
// member of no room. Tests send through one client, wait for its answer or for the peer's count,
// and then use takeFrom() to check which clients were told.
class PeerScreenSharingTest : public PeerTestFixture {
 protected:
  // Only Carol and Dave are added, so the base set-up must already have provided the accounts of
  // Alice and Bob. It runs first for that reason, and the logins come last.
  void SetUp() override {
    PeerTestFixture::SetUp();
    peer->addAccount(QStringLiteral("carol"), kCarolPassword, kCarolId);
    peer->addAccount(QStringLiteral("dave"), kScreenDavePassword, kScreenDaveId);
    peer->addRoom(PeerRoom{kTeamRoomId, QStringLiteral("Team"), true, {kAliceId, kBobId, kCarolId}});
    peer->addRoom(PeerRoom{kPairRoomId, QStringLiteral("Pair"), false, {kAliceId, kBobId}});
    alice = loggedIn(QStringLiteral("alice"), kAlicePassword);
    bob = loggedIn(QStringLiteral("bob"), kBobPassword);
    carol = loggedIn(QStringLiteral("carol"), kCarolPassword);
    dave = loggedIn(QStringLiteral("dave"), kScreenDavePassword);
  }

  PeerProbeClient* loggedIn(const QString& userName, const QString& password) {
    PeerProbeClient* probe = connectedProbe();
    const auto login = probe->logIn(kConfiguredAddress, userName, password);
    // The null check comes first, as a login without an answer gives no object to ask for its
    // status.
    EXPECT_TRUE(login && login->status() == LoginResponseStatus::Success);
    return probe;
  }

  // The message reaches exactly these probes.
  template <typename Message>
  QList<QSharedPointer<Message>> takeFrom(short type, const QList<PeerProbeClient*>& receivers) {
    // Filled in the order of the receivers, with a null pointer for a message that did not come,
    // so index 0 belongs to the first receiver.
    QList<QSharedPointer<Message>> taken;
    for (PeerProbeClient* probe : receivers) {
      taken.append(probe->take<Message>(type));
      EXPECT_TRUE(taken.last());
    }
    // Whoever is not listed must have got nothing; an empty list therefore means nobody. Messages
    // taken here are used up, which keeps later checks of the same type apart.
    for (PeerProbeClient* probe : {alice, bob, carol, dave}) {
      if (!receivers.contains(probe)) {
        EXPECT_TRUE(probe->takeEnvelope(type, kNothingMillis).isEmpty());
      }
    }
    return taken;
  }

  // Always asks as Alice for the team room. The set may name users who cannot be granted;
  // expectError says whether the answer must carry an error.
  void grant(const FlatSet<qint64>& viewers, bool expectError = false) {
    const SetRemoteControlEnabledRequest request(Request::nextRequestId(), kTeamRoomId, viewers);
    alice->send(request);
    const auto response = alice->take<SetRemoteControlEnabledResponse>(NetworkMessageType::SetRemoteControlEnabledResponse);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->error().hasError(), expectError);
  }

  PeerProbeClient* alice = nullptr;
  PeerProbeClient* bob = nullptr;
  PeerProbeClient* carol = nullptr;
  PeerProbeClient* dave = nullptr;
};

TEST_F(PeerScreenSharingTest, FramesReachTheRoomsOtherMembersAndALostOneNobody) {
  // Returns true if the peer refused the frame. A missing answer counts as refused too, and -1
  // then stands in the id comparison so that no null pointer is read.
  const auto sendFrame = [](PeerProbeClient* probe, const QByteArray& data) {
    const SendScreenVideoFrameRequest request(Request::nextRequestId(), kTeamRoomId, data);
    probe->send(request);
    const auto response = probe->take<SendScreenVideoFrameResponse>(NetworkMessageType::SendScreenVideoFrameResponse);
    EXPECT_TRUE(response);
    EXPECT_EQ(response ? response->requestId() : -1, request.requestId());
    return response ? response->error().hasError() : true;
  };
  EXPECT_FALSE(sendFrame(alice, "frame 1"));
  for (const auto& event : takeFrom<ScreenVideoFrameEvent>(NetworkMessageType::ScreenVideoFrameEvent, {bob, carol})) {
    ASSERT_TRUE(event);
    EXPECT_EQ(event->roomId(), kTeamRoomId);
    EXPECT_EQ(event->screenPublisherUserId(), kAliceId);
    EXPECT_EQ(event->screenVideoFrameData(), QByteArray("frame 1"));
  }

  peer->loseScreenVideoFrames(1);
  // The sharer gets a normal answer for the lost frame, so it cannot tell from the answer that no
  // viewer received it.
  EXPECT_FALSE(sendFrame(alice, "frame 2"));
  takeFrom<ScreenVideoFrameEvent>(NetworkMessageType::ScreenVideoFrameEvent, {});
  EXPECT_EQ(peer->lostScreenVideoFrameCount(), 1);

  // Dave is no member of the room: refused, relayed to nobody.
  EXPECT_TRUE(sendFrame(dave, "intruder"));
  takeFrom<ScreenVideoFrameEvent>(NetworkMessageType::ScreenVideoFrameEvent, {});
  // Counts frames, not copies: frame 1 went to two viewers and counts once, while the lost and the
  // refused frame do not count. All three were received, as the next line shows.
  EXPECT_EQ(peer->relayedScreenVideoFrameCount(), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SendScreenVideoFrameRequest), 3);
}

TEST_F(PeerScreenSharingTest, KeyFrameRequestsReachThePublisherFromItsRoomMatesOnly) {
  const KeyFrameForScreenSharingRequiredRequest request(Request::nextRequestId(), kTeamRoomId, kAliceId);
  bob->send(request);
  const auto answer =
      bob->take<KeyFrameForScreenSharingRequiredResponse>(NetworkMessageType::KeyFrameForScreenSharingRequiredResponse);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->requestId(), request.requestId());
  EXPECT_FALSE(answer->error().hasError());
  // Only the sharer is told. Carol, although in the room, and Bob, who asked, must get no event.
  const auto events = takeFrom<KeyFrameForScreenSharingRequiredEvent>(
      NetworkMessageType::KeyFrameForScreenSharingRequiredEvent, {alice});
  // value(0) gives a null pointer for an empty list where at(0) would fail, so the assertion can
  // report it.
  ASSERT_TRUE(events.value(0));
  EXPECT_EQ(events.value(0)->roomId(), kTeamRoomId);

  // The same room and sharer as in Bob's request, so the error can come only from who is asking.
  dave->send(KeyFrameForScreenSharingRequiredRequest(Request::nextRequestId(), kTeamRoomId, kAliceId));
  const auto refused =
      dave->take<KeyFrameForScreenSharingRequiredResponse>(NetworkMessageType::KeyFrameForScreenSharingRequiredResponse);
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->error().hasError());
  takeFrom<KeyFrameForScreenSharingRequiredEvent>(NetworkMessageType::KeyFrameForScreenSharingRequiredEvent, {});
}

TEST_F(PeerScreenSharingTest, GrantsGoToRoomMatesOnlyAndGateTheirInputUntilSharingEnds) {
  // Neither the sharer nor a stranger can be granted.
  grant({kAliceId, kBobId, kScreenDaveId});
  // Three users are named and one is kept: Alice is the sharer herself and Dave is not in the
  // room. They are dropped without an error, as grant() expects none here.
  EXPECT_EQ(peer->remoteControlGrants(kTeamRoomId, kAliceId), FlatSet<qint64>({kBobId}));
  // The sharer is told as well, which lets her see what was really granted.
  for (const auto& event :
       takeFrom<RemoteControlEnabledEvent>(NetworkMessageType::RemoteControlEnabledEvent, {alice, bob, carol})) {
    ASSERT_TRUE(event);
    EXPECT_EQ(event->allowerUserId(), kAliceId);
    EXPECT_EQ(event->roomId(), kTeamRoomId);
    EXPECT_EQ(event->enabledUserIds(), FlatSet<qint64>({kBobId}));
  }

  // The sender is the connection the input comes from, masterUserId the user it claims to come
  // from; the peer has to check both.
  struct Case {
    const char* name;
    PeerProbeClient* sender;
    qint64 roomId;
    qint64 masterUserId;
    bool reachesAlice;
  };
  // The refused cases differ from the first in few points: Carol under her own name, Carol under
  // Bob's, Bob in a room without a grant, and Dave from outside.
  const Case cases[] = {
      {"the granted viewer", bob, kTeamRoomId, kBobId, true},
      {"a viewer without a grant", carol, kTeamRoomId, kCarolId, false},
      {"the granted viewer's name used by another", carol, kTeamRoomId, kBobId, false},
      {"the granted viewer in another room", bob, kPairRoomId, kBobId, false},
      {"a stranger", dave, kTeamRoomId, kScreenDaveId, false},
  };
  // Counted up from here by one for each input sent, so the waits do not depend on fixed totals.
  int received = peer->receivedCount(NetworkMessageType::RemoteUserInputEvent);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name is the payload, so an input that arrives can be matched to the case that
    // sent it.
    const QByteArray data = QByteArray(c.name);
    c.sender->send(RemoteUserInputEvent(c.roomId, c.masterUserId, kAliceId, data));
    // The peer must have read the input first; otherwise the short wait of a refused case could
    // end before the peer decided.
    ASSERT_TRUE(waitForReceived(NetworkMessageType::RemoteUserInputEvent, ++received));
    // Input is only ever meant for the sharer.
    const auto relayed = alice->take<RemoteUserInputEvent>(NetworkMessageType::RemoteUserInputEvent,
                                                           c.reachesAlice ? 5000 : kNothingMillis);
    // An allowed input ends its wait on arrival, within 5000 ms; a refused one has to use up
    // kNothingMillis.
    EXPECT_EQ(bool(relayed), c.reachesAlice);
    if (relayed) {
      EXPECT_EQ(relayed->masterUserId(), kBobId);
      EXPECT_EQ(relayed->eventData(), data);
    }
  }

  // Ending the sharing withdraws the grants (announced empty) and tells the viewers.
  alice->send(NotifyScreenSharingFinishedCommand(kTeamRoomId));
  for (const auto& event :
       takeFrom<RemoteControlEnabledEvent>(NetworkMessageType::RemoteControlEnabledEvent, {alice, bob, carol})) {
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->enabledUserIds().isEmpty());
  }
  // Alice ended the sharing herself and gets no such event, unlike the one about the grants above.
  for (const auto& event : takeFrom<ScreenSharingFinishedEvent>(NetworkMessageType::ScreenSharingFinishedEvent, {bob, carol})) {
    ASSERT_TRUE(event);
    EXPECT_EQ(event->roomId(), kTeamRoomId);
    EXPECT_EQ(event->screenPublisherUserId(), kAliceId);
  }
  EXPECT_TRUE(peer->remoteControlGrants(kTeamRoomId, kAliceId).isEmpty());
  // The same room and names as in the case that passed, so only the withdrawn grant can stop it
  // now.
  bob->send(RemoteUserInputEvent(kTeamRoomId, kBobId, kAliceId, "late"));
  ASSERT_TRUE(waitForReceived(NetworkMessageType::RemoteUserInputEvent, ++received));
  EXPECT_TRUE(alice->takeEnvelope(NetworkMessageType::RemoteUserInputEvent, kNothingMillis).isEmpty());
}
