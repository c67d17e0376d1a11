// Both sides of screen sharing, each a whole profile stack logged in to the protocol peer over
// real TLS: alice shares the virtual desktop through her room view's Share Screen action, bob's
// client receives what she shares; a lost frame brings a key frame within the sharer's limit, and
// closing the sharing control ends the sharing for bob too.
#include <QApplication>
#include <QSignalSpy>

#include "ScreenSharerPeerFixture.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "media/screen_sharer/impl/ScreenSharerKeyFrameRequester.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "support/Screenshot.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"

namespace screen_sharing_end_to_end_test {

using platform_remote_input::RecordingInputInjector;
using platform_screen_capture::VirtualScreenCaptureBackend;
using room_widget_impl::RoomWidgetImpl;
using screen_sharer_impl::ScreenSharerImpl;
using screen_sharer_impl::ScreenSharerKeyFrameRequester;
using screen_sharer_impl::ScreenSharingUtil;
using screen_sharing_gui_impl::ScreenSharingControlImpl;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

class ScreenSharingEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    capture = std::make_shared<VirtualScreenCaptureBackend>();
    platform_screen_capture::ScreenCaptureBackend::setBackend(capture);
    permissions = std::make_shared<VirtualPermissionsBackend>();
    permissions->setScreenCaptureAccess(true);
    permissions->setPostEventAccess(true);
    PlatformPermissions::setBackend(permissions);
    platform_remote_input::InputInjector::setInjector(std::make_shared<RecordingInputInjector>());
    room_widget::registerRoomWidget();
    RoomWidgetSlots::instance().screenSharer = [](qint64 roomId, ViewContext* viewContext, QObject* parent) -> QObject* {
      return ScreenSharer::createImpl(roomId, viewContext, parent);
    };

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    bob = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"), nullptr, nullptr,
                                             QStringLiteral("bob"));
    ASSERT_TRUE(alice->loginAndSync());
    ASSERT_TRUE(bob->loginAndSync());
    QObject::connect(bob->network(), &Network::networkMessage, [this](const NetworkMessage& message) {
      if (message.type() == NetworkMessageType::ScreenVideoFrameEvent) {
        bobsFrames.append(static_cast<const ScreenVideoFrameEvent&>(message));
      } else if (message.type() == NetworkMessageType::ScreenSharingFinishedEvent) {
        ++bobsEnds;
      }
    });
  }

  void TearDown() override {
    delete aliceRoom.data();
    delete bobRoom.data();
    nextTurns();
    RoomWidgetSlots::instance().screenSharer = nullptr;
    bob.reset();
    alice.reset();
    peer.reset();
    platform_remote_input::InputInjector::setInjector(nullptr);
    PlatformPermissions::setBackend(nullptr);
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
  }

  static RoomWidgetImpl* openRoom(ViewContextStack* stack) {
    stack->mainWindow()->resize(640, 480);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    auto* room = dynamic_cast<RoomWidgetImpl*>(RoomWidget::createImpl(kTeamRoom, stack->viewContext, stack->mainWidget()));
    EXPECT_NE(room, nullptr);
    room->setGeometry(stack->mainWidget()->rect());
    room->show();
    nextTurns();
    return room;
  }

  ScreenSharerImpl* aliceSharer() const {
    return dynamic_cast<ScreenSharerImpl*>(aliceRoom->screenSharerHolder()->screenSharer());
  }
  ScreenSharingControlImpl* aliceControl() const {
    ScreenSharerImpl* sharer = aliceSharer();
    return sharer ? dynamic_cast<ScreenSharingControlImpl*>(sharer->screenSharingControl()) : nullptr;
  }
  EncodedVideoFrame bobsFrame(qsizetype index) const {
    return ScreenSharingUtil::deserializeEncodedScreenVideoFrame(bobsFrames.at(index).screenVideoFrameData());
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualScreenCaptureBackend> capture;
  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> alice;
  std::unique_ptr<ViewContextStack> bob;
  QPointer<RoomWidgetImpl> aliceRoom;
  QPointer<RoomWidgetImpl> bobRoom;
  QList<ScreenVideoFrameEvent> bobsFrames;
  int bobsEnds = 0;
};

TEST_F(ScreenSharingEndToEndTest, AliceSharesTheVirtualDesktopBobGetsItALostFrameIsMendedAndClosingEndsIt) {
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

  // The control's own start action shares the framed rectangle of the desktop.
  control->enableScreenSharingAction()->trigger();
  ASSERT_TRUE(control->isScreenSharingEnabled());
  const QRect shared = control->captureTarget().screenSubRect();
  EXPECT_FALSE(shared.isEmpty());
  capture->setStep(3);
  ASSERT_TRUE(waitUntil([&] { return bobsFrames.size() >= 3; }));
  EXPECT_EQ(bobsFrames.first().roomId(), kTeamRoom);
  EXPECT_EQ(bobsFrames.first().screenPublisherUserId(), kAlice);
  EXPECT_TRUE(bobsFrame(0).isKeyFrame());
  writeScreenshot(control, QStringLiteral("screen_sharer_control_sharing"));

  // A frame lost on the way: bob asks for a key frame twice in a row; alice forces one at once and
  // the second only when her 4000 ms period ends.
  QSignalSpy forced(aliceSharer()->keyFrameRequester(), &ScreenSharerKeyFrameRequester::keyFrameRequested);
  peer->loseScreenVideoFrames(1);
  ASSERT_TRUE(waitUntil([&] { return peer->lostScreenVideoFrameCount() == 1; }));
  for (int ask = 0; ask < 2; ++ask) {
    bob->network()->sendToServer(KeyFrameForScreenSharingRequiredRequest(Request::nextRequestId(), kTeamRoom, kAlice));
  }
  ASSERT_TRUE(waitUntil([&] { return forced.size() == 1; }));
  const qsizetype seen = bobsFrames.size();
  ASSERT_TRUE(waitUntil([&] {
    for (qsizetype i = seen; i < bobsFrames.size(); ++i)
      if (bobsFrame(i).isKeyFrame()) return true;
    return false;
  }));
  advance(3900);
  EXPECT_EQ(forced.size(), 1);
  advance(200);
  EXPECT_EQ(forced.size(), 2);

  // Closing the control ends the sharing: the server hears it and bob is told.
  control->close();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == 1; }));
  ASSERT_TRUE(waitUntil([&] { return bobsEnds == 1; }));
  nextTurns();
  EXPECT_EQ(aliceRoom->screenSharerHolder()->screenSharer(), nullptr);
  EXPECT_FALSE(share->isChecked());
}

}  // namespace screen_sharing_end_to_end_test
