// My intercom switches, the remote-control summary of a room and the two intercom watchers.
#include <QSignalSpy>

#include "ModelFixture.h"
#include "model/CRoom.h"
#include "model/CUser.h"
#include "model/IntercomRoutesWatcher.h"
#include "model/IntercomState.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "model/UserPool.h"
#include "support/SignalReceivers.h"

TEST(IntercomStateTest, EachSwitchThatChangesIsAnnouncedOnItsOwn) {
  IntercomState state(42, nullptr);
  QSignalSpy spy(&state, &IntercomState::modelEvent);
  EXPECT_FALSE(state.isAnyEnabled());
  state.setListenEnabled(false);
  EXPECT_EQ(spy.count(), 0);
  state.setListenEnabled(true);
  EXPECT_EQ(spy.count(), 1);
  state.setAllEnabled(true);
  EXPECT_EQ(spy.count(), 4);
  EXPECT_TRUE(state.isTalkEnabled() && state.isWatchVideoEnabled() && state.isVideoStreamEnabled());
  state.setAllEnabled(true);
  EXPECT_EQ(spy.count(), 4);
  state.setVideoStreamEnabled(false);
  state.setWatchVideoEnabled(false);
  state.setTalkEnabled(false);
  EXPECT_EQ(spy.count(), 7);
  EXPECT_TRUE(state.isAnyEnabled());
  EXPECT_EQ(state.toString(), "QString IntercomState[m_roomId=42, m_isListenEnabled=true, m_isTalkEnabled=false, "
                              "m_isWatchVideoEnabled=false, m_isVideoStreamEnabled=false]");
}

TEST(RoomRemoteControlSummaryTest, AllowersAreKeptOnlyWithUsersAndChangesAnnouncedOnce) {
  RoomRemoteControlSummary summary(9, nullptr);
  QSignalSpy spy(&summary, &RoomRemoteControlSummary::modelEvent);
  const struct {
    qint64 allower;
    FlatSet<qint64> users;
    int eventsAfter;
  } steps[] = {
      {7, {3, 5}, 1}, {7, {3, 5}, 1}, {7, {3}, 2}, {8, {1}, 3}, {7, {}, 4}, {7, {}, 4},
  };
  for (const auto& step : steps) {
    summary.setRemoteControlEnabled(step.allower, step.users);
    EXPECT_EQ(spy.count(), step.eventsAfter);
  }
  EXPECT_TRUE(summary.usersInControl(7).isEmpty());
  EXPECT_TRUE(summary.isRemoteControlEnabled(8, 1));
  EXPECT_FALSE(summary.isRemoteControlEnabled(8, 2));
  EXPECT_FALSE(summary.isRemoteControlEnabled(99, 1));
  summary.clearSummary();
  EXPECT_EQ(spy.count(), 5);
  summary.clearSummary();
  EXPECT_EQ(spy.count(), 5);
}

TEST(RoomIntercomSummaryTest, NullByDefaultActiveWhenAnybodyTakesPart) {
  const RoomIntercomSummary null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.roomId(), 0);
  EXPECT_FALSE(null.isActive());
  const RoomIntercomSummary quiet(4, {}, {}, {}, {});
  EXPECT_FALSE(quiet.isNull());
  EXPECT_FALSE(quiet.isActive());
  EXPECT_NE(quiet, null);
  EXPECT_TRUE(RoomIntercomSummary(4, {}, {}, {}, {2}).isActive());
  EXPECT_NE(RoomIntercomSummary(4, {1}, {}, {}, {}), RoomIntercomSummary(4, {}, {1}, {}, {}));
  EXPECT_EQ(RoomIntercomSummary(4, {1, 2}, {}, {3}, {}).toString(),
            "QString RoomIntercomSummary[m_roomId=4, m_listenInRoomUserIds={1,2}, m_talkToRoomUserIds={}, "
            "m_watchVideoInRoomUserIds={3}, m_streamVideoToRoomUserIds={}]");
}

class IntercomWatchersTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    createMeAndRoom();
    createRoom(42, {1, 2});
    createModel();
  }
  CUser* user(qint64 userId) const { return model()->userPool()->getOrCreateCUser(userId); }
};

TEST_F(IntercomWatchersTest, ARoomSummaryFollowsTheMembersSummariesThatTouchTheRoom) {
  RoomIntercomSummaryWatcher* watcher = RoomIntercomSummaryWatcher::instance(10, model());
  EXPECT_EQ(RoomIntercomSummaryWatcher::instance(10, model()), watcher);
  EXPECT_NE(RoomIntercomSummaryWatcher::instance(42, model()), watcher);
  EXPECT_EQ(watcher->parent(), model());
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(10, {}, {}, {}, {}));
  QSignalSpy changed(watcher, &RoomIntercomSummaryWatcher::changed);

  user(2)->setUserIntercomSummary(UserIntercomSummary(2, {}, {}, {}, {10}));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(10, {}, {}, {}, {2}));
  user(3)->setUserIntercomSummary(UserIntercomSummary(3, {10}, {10}, {10}, {}));
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(10, {3}, {3}, {3}, {2}));
  EXPECT_EQ(changed.count(), 2);

  // User 2 is a member of room 42 too, but this change does not touch room 42.
  QSignalSpy changed42(RoomIntercomSummaryWatcher::instance(42, model()), &RoomIntercomSummaryWatcher::changed);
  user(2)->setUserIntercomSummary(UserIntercomSummary(2, {10}, {}, {}, {10}));
  EXPECT_EQ(changed42.count(), 0);
  EXPECT_EQ(changed.count(), 3);
}

// The room list's item of a new room of many colleagues makes the room's watcher: the members'
// runtime users are made together, one announcement for those that were missing.
TEST_F(IntercomWatchersTest, ARoomsWatcherMakesItsMembersRuntimeUsersTogether) {
  constexpr qint64 kCrowd = 77;
  QList<qint64> members{1, 2};
  for (qint64 userId = 500; userId < 800; ++userId) {
    createUser(userId, QStringLiteral("colleague%1").arg(userId));
    members.append(userId);
  }
  createRoom(kCrowd, members);
  user(2);
  QList<qint64> missing;
  for (const qint64 userId : members) {
    if (!model()->userPool()->findCUser(userId)) missing.append(userId);
  }
  ASSERT_EQ(missing.size(), 300 + (model()->userPool()->findCUser(1) ? 0 : 1));
  QList<FlatSet<qint64>> announced;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::CUserCreated)
      announced.append(static_cast<const CUserCreatedModelEvent&>(event).m_userIds);
  });

  RoomIntercomSummaryWatcher* watcher = RoomIntercomSummaryWatcher::instance(kCrowd, model());
  ASSERT_EQ(announced.size(), 1);
  EXPECT_EQ(announced.first().list(), missing);
  for (const qint64 userId : members) EXPECT_NE(model()->userPool()->findCUser(userId), nullptr) << userId;

  // A member's change recomputes the summary from the users made; nobody is announced again.
  user(650)->setUserIntercomSummary(UserIntercomSummary(650, {kCrowd}, {}, {}, {}));
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(kCrowd, {650}, {}, {}, {}));
  EXPECT_EQ(announced.size(), 1);
}

// Members join a watched room, and leave it, one event each, as a room of thousands gets its
// members a share a turn: the watcher reads the members once on the next turn, makes the runtime
// users of those who joined together, and its summary holds the members alone.
TEST_F(IntercomWatchersTest, ARoomsWatcherFollowsItsMembersOnceATurn) {
  constexpr qint64 kCrowd = 77;
  createRoom(kCrowd, {1, 2});
  RoomIntercomSummaryWatcher* watcher = RoomIntercomSummaryWatcher::instance(kCrowd, model());
  user(2)->setUserIntercomSummary(UserIntercomSummary(2, {kCrowd}, {}, {}, {}));
  QList<UserToRoomRelation> joining;
  for (qint64 userId = 500; userId < 800; ++userId) {
    createUser(userId, QStringLiteral("colleague%1").arg(userId));
    joining.append(UserToRoomRelation(userId, kCrowd, UserToRoomRelationProperties()));
  }
  // A colleague whose summary names the room before their membership is stored.
  user(650)->setUserIntercomSummary(UserIntercomSummary(650, {}, {kCrowd}, {}, {}));
  ASSERT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(kCrowd, {2}, {}, {}, {}));
  QList<FlatSet<qint64>> announced;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::CUserCreated)
      announced.append(static_cast<const CUserCreatedModelEvent&>(event).m_userIds);
  });
  QSignalSpy changed(watcher, &RoomIntercomSummaryWatcher::changed);
  UserToRoomRelationEngine* memberships = engine()->userToRoomRelationEngine();

  memberships->createUserToRoomRelations(joining);
  EXPECT_TRUE(announced.isEmpty()) << "read once they have all come";
  nextTurn();
  ASSERT_EQ(announced.size(), 1);
  EXPECT_EQ(announced.first().size(), 299) << "all who joined but the one made before";
  for (const UserToRoomRelation& joined : std::as_const(joining))
    EXPECT_NE(model()->userPool()->findCUser(joined.userId()), nullptr) << joined.userId();
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(kCrowd, {2}, {650}, {}, {}));
  EXPECT_EQ(changed.count(), 1);

  memberships->deleteUserToRoomRelations(
      {UserToRoomRelation(2, kCrowd, UserToRoomRelationProperties()), joining.at(150)});
  nextTurn();
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(kCrowd, {}, {}, {}, {}));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(announced.size(), 1) << "nobody new";
}

// The room list makes a watcher for each room it paints and keeps it: every emission of the
// model's events would walk them all.
TEST_F(IntercomWatchersTest, RoomSummaryWatchersOfManyRoomsAddNoReceiverOfTheModelsEvents) {
  const int before = receiverCount(model(), &Model::modelEvent);
  for (qint64 roomId = 1000; roomId < 1500; ++roomId)
    RoomIntercomSummaryWatcher::instance(roomId, model());
  RoomIntercomSummaryWatcher* watcher = RoomIntercomSummaryWatcher::instance(42, model());
  EXPECT_EQ(receiverCount(model(), &Model::modelEvent), before);
  EXPECT_EQ(RoomIntercomSummaryWatcher::instance(1200, model())->roomId(), 1200);

  // A change still reaches the watcher of each room it touches, once.
  QSignalSpy changed42(watcher, &RoomIntercomSummaryWatcher::changed);
  QSignalSpy changed10(RoomIntercomSummaryWatcher::instance(10, model()), &RoomIntercomSummaryWatcher::changed);
  user(2)->setUserIntercomSummary(UserIntercomSummary(2, {10, 42}, {}, {}, {}));
  EXPECT_EQ(changed42.count(), 1);
  EXPECT_EQ(changed10.count(), 1);
  EXPECT_EQ(watcher->roomIntercomSummary(), RoomIntercomSummary(42, {2}, {}, {}, {}));
}

TEST_F(IntercomWatchersTest, TheAudioRouteExistsWhileSomebodyElseListensWhereITalk) {
  IntercomRoutesWatcher* routes = IntercomRoutesWatcher::instance(model());
  EXPECT_EQ(IntercomRoutesWatcher::instance(model()), routes);
  QSignalSpy changed(routes, &IntercomRoutesWatcher::changed);
  CRoom* room10 = model()->roomPool()->getOrCreateCRoom(10);
  CRoom* room42 = model()->roomPool()->getOrCreateCRoom(42);
  ASSERT_TRUE(room10 && room42);
  room10->intercomState()->setTalkEnabled(true);
  room42->intercomState()->setTalkEnabled(true);
  room42->intercomState()->setVideoStreamEnabled(true);
  EXPECT_EQ(changed.count(), 0);  // my switches alone do not recompute

  // My own summary listening where I talk is no route.
  user(1)->setUserIntercomSummary(UserIntercomSummary(1, {10}, {10, 42}, {}, {42}));
  EXPECT_FALSE(routes->hasAudioRoute());
  EXPECT_EQ(changed.count(), 0);

  user(2)->setUserIntercomSummary(UserIntercomSummary(2, {42}, {}, {}, {}));
  EXPECT_TRUE(routes->hasAudioRoute());
  EXPECT_FALSE(routes->hasVideoRoute());
  EXPECT_EQ(changed.count(), 1);
  user(3)->setUserIntercomSummary(UserIntercomSummary(3, {}, {}, {42}, {}));
  EXPECT_TRUE(routes->hasVideoRoute());
  EXPECT_EQ(changed.count(), 2);
  user(2)->setUserIntercomSummary(UserIntercomSummary(2, {}, {}, {}, {}));
  EXPECT_FALSE(routes->hasAudioRoute());
  EXPECT_TRUE(routes->hasVideoRoute());
  EXPECT_EQ(changed.count(), 3);
}
