// The sharing user's side against the protocol peer over real TLS: alice's whole profile stack
// shares the virtual desktop into a room. What the peer receives shows the frames, the flow
// control, the forced key frames, the grants of remote control and the end of the sharing.
#include <QSignalSpy>

#include "ScreenSharerPeerFixture.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "look/DpiInfo.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/video/VideoStreamEncoderConfig.h"
#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/SendScreenVideoFrameResponse.h"
#include "view_util/MainWidgetUiConfig.h"
#include "views/screen_sharer/impl/ScreenSharerKeyFrameRequester.h"
#include "views/screen_sharer/impl/ScreenSharingControlNeedsImpl.h"

namespace screen_sharer_peer_test {

using screen_sharer_impl::ScreenSharerKeyFrameRequester;

TEST_F(ScreenSharerPeerTest, FramesReachThePeerAndSixUnansweredOnesHoldTheNextPicture) {
  peer->setFault(PeerFault::Silent, NetworkMessageType::SendScreenVideoFrameRequest);
  share();
  startSharing(true);
  for (int number = 1; number <= 6; ++number) {
    feedPicture(number);
    ASSERT_TRUE(waitUntil([&] { return framesReceived() == number; })) << number;
  }
  EXPECT_EQ(sharer->pendingFrameRequestIds().size(), 6);
  const QList<EncodedVideoFrame> frames = framesAtPeer();
  ASSERT_EQ(frames.size(), 6);
  EXPECT_TRUE(frames.first().isKeyFrame());
  EXPECT_FALSE(frames.last().isKeyFrame());
  const auto first = peer->receivedMessages(NetworkMessageType::SendScreenVideoFrameRequest).first();
  EXPECT_EQ(static_cast<const SendScreenVideoFrameRequest&>(*first).roomId(), kTeamRoom);
  const VideoStreamEncoderConfig config = sharer->videoStreamEncoder()->config();
  EXPECT_EQ(config.frameSize(), sharedRect().size());
  EXPECT_EQ(config.targetBitrate(), unsigned(sharer->bitrateForSizeInPixels(sharedRect().size())));
  EXPECT_EQ(config.codecType(), VideoCodecType::VP9);
  EXPECT_EQ(config.frameRate(), 20.0);
  EXPECT_EQ(config.keyFrameDistanceMs(), -1);
  EXPECT_TRUE(config.tuneForScreenSharing());
  EXPECT_FALSE(config.isSvcEnabled());

  // With six unanswered, the next picture is not even encoded.
  QSignalSpy encoded(sharer->videoStreamEncoder(), &VideoStreamEncoder::frameEncoded);
  feedPicture(7);

  // One answer (its error is not looked at) lets the next one through. The encoder keeps its
  // pictures' order and the frames reach the peer in it, so the seventh frame shows which picture
  // the encoder took after the sixth.
  peer->clearFault();
  const int answered = sharer->pendingFrameRequestIds().first();
  peer->sendToUser(kAlice, SendScreenVideoFrameResponse(answered, ResponseError(ResponseErrorCode::ServerError, "x")));
  ASSERT_TRUE(waitUntil([&] { return sharer->pendingFrameRequestIds().size() == 5; }));
  feedPicture(8);
  ASSERT_TRUE(waitUntil([&] { return framesReceived() >= 7; }));
  EXPECT_EQ(framesAtPeer().at(6).sequenceNumber(), 8u);
  EXPECT_EQ(framesAtPeer().at(5).sequenceNumber(), 6u);
  // Nor was the seventh encoded and then dropped on its way.
  EXPECT_EQ(encoded.count(), 1);
}

TEST_F(ScreenSharerPeerTest, ViewersKeyFrameRequestsForceAtMostOnePerPeriodAndEveryLoginForcesOne) {
  ManualUtcClock clock;
  GreenTimerContext* timers = GreenTimerContext::instanceForCurrentThread();
  const auto advance = [&](qint64 millis) {
    for (qint64 step = 0; step < millis; step += GreenTimerContext::kMasterIntervalMillis) {
      clock.advance(GreenTimerContext::kMasterIntervalMillis);
      timers->onService();
    }
  };
  // Frames stay unanswered, so that an answer sent by the test marks what arrived before it.
  peer->setFault(PeerFault::Silent, NetworkMessageType::SendScreenVideoFrameRequest);
  share();
  startSharing(true);
  QSignalSpy forced(sharer->keyFrameRequester(), &ScreenSharerKeyFrameRequester::keyFrameRequested);
  feedPicture(1);
  feedPicture(2);
  ASSERT_TRUE(waitUntil([&] { return framesReceived() == 2; }));

  // Two viewers ask at once, a third asks for another room; a frame answer sent after them shows
  // that all three arrived.
  peer->sendToUser(kAlice, KeyFrameForScreenSharingRequiredEvent(kTeamRoom));
  peer->sendToUser(kAlice, KeyFrameForScreenSharingRequiredEvent(kTeamRoom));
  peer->sendToUser(kAlice, KeyFrameForScreenSharingRequiredEvent(kSideRoom));
  const int marker = sharer->pendingFrameRequestIds().first();
  peer->sendToUser(kAlice, SendScreenVideoFrameResponse(marker, ResponseError()));
  ASSERT_TRUE(waitUntil([&] { return !sharer->pendingFrameRequestIds().contains(marker); }));
  EXPECT_EQ(forced.size(), 1);
  nextTurns();  // the encoder takes the request queued
  feedPicture(3);
  ASSERT_TRUE(waitUntil([&] { return framesReceived() == 3; }));
  EXPECT_TRUE(framesAtPeer().at(2).isKeyFrame());

  // The second request is served when the period ends, not before.
  advance(3900);
  EXPECT_EQ(forced.size(), 1);
  advance(200);
  EXPECT_EQ(forced.size(), 2);
  nextTurns();
  feedPicture(4);
  feedPicture(5);
  ASSERT_TRUE(waitUntil([&] { return framesReceived() == 5; }));
  EXPECT_TRUE(framesAtPeer().at(3).isKeyFrame());
  EXPECT_FALSE(framesAtPeer().at(4).isKeyFrame());

  // A new login forces one as soon as the period is over, and forgets the unanswered requests.
  advance(4100);
  ASSERT_TRUE(reconnect());
  EXPECT_EQ(forced.size(), 3);
  EXPECT_TRUE(sharer->pendingFrameRequestIds().isEmpty());
}

TEST_F(ScreenSharerPeerTest, GrantsGoToTheRoomsOtherMembersAreSentAgainAfterALoginAndWithdrawnEmpty) {
  share(kSideRoom);
  startSharing(false);
  auto* needs = sharer->screenSharingControlNeeds();
  struct Case {
    const char* name;
    qint64 userId;
    bool granted;
  };
  const Case cases[] = {
      {"the sharer", kAlice, false},
      {"unknown", 9999, false},
      {"a user of another room only", kCarol, false},
      {"a member", kBob, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(needs->setRemoteControlEnabledForScreenViewerUser(c.userId, true), c.granted) << c.name;
  }
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetRemoteControlEnabledRequest) == 1; }));
  EXPECT_EQ(grantsAtPeer(), QList<FlatSet<qint64>>{FlatSet<qint64>({kBob})});
  EXPECT_EQ(peer->remoteControlGrants(kSideRoom, kAlice), FlatSet<qint64>({kBob}));
  // The same grant again sends nothing.
  EXPECT_TRUE(needs->setRemoteControlEnabledForScreenViewerUser(kBob, true));

  // The viewers are the room's users other than the sharer.
  const QList<ScreenViewerUser> viewers = needs->screenViewerUsers();
  ASSERT_EQ(viewers.size(), 1);
  EXPECT_EQ(viewers.first().userId, kBob);
  EXPECT_EQ(needs->screenViewerUser(9999).userId, -1);

  ASSERT_TRUE(reconnect());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetRemoteControlEnabledRequest) == 2; }));
  EXPECT_EQ(grantsAtPeer().last(), FlatSet<qint64>({kBob}));

  // Switching sharing off withdraws every grant (an empty list) and tells the server, once.
  control()->setScreenSharingEnabled(false);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == 1; }));
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetRemoteControlEnabledRequest) >= 3; }));
  nextTurns();
  for (const FlatSet<qint64>& grants : grantsAtPeer().mid(2)) EXPECT_TRUE(grants.isEmpty());
  EXPECT_TRUE(peer->remoteControlGrants(kSideRoom, kAlice).isEmpty());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand), 1);
}

TEST_F(ScreenSharerPeerTest, TheControlStartsFromTheStoredQualityAndGeometryOrTheDefaults) {
  share();
  // A room never shared before: quality number 0 shows Medium, 2000 kbit/s at 1280 x 720.
  EXPECT_EQ(control()->screenSharingPictureQuality(), ScreenSharingPictureQuality::Medium);
  EXPECT_EQ(sharer->bitrateForSizeInPixels(QSize(1280, 720)), 2000);
  EXPECT_EQ(control()->screenCaptureFrameTitle(), QStringLiteral("Team"));

  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  const QRect available = alice->mainWindow()->screen()->availableGeometry();
  const QRect host = alice->mainWindow()->geometry();
  const QSize preferred = DpiInfo(alice->mainWindow()).dipToLogical(QSize(800, 600));
  const int width = qMin(preferred.width(), available.width());
  const int height = qMin(preferred.height(), available.height());
  const QRect centred(host.left() + (host.width() - width) / 2, host.top() + (host.height() - height) / 2, width, height);
  struct Case {
    const char* name;
    QRect stored;
    QRect expected;
  };
  const Case cases[] = {
      {"none stored", QRect(), centred},
      {"wholly outside the desktop", desktop.translated(desktop.width() + 50, 0), centred},
      {"partly outside", QRect(desktop.right() - 99, 10, 400, 300), QRect(desktop.right() - 99, 10, 100, 300)},
      {"inside", QRect(20, 30, 500, 400), QRect(20, 30, 500, 400)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sharer->adjustedScreenSharingControlGeo(c.stored), c.expected) << c.name;
  }

  // A new quality is stored with the room's preferences, and a new sharer starts from it.
  control()->setScreenSharingPictureQuality(ScreenSharingPictureQuality::Highest);
  const RoomWidgetPrefs prefs = MainWidgetUiConfig::getFrom(alice->viewContext->profile()).roomWidgetPrefs(kTeamRoom);
  EXPECT_EQ(prefs.screenSharingPictureQuality(), 100);
  EXPECT_EQ(prefs.screenSharingFrameGeometry(), control()->geometry());
  EXPECT_EQ(sharer->bitrateForSizeInPixels(QSize(1920, 1080)), 9000);
  delete sharer.data();
  share();
  EXPECT_EQ(control()->screenSharingPictureQuality(), ScreenSharingPictureQuality::Highest);
  EXPECT_EQ(control()->geometry(), prefs.screenSharingFrameGeometry());
}

TEST_F(ScreenSharerPeerTest, ClosingTheControlOrDeletingTheSharerWhileDraggedEndsTheSharing) {
  share();
  startSharing(false);
  ASSERT_TRUE(waitUntil([&] { return framesReceived() >= 1; }));
  control()->close();
  nextTurns();
  EXPECT_TRUE(sharer.isNull());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == 1; }));
  const auto finished =
      peer->lastReceivedAs<NotifyScreenSharingFinishedCommand>(NetworkMessageType::NotifyScreenSharingFinishedCommand);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->roomId(), kTeamRoom);

  // Deleted while the control is dragged (capturing paused): the server still hears of the end.
  share();
  startSharing(false);
  emit control()->draggingOrResizingStateChanged(true);
  EXPECT_TRUE(sharer->screenCaptureFrameProducer()->isPaused());
  delete sharer.data();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == 2; }));
}

TEST_F(ScreenSharerPeerTest, AWholeScreenGivesTheEncoderItsSettingsWithTheFirstPicture) {
  share();
  QScreen* screen = QGuiApplication::primaryScreen();
  control()->startCapturingTarget(ScreenCaptureTarget(screen));
  ASSERT_TRUE(control()->isScreenSharingEnabled());
  ASSERT_TRUE(waitUntil([&] { return framesReceived() >= 2; }));
  EXPECT_TRUE(sharer->videoStreamEncoder()->isStarted());
  const QSize pixels = (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
  EXPECT_EQ(sharer->videoStreamEncoder()->config().frameSize(), pixels);
  EXPECT_TRUE(framesAtPeer().first().isKeyFrame());
}

}  // namespace screen_sharer_peer_test
