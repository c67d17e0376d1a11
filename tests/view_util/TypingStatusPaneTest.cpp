// The typing line of a room over a whole profile stack logged in to the protocol peer: it names
// the users whose typing broadcasts reach the room, in ascending user id order, and empties 15 s
// after the last broadcast (the model's coalesced timers driven by a manual clock).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

#include <memory>

#include "ViewContextFixture.h"
#include "model/CRoom.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TypingStates.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/network/ManualTime.h"
#include "view_util/TypingStatusPane.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/TypingIndicator.h"

namespace typing_status_pane_test {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// A member whose name sorts before Bob's but whose id comes after it.
constexpr qint64 kAdam = 504;

class TypingStatusPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("adam"), kPassword, kAdam);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kAdam});
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    pane = new TypingStatusPane(kTeamRoom, stack->model(), stack->mainWidget());
    pane->setGeometry(0, 0, 320, 24);
    pane->show();
    // From here the model's typing states live on a clock that only the test moves.
    time = std::make_unique<ManualTime>(QDateTime::currentMSecsSinceEpoch());
  }

  void TearDown() override {
    stack.reset();
    time.reset();
    peer.reset();
  }

  TypingIndicator* dots() const { return pane->findChild<TypingIndicator*>(); }

  // Sends the broadcast as another client would and waits until the model has announced a
  // typing change of that user in that room.
  bool typingAnnounced(qint64 userId, qint64 roomId, bool isTyping = true) {
    bool announced = false;
    QMetaObject::Connection connection =
        QObject::connect(stack->model(), &Model::modelEvent, stack->model(), [&](const ModelEvent& event) {
          if (event.type() != ModelEventType::RemoteTypingState) return;
          const auto& typing = static_cast<const RemoteTypingStateModelEvent&>(event);
          if (typing.m_userId == userId && typing.m_roomId == roomId) announced = true;
        });
    const bool arrived = peer->sendTypingState(userId, roomId, isTyping) && waitUntil([&] { return announced; });
    QObject::disconnect(connection);
    return arrived;
  }

  void advance(qint64 millis) {
    while (millis > 0) {
      const qint64 step = qMin<qint64>(millis, 50);
      time->advance(step);
      nextTurns();
      millis -= step;
    }
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  std::unique_ptr<ManualTime> time;
  TypingStatusPane* pane = nullptr;
};

TEST_F(TypingStatusPaneTest, NamesWhoTypesByUserIdAndClearsFifteenSecondsAfterTheLastBroadcast) {
  QSignalSpy changed(pane, &TypingStatusPane::changed);
  EXPECT_FALSE(pane->isActive());
  EXPECT_FALSE(dots()->isVisibleTo(pane));

  ASSERT_TRUE(typingAnnounced(kAdam, kTeamRoom));
  EXPECT_EQ(pane->text(), QStringLiteral("adam is typing"));
  EXPECT_TRUE(pane->isActive());
  EXPECT_TRUE(dots()->isVisibleTo(pane));
  EXPECT_EQ(changed.count(), 1);

  // Bob's id is lower: he comes first although his name sorts after Adam's.
  ASSERT_TRUE(typingAnnounced(kBob, kTeamRoom));
  EXPECT_EQ(pane->text(), QStringLiteral("bob, adam are typing"));
  EXPECT_EQ(changed.count(), 2);
  nextTurns();  // the pending relayout for the longer text
  writeScreenshot(pane, QStringLiteral("typing-line"));

  // Typing in another room leaves the line alone; the broadcasts arrive in order, so once Bob's
  // typing in the side room is announced, Adam's repeated broadcast has been applied too.
  advance(10'000);
  ASSERT_TRUE(peer->sendTypingState(kAdam, kTeamRoom, true));
  ASSERT_TRUE(typingAnnounced(kBob, kSideRoom));
  EXPECT_EQ(pane->text(), QStringLiteral("bob, adam are typing"));
  EXPECT_EQ(changed.count(), 2);

  // Bob's state ends 15 s after his only broadcast; Adam's was renewed 10 s in.
  advance(4'800);
  EXPECT_EQ(pane->text(), QStringLiteral("bob, adam are typing"));
  advance(400);
  EXPECT_EQ(pane->text(), QStringLiteral("adam is typing"));
  EXPECT_EQ(changed.count(), 3);

  advance(9'400);
  EXPECT_TRUE(pane->isActive());
  advance(400);
  EXPECT_EQ(pane->text(), QString());
  EXPECT_FALSE(pane->isActive());
  EXPECT_FALSE(dots()->isVisibleTo(pane));
  EXPECT_EQ(changed.count(), 4);
  advance(15'000);
  EXPECT_EQ(changed.count(), 4);
}

TEST_F(TypingStatusPaneTest, AStopBroadcastEmptiesTheLineAtOnceInTheLinkColour) {
  QSignalSpy changed(pane, &TypingStatusPane::changed);
  ASSERT_TRUE(typingAnnounced(kBob, kTeamRoom));
  ASSERT_TRUE(typingAnnounced(kBob, kTeamRoom, false));
  EXPECT_FALSE(pane->isActive());
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(pane->findChild<MLabel*>()->textColor(), stack->palette()->link());
}

TEST_F(TypingStatusPaneTest, UsersAndRoomsMissingFromTheLocalDataLeaveTheLineEmptyAndAreLogged) {
  QSignalSpy changed(pane, &TypingStatusPane::changed);
  // A typing state of a user the local data does not hold (it went after the state began).
  CRoom* room = stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom);
  ASSERT_NE(room, nullptr);
  room->remoteTypingStates()->getOrCreateTypingState(9999, -1);
  LogCapture log;
  pane->handle(RemoteTypingStateModelEvent(9999, kTeamRoom, true, -1));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("User not found by userId=9999.")));
  EXPECT_FALSE(pane->isActive());
  EXPECT_EQ(changed.count(), 0);
  ASSERT_TRUE(typingAnnounced(kBob, kTeamRoom));
  EXPECT_EQ(pane->text(), QStringLiteral("bob is typing"));

  // A pane of a room that is not stored.
  TypingStatusPane lost(777, stack->model(), nullptr);
  QSignalSpy lostChanged(&lost, &TypingStatusPane::changed);
  log.clear();
  lost.handle(RemoteTypingStateModelEvent(kBob, 777, true, -1));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Room not found by roomId=777.")));
  EXPECT_EQ(lost.text(), QString());
  EXPECT_EQ(lostChanged.count(), 0);
}

// The user's own typing state, as a server that tells a user's other devices would bring it, is no
// news to the user: the line names the others only.
TEST_F(TypingStatusPaneTest, LeavesOutTheUsersOwnTyping) {
  QSignalSpy changed(pane, &TypingStatusPane::changed);
  CRoom* room = stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom);
  ASSERT_NE(room, nullptr);
  room->remoteTypingStates()->onIncomingTypingStateBroadcast(kAlice, true, -1);
  pane->handle(RemoteTypingStateModelEvent(kAlice, kTeamRoom, true, -1));
  EXPECT_FALSE(pane->isActive());
  EXPECT_FALSE(dots()->isVisibleTo(pane));
  EXPECT_EQ(changed.count(), 0);

  ASSERT_TRUE(typingAnnounced(kBob, kTeamRoom));
  EXPECT_EQ(pane->text(), QStringLiteral("bob is typing"));
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace typing_status_pane_test
