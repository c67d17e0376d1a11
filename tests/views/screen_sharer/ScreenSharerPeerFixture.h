/*
 * Steers one real ScreenSharerImpl from the test's side and reads its effects back from the
 * messages the protocol peer recorded. A test calls share(), then startSharing(), and after that
 * either lets the capture producer run or pushes its own pictures in with feedPicture(). Frames
 * and grants come out at the far end through framesAtPeer(), framesReceived() and grantsAtPeer().
 * That path is asynchronous, so tests wait on a count before they read contents. The virtual back
 * ends sit behind static setters and outlast a test unless TearDown() takes them out again.
 */
#pragma once
// Alice's whole profile stack logged in to the protocol peer over real TLS, sharing into a room
// on the virtual desktop, with the recording input injector and virtual permissions.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <memory>

#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoStreamEncoder.h"
#include "model_types/RoomPermissions.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "platform/remote_input/InputInjector.h"
#include "platform/screen_capture/VirtualScreenCaptureBackend.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SendScreenVideoFrameRequest.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/screen_sharer/ScreenSharer.h"
#include "views/screen_sharer/impl/ScreenSharerImpl.h"
#include "views/screen_sharer/impl/ScreenSharingUtil.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"

namespace screen_sharer_peer_test {

using platform_remote_input::RecordingInputInjector;
using platform_screen_capture::VirtualScreenCaptureBackend;
using screen_sharer_impl::ScreenSharerImpl;
using screen_sharer_impl::ScreenSharingUtil;
using screen_sharing_gui_impl::ScreenSharingControlImpl;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// The framed area: larger than the control's minimum size.
inline const QRect kSharedRect(100, 80, 640, 480);

class ScreenSharerPeerTest : public ::testing::Test {
 protected:
  // The back ends go in before alice's stack is built, and the peer starts before it because the
  // stack needs serverAddress(). After a failed assertion here GoogleTest skips the test body but
  // still runs TearDown(), which therefore copes with members that were never filled.
  void SetUp() override {
    capture = std::make_shared<VirtualScreenCaptureBackend>();
    platform_screen_capture::ScreenCaptureBackend::setBackend(capture);
    permissions = std::make_shared<VirtualPermissionsBackend>();
    permissions->setScreenCaptureAccess(true);
    permissions->setPostEventAccess(true);
    PlatformPermissions::setBackend(permissions);
    injector = std::make_shared<RecordingInputInjector>();
    platform_remote_input::InputInjector::setInjector(injector);

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    // Carol is left out of this room on purpose: she is a known user but no member, the case a
    // grant of remote control must refuse.
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(alice->loginAndSync());
    holder = std::make_unique<QObject>();
  }

  // Takes things down from the user inwards: holder first, so that a sharer still alive ends while
  // alice's network exists, then a few event loop turns for what that queued, then alice, and only
  // then the peer she talks to.
  void TearDown() override {
    holder.reset();
    nextTurns();
    alice.reset();
    peer.reset();
    platform_remote_input::InputInjector::setInjector(nullptr);
    PlatformPermissions::setBackend(nullptr);
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
  }

  // The sharer gets holder as its parent and the fixture only watches it. A second call redirects
  // the pointer without deleting the earlier sharer, so tests close or delete that one first.
  ScreenSharerImpl* share(qint64 roomId = kTeamRoom) {
    sharer = dynamic_cast<ScreenSharerImpl*>(ScreenSharer::createImpl(roomId, alice->viewContext, holder.get()));
    return sharer;
  }
  ScreenSharingControlImpl* control() const {
    return sharer ? dynamic_cast<ScreenSharingControlImpl*>(sharer->screenSharingControl()) : nullptr;
  }
  // Sharing the rectangle; with pictures fed by the test, the producer's own timer is paused.
  void startSharing(bool picturesByTest) {
    ASSERT_TRUE(control());
    control()->startCapturingTarget(ScreenCaptureTarget(kSharedRect));
    ASSERT_TRUE(control()->isScreenSharingEnabled());
    ASSERT_TRUE(sharer->videoStreamEncoder()->isStarted());
    // Otherwise pictures from the timer would mix with the test's, and a wait such as
    // framesReceived() == number could miss its value.
    if (picturesByTest) sharer->screenCaptureFrameProducer()->pause();
  }
  // The framed rectangle as the control keeps it.
  QRect sharedRect() const { return control()->captureTarget().screenSubRect(); }
  // The number becomes the frame's own number and also moves the marker, so neighbouring pictures
  // differ: 1 puts it at x = 8, 44 at 352, and 45 wraps to 0.
  void feedPicture(int number) {
    QImage image(sharedRect().size(), QImage::Format_RGB32);
    // A QImage built from a size has undefined pixels until it is filled.
    image.fill(VirtualScreenCaptureBackend::backgroundColour());
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(number * 8 % 360, 40), QSize(32, 32)), VirtualScreenCaptureBackend::markerColour());
    painter.end();
    // Enters at the producer's own signal, so it works while the producer is paused.
    emit sharer->screenCaptureFrameProducer()->screenCaptureFrameReady(
        ScreenCaptureFrame(quint32(number), image, 96, sharedRect(), QPoint(5, 5)));
  }
  // The frames the peer received, decoded from their byte form.
  QList<EncodedVideoFrame> framesAtPeer() const {
    QList<EncodedVideoFrame> frames;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::SendScreenVideoFrameRequest)) {
      const auto& request = static_cast<const SendScreenVideoFrameRequest&>(*message);
      frames.append(ScreenSharingUtil::deserializeEncodedScreenVideoFrame(request.screenVideoFrameData()));
    }
    return frames;
  }
  int framesReceived() const { return peer->receivedCount(NetworkMessageType::SendScreenVideoFrameRequest); }
  // One entry per request, each the whole set it carried and not a change: granting bob and then
  // withdrawing reads as a set with bob, then an empty one.
  QList<FlatSet<qint64>> grantsAtPeer() const {
    QList<FlatSet<qint64>> grants;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::SetRemoteControlEnabledRequest)) {
      grants.append(static_cast<const SetRemoteControlEnabledRequest&>(*message).enabledUserIds());
    }
    return grants;
  }
  bool reconnect() {
    for (const quint64 connectionId : peer->connectionsOfUser(kAlice)) peer->dropConnection(connectionId);
    // Without this wait isLoggedIn() could still report the dropped session, and the final wait
    // would succeed at once.
    if (!waitUntil([&] { return alice->network()->networkState().isOfflineOrServerUnreachable(); })) return false;
    alice->network()->logout();
    alice->network()->login();
    return waitUntil([&] { return alice->network()->isLoggedIn(); });
  }

  // Declared before peer and alice, so it is in place before either exists and is destroyed after
  // both.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualScreenCaptureBackend> capture;
  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::shared_ptr<RecordingInputInjector> injector;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> alice;
  std::unique_ptr<QObject> holder;
  // Turns null when the sharer is deleted, which closing the control also brings about.
  QPointer<ScreenSharerImpl> sharer;
};

}  // namespace screen_sharer_peer_test
