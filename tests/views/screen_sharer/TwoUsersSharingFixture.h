/*
 * Puts a sharing user and a viewer on one peer, so that what alice does in her room view can be
 * observed in bob's. SetUp() fills the room widget's slots with the factories for the sharer and
 * the remote pane, then logs both users in. The test itself opens the rooms with openRoom() and
 * stores them in aliceRoom and bobRoom, which aliceSharer(), aliceControl() and bobsPane()
 * dereference. Those three look their object up afresh on each call, because sharers and panes
 * come and go with the sharing.
 */
#pragma once
// Alice and bob, each a whole profile stack logged in to the protocol peer over real TLS, in the
// Team room of the two, whose room views can share a screen and show the one shared, with virtual
// permissions and the recording input injector. The capture back end is the test's own: it sets
// one before this set-up or during the test, and this tear-down takes it away.
#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

#include "model_types/RoomPermissions.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "platform/remote_input/InputInjector.h"
#include "platform/screen_capture/ScreenCaptureBackend.h"
#include "protocol/NetworkMessageType.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/screen_sharer/RemoteScreenPane.h"
#include "views/screen_sharer/ScreenSharer.h"
#include "views/screen_sharer/impl/RemoteScreenPaneImpl.h"
#include "views/screen_sharer/impl/ScreenSharerImpl.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"

namespace two_users_sharing_test {

class TwoUsersSharingTest : public ::testing::Test {
 protected:
  using RoomWidgetImpl = room_widget_impl::RoomWidgetImpl;
  using RemoteScreenPaneImpl = screen_sharer_impl::RemoteScreenPaneImpl;
  using ScreenSharerImpl = screen_sharer_impl::ScreenSharerImpl;
  using ScreenSharingControlImpl = screen_sharing_gui_impl::ScreenSharingControlImpl;
  using ViewContextStack = view_util_test::ViewContextStack;

  // A failed assertion here returns only from this function: a test's own set-up after it checks
  // HasFatalFailure() first.
  void SetUp() override {
    permissions = std::make_shared<VirtualPermissionsBackend>();
    permissions->setScreenCaptureAccess(true);
    permissions->setPostEventAccess(true);
    PlatformPermissions::setBackend(permissions);
    platform_remote_input::InputInjector::setInjector(std::make_shared<platform_remote_input::RecordingInputInjector>());
    room_widget::registerRoomWidget();
    // Both slots are filled before a test can open a room. The lambda is there to hand the new
    // sharer back as a plain QObject*, which is why aliceSharer() casts down again.
    RoomWidgetSlots::instance().screenSharer = [](qint64 roomId, ViewContext* viewContext, QObject* parent) -> QObject* {
      return ScreenSharer::createImpl(roomId, viewContext, parent);
    };
    RoomWidgetSlots::instance().remoteScreenPane = &RemoteScreenPane::createImpl;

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
    // Connected after the login, so only later events count. The lambda holds this without a
    // context object, and the connection ends with bob's network, which TearDown() destroys while
    // the fixture is still alive.
    QObject::connect(bob->network(), &Network::networkMessage, [this](const NetworkMessage& message) {
      if (message.type() == NetworkMessageType::ScreenSharingFinishedEvent) ++bobsEnds;
    });
  }

  // The rooms go first, while the stacks they were built on still exist; deleting a null pointer
  // is harmless, so a test need not have opened either one. Both stacks then go before the peer.
  void TearDown() override {
    delete aliceRoom.data();
    delete bobRoom.data();
    view_util_test::nextTurns();
    // The slots live in a shared instance, so factories left there would carry over into the next
    // test.
    RoomWidgetSlots::instance().screenSharer = nullptr;
    RoomWidgetSlots::instance().remoteScreenPane = nullptr;
    bob.reset();
    alice.reset();
    peer.reset();
    platform_remote_input::InputInjector::setInjector(nullptr);
    PlatformPermissions::setBackend(nullptr);
    // Clears the back end even though SetUp() here installs none, so a derived fixture or test
    // that sets one needs no tear-down for it.
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
  }

  // Sizes are set by hand from the window inwards, so the room fills a 640 x 480 window whatever
  // the platform would choose. The main widget is the room's parent, and the caller keeps the
  // result in the matching QPointer.
  static RoomWidgetImpl* openRoom(ViewContextStack* stack) {
    stack->mainWindow()->resize(640, 480);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    auto* room =
        dynamic_cast<RoomWidgetImpl*>(RoomWidget::createImpl(kTeamRoom, stack->viewContext, stack->mainWidget()));
    EXPECT_NE(room, nullptr);
    room->setGeometry(stack->mainWidget()->rect());
    room->show();
    // Lets the events queued by showing the room run before the test uses it.
    view_util_test::nextTurns();
    return room;
  }

  // Null while alice shares nothing, since a dynamic_cast of null gives null; aliceControl()
  // passes that on, so a test can check for the end of the sharing.
  ScreenSharerImpl* aliceSharer() const {
    return dynamic_cast<ScreenSharerImpl*>(aliceRoom->screenSharerHolder()->screenSharer());
  }
  ScreenSharingControlImpl* aliceControl() const {
    ScreenSharerImpl* sharer = aliceSharer();
    return sharer ? dynamic_cast<ScreenSharingControlImpl*>(sharer->screenSharingControl()) : nullptr;
  }
  // Looks at the first pane only, which is enough with alice as the one user who shares. Null
  // means that bob has no pane, and tests poll for both its arrival and its disappearance.
  RemoteScreenPaneImpl* bobsPane() const {
    const QList<RemoteScreenPane*>& panes = bobRoom->mainTabWidget()->remoteScreenPanes();
    return panes.isEmpty() ? nullptr : dynamic_cast<RemoteScreenPaneImpl*>(panes.first());
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::shared_ptr<VirtualPermissionsBackend> permissions;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> alice;
  std::unique_ptr<ViewContextStack> bob;
  // QPointers, because the main widget may delete a room as its child before TearDown() gets to
  // it; the pointer is then null and not dangling.
  QPointer<RoomWidgetImpl> aliceRoom;
  QPointer<RoomWidgetImpl> bobRoom;
  // The ends of sharing that bob's network heard of.
  int bobsEnds = 0;
};

}  // namespace two_users_sharing_test
