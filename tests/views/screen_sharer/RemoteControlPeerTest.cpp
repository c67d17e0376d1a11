// Remote control on alice's shared screen, with the viewers' input arriving from the protocol
// peer over real TLS and the desktop being the recording input injector: only the holder's input
// inside the shared area is posted, and whatever the holder keeps pressed goes up when control or
// sharing ends, however it ends.
#include "ScreenSharerPeerFixture.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/RemoteUserInputEvent.h"
#include "support/LogCapture.h"
#include "views/screen_capture/impl/CaptureTargetInfo.h"

namespace screen_sharer_peer_test {

class RemoteControlPeerTest : public ScreenSharerPeerTest {
 protected:
  // Sharing in the team room with bob holding control.
  void shareWithBobInControl() {
    share();
    startSharing(false);
    giveBobControl();
  }
  void giveBobControl() {
    control()->setRemoteControlEnabledForViewer(kBob);
    ASSERT_EQ(control()->remoteControlViewerUserId(), kBob);
    ASSERT_TRUE(waitUntil([&] { return peer->remoteControlGrants(kTeamRoom, kAlice) == FlatSet<qint64>({kBob}); }));
    injector->takeEvents();
  }

  QPoint areaTopLeft() const { return control()->captureTarget().currentScreenGeometry().topLeft(); }
  QString moveTo(const QPoint& pos) const {
    const QPoint global = areaTopLeft() + pos;
    return QStringLiteral("mouse 5 (%1,%2) b0").arg(global.x()).arg(global.y());
  }

  // The message as the server would relay it, then a move of the holder to a spot of its own: once
  // that move is posted, everything sent before it has been handled. The events posted before it.
  QStringList postedFor(const RemoteUserInputEvent& message) {
    static int markerColumn = 300;
    const QPoint marker(++markerColumn, 300);
    peer->sendToUser(kAlice, message);
    peer->sendToUser(kAlice, RemoteUserInputEvent(kTeamRoom, kBob, kAlice,
                                                  RemoteViewerMouseEvent(kBob, marker, Qt::NoButton).toByteArray()));
    QStringList posted;
    const bool marked = waitUntil([&] {
      posted.append(injector->takeEvents());
      return posted.contains(moveTo(marker));
    });
    EXPECT_TRUE(marked);
    posted.removeAll(moveTo(marker));
    return posted;
  }
  // Nothing that bob sends reaches the desktop any more (no marker of his can pass either): the
  // answer to a request of alice's comes after his input on her connection, and she posts what
  // she takes of it as it arrives.
  void expectBobIgnored() {
    peer->sendToUser(kAlice, RemoteUserInputEvent(kTeamRoom, kBob, kAlice,
                                                  RemoteViewerMouseEvent(kBob, QPoint(42, 42), Qt::LeftButton).toByteArray()));
    ASSERT_TRUE(roundTrip(*alice->network()));
    EXPECT_EQ(injector->takeEvents(), QStringList());
  }
  void holdShiftAndLeftButton() {
    const QStringList pressed = postedFor(RemoteUserInputEvent(
        kTeamRoom, kBob, kAlice, RemoteViewerKeyboardEvent(kBob, Qt::Key_Shift, Qt::ShiftModifier, QChar(), true).toByteArray()));
    EXPECT_EQ(pressed, QStringList({"key 56 down"}));
    peer->sendToUser(kAlice, RemoteUserInputEvent(kTeamRoom, kBob, kAlice,
                                                  RemoteViewerMouseEvent(kBob, QPoint(30, 40), Qt::LeftButton).toByteArray()));
    ASSERT_TRUE(waitUntil([&] { return injector->events().size() >= 2; }));
    injector->takeEvents();
  }
  // What goes up when bob's control ends with the pointer at (30, 40).
  QStringList releases() const {
    const QPoint global = areaTopLeft() + QPoint(30, 40);
    return {QStringLiteral("mouse 2 (%1,%2) b0").arg(global.x()).arg(global.y()), QStringLiteral("key 56 up")};
  }
};

TEST_F(RemoteControlPeerTest, OnlyTheHoldersOwnInputInsideTheAreaReachesTheDesktop) {
  shareWithBobInControl();
  const QByteArray bobMoves = RemoteViewerMouseEvent(kBob, QPoint(10, 20), Qt::NoButton).toByteArray();
  const QByteArray carolMoves = RemoteViewerMouseEvent(kCarol, QPoint(11, 21), Qt::NoButton).toByteArray();
  struct Case {
    const char* name;
    qint64 roomId;
    qint64 masterUserId;
    qint64 slaveUserId;
    QByteArray data;
    QStringList posted;
  };
  const QList<Case> cases = {
      {"the holder inside the area", kTeamRoom, kBob, kAlice, bobMoves, {moveTo(QPoint(10, 20))}},
      {"a viewer without control", kTeamRoom, kCarol, kAlice, carolMoves, {}},
      {"the holder in another room", kSideRoom, kBob, kAlice,
       RemoteViewerMouseEvent(kBob, QPoint(12, 22), Qt::NoButton).toByteArray(), {}},
      {"for another sharer", kTeamRoom, kBob, kCarol, RemoteViewerMouseEvent(kBob, QPoint(13, 23), Qt::NoButton).toByteArray(), {}},
      {"the holder's name on another viewer's event", kTeamRoom, kBob, kAlice, carolMoves, {}},
      {"another viewer in the holder's name", kTeamRoom, kCarol, kAlice, bobMoves, {}},
      {"data that does not read", kTeamRoom, kBob, kAlice, QByteArray("\x07garbage", 8), {}},
      {"on the area's first column", kTeamRoom, kBob, kAlice, RemoteViewerMouseEvent(kBob, QPoint(0, 20), Qt::LeftButton).toByteArray(), {}},
      {"on the area's first row", kTeamRoom, kBob, kAlice, RemoteViewerMouseEvent(kBob, QPoint(20, 0), Qt::LeftButton).toByteArray(), {}},
      {"a key of the holder", kTeamRoom, kBob, kAlice,
       RemoteViewerKeyboardEvent(kBob, Qt::Key_Escape, Qt::NoModifier, QChar(), true).toByteArray(), {"key 53 down"}},
  };
  LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(postedFor(RemoteUserInputEvent(c.roomId, c.masterUserId, c.slaveUserId, c.data)), c.posted) << c.name;
  }
}

TEST_F(RemoteControlPeerTest, HeldKeysAndButtonsGoUpWhenTheHolderLeavesTheRoom) {
  shareWithBobInControl();
  holdShiftAndLeftButton();
  peer->removeRoomMember(kTeamRoom, kBob);
  ASSERT_TRUE(waitUntil([&] { return control()->remoteControlViewerUserId() == -1; }));
  EXPECT_EQ(injector->takeEvents(), releases());
  ASSERT_TRUE(waitUntil([&] { return peer->remoteControlGrants(kTeamRoom, kAlice).isEmpty(); }));
  expectBobIgnored();
}

TEST_F(RemoteControlPeerTest, HeldKeysAndButtonsGoUpWhenSharingStopsAndLaterInputIsIgnored) {
  shareWithBobInControl();
  holdShiftAndLeftButton();
  control()->setScreenSharingEnabled(false);
  EXPECT_EQ(injector->takeEvents(), releases());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == 1; }));
  expectBobIgnored();
}

TEST_F(RemoteControlPeerTest, WithTheDesktopSettingOffNothingIsPosted) {
  shareWithBobInControl();
  permissions->setPostEventAccess(false);
  LogCapture log;
  expectBobIgnored();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Remote control is disabled by system."));
}

TEST_F(RemoteControlPeerTest, LosingTheRightToShareReleasesAtOnceThenEndsTheSharing) {
  shareWithBobInControl();
  holdShiftAndLeftButton();
  const int finishedBefore = peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand);
  // Released when the permission changes (the sharer reacts first), not later with the sharer.
  const QStringList expected = releases();
  auto* watcher = sharer->findChild<ShareScreenPermissionWatcher*>();
  ASSERT_NE(watcher, nullptr);
  QStringList releasedAtOnce;
  QObject::connect(watcher, &PermissionWatcher::changed, [&] { releasedAtOnce = injector->takeEvents(); });
  peer->setBasicPublicRoomPermissions(RoomPermissions::allDenied());
  ASSERT_TRUE(waitUntil([&] { return sharer.isNull(); }));
  EXPECT_EQ(releasedAtOnce, expected);
  EXPECT_TRUE(injector->takeEvents().isEmpty());
  ASSERT_TRUE(waitUntil([&] {
    return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == finishedBefore + 1;
  }));
  EXPECT_TRUE(waitUntil([&] { return peer->remoteControlGrants(kTeamRoom, kAlice).isEmpty(); }));
}

// Sharing a whole screen that is then unplugged, ended by the sharer on its own or by the user.
class RemoteControlUnpluggedScreenTest : public RemoteControlPeerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RemoteControlUnpluggedScreenTest, HeldKeysAndButtonsGoUpAndControlIsWithdrawn) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  share();
  control()->startCapturingTarget(ScreenCaptureTarget(screen));
  ASSERT_TRUE(control()->isScreenSharingEnabled());
  giveBobControl();
  holdShiftAndLeftButton();
  const QStringList expected = releases();
  const int finishedBefore = peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand);

  const screen_capture_impl::UnpluggedScreenForTesting unplugged(screen);
  const bool userSwitchesOff = GetParam();
  if (userSwitchesOff) {
    control()->setScreenSharingEnabled(false);
  } else {
    // The capturer's next picture finds the screen gone and that ends the sharing.
    LogCapture log;
    ASSERT_TRUE(waitUntil([&] { return !control()->isScreenSharingEnabled(); }));
  }
  EXPECT_EQ(injector->takeEvents(), expected);
  EXPECT_EQ(control()->remoteControlViewerUserId(), -1);
  ASSERT_TRUE(waitUntil([&] {
    return peer->receivedCount(NetworkMessageType::NotifyScreenSharingFinishedCommand) == finishedBefore + 1;
  }));
  EXPECT_TRUE(waitUntil([&] { return peer->remoteControlGrants(kTeamRoom, kAlice).isEmpty(); }));
  expectBobIgnored();
}

INSTANTIATE_TEST_SUITE_P(HowSharingEnds, RemoteControlUnpluggedScreenTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "TheUserSwitchesOff" : "TheSharerNotices");
                         });

}  // namespace screen_sharer_peer_test
