// Both sides of screen sharing, each a whole profile stack logged in to the protocol peer over
// real TLS: alice shares the virtual desktop through her room view's Share Screen action, and bob
// sees it in his room view's remote screen pane. The lost first frame makes bob's pane ask for a
// key frame, which alice forces at once and then at most once per 4000 ms; closing the sharing
// control ends the sharing and bob's pane goes.
#include <QApplication>
#include <QSignalSpy>

#include <memory>

#include "TwoUsersSharingFixture.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "media/video/EncodedVideoFrame.h"
#include "platform/screen_capture/VirtualScreenCaptureBackend.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "support/Screenshot.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/screen_sharer/impl/RemoteScreenPaneImpl.h"
#include "views/screen_sharer/impl/ScreenSharerKeyFrameRequester.h"
#include "views/screen_sharer/impl/ScreenSharingUtil.h"
#include "views/screen_sharing_gui/SharedScreenViewport.h"

namespace screen_sharing_end_to_end_test {

using platform_screen_capture::VirtualScreenCaptureBackend;
using screen_sharer_impl::ScreenSharerKeyFrameRequester;
using screen_sharer_impl::ScreenSharingUtil;
using screen_sharing_gui_impl::ScreenSharingControlImpl;
using view_util_test::nextTurns;

class ScreenSharingEndToEndTest : public two_users_sharing_test::TwoUsersSharingTest {
 protected:
  void SetUp() override {
    capture = std::make_shared<VirtualScreenCaptureBackend>();
    platform_screen_capture::ScreenCaptureBackend::setBackend(capture);
    TwoUsersSharingTest::SetUp();
    if (HasFatalFailure()) return;
    QObject::connect(bob->network(), &Network::networkMessage, [this](const NetworkMessage& message) {
      if (message.type() == NetworkMessageType::ScreenVideoFrameEvent)
        bobsFrames.append(static_cast<const ScreenVideoFrameEvent&>(message));
    });
  }

  EncodedVideoFrame bobsFrame(qsizetype index) const {
    return ScreenSharingUtil::deserializeEncodedScreenVideoFrame(bobsFrames.at(index).screenVideoFrameData());
  }

  std::shared_ptr<VirtualScreenCaptureBackend> capture;
  QList<ScreenVideoFrameEvent> bobsFrames;
};

TEST_F(ScreenSharingEndToEndTest, BobSeesWhatAliceSharesALostKeyFrameIsAskedForAndClosingTheControlEndsIt) {
  ManualUtcClock clock;
  const auto advance = [&](qint64 millis) {
    for (qint64 step = 0; step < millis; step += GreenTimerContext::kMasterIntervalMillis) {
      clock.advance(GreenTimerContext::kMasterIntervalMillis);
      GreenTimerContext::instanceForCurrentThread()->onService();
    }
  };
  aliceRoom = openRoom(alice.get());
  bobRoom = openRoom(bob.get());
  QAction* share = aliceRoom->actions()->shareScreenAction();
  ASSERT_NE(share, nullptr);
  ASSERT_TRUE(waitUntil([&] { return share->isEnabled(); }));
  share->trigger();
  ASSERT_TRUE(share->isChecked());
  ScreenSharingControlImpl* control = aliceControl();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->screenCaptureFrameTitle(), QStringLiteral("Team"));
  EXPECT_FALSE(control->isScreenSharingEnabled());
  writeScreenshot(control, QStringLiteral("screen_sharer_control_start"));
  QSignalSpy forced(aliceSharer()->keyFrameRequester(), &ScreenSharerKeyFrameRequester::keyFrameRequested);

  // The first frame, the key frame, is lost on the way: bob's pane comes with the next one and
  // asks for a key frame, which alice forces at once.
  peer->loseScreenVideoFrames(1);
  capture->setStep(3);
  control->enableScreenSharingAction()->trigger();
  ASSERT_TRUE(control->isScreenSharingEnabled());
  ASSERT_TRUE(waitUntil([&] { return bobsPane() != nullptr; }));
  EXPECT_EQ(bobsPane()->screenPublisherUserId(), kAlice);
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::KeyFrameForScreenSharingRequiredRequest) == 1; }));
  ASSERT_TRUE(waitUntil([&] { return forced.size() == 1; }));
  ASSERT_TRUE(waitUntil([&] { return !bobsPane()->sharedScreenViewport()->viewPortImage().isNull(); }));
  EXPECT_FALSE(bobsPane()->isWaitingForKeyFrame());
  EXPECT_EQ(peer->lostScreenVideoFrameCount(), 1);
  EXPECT_FALSE(bobsFrame(0).isKeyFrame());

  // Bob sees the virtual desktop at the size alice shares.
  const QRect shared = control->captureTarget().screenSubRect();
  const QImage seen = bobsPane()->sharedScreenViewport()->viewPortImage();
  EXPECT_EQ(seen.size(), shared.size() * seen.devicePixelRatio());
  const QColor centre = seen.pixelColor(seen.width() * 3 / 4, seen.height() * 3 / 4);
  const QColor background = VirtualScreenCaptureBackend::backgroundColour();
  EXPECT_LE(qAbs(centre.red() - background.red()) + qAbs(centre.green() - background.green()) +
                qAbs(centre.blue() - background.blue()),
            24)
      << centre.name().toStdString();
  nextTurns();
  writeScreenshot(control, QStringLiteral("screen_sharer_control_sharing"));
  writeScreenshot(bobRoom.data(), QStringLiteral("remote_screen_pane_of_bob"));

  // Asked again within the period (another viewer, say), the key frame waits for its end.
  int asksAtAlice = 0;
  QObject::connect(alice->network(), &Network::networkMessage, [&](const NetworkMessage& message) {
    if (message.type() == NetworkMessageType::KeyFrameForScreenSharingRequiredEvent) ++asksAtAlice;
  });
  bob->network()->sendToServer(KeyFrameForScreenSharingRequiredRequest(Request::nextRequestId(), kTeamRoom, kAlice));
  ASSERT_TRUE(waitUntil([&] { return asksAtAlice == 1; }));
  advance(3800);
  EXPECT_EQ(forced.size(), 1);
  advance(400);
  EXPECT_EQ(forced.size(), 2);

  // Closing the control ends the sharing: the server hears it, bob's pane goes, alice's action is
  // unchecked.
  control->close();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == 1; }));
  ASSERT_TRUE(waitUntil([&] { return bobsEnds == 1; }));
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    return bobsPane() == nullptr;
  }));
  EXPECT_EQ(aliceRoom->screenSharerHolder()->screenSharer(), nullptr);
  EXPECT_FALSE(share->isChecked());
}

}  // namespace screen_sharing_end_to_end_test
