// Runtime users and rooms: created on first request for the users and rooms the client can know,
// their state changes announced through the pools, snapshots and frames dropped on the clock.
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "ModelFixture.h"
#include "model/CRoom.h"
#include "model/CUser.h"
#include "model/IntercomState.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model/RoomRemoteControlSummary.h"
#include "model/TypingStates.h"
#include "model/UserPool.h"
#include "support/LogCapture.h"

namespace {

QImage picture(Qt::GlobalColor color) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

}  // namespace

class PoolsTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    createMeAndRoom();
    createModel();
    // The unread count that follows the model's construction is done now, so it does not show up
    // among the events of a test that moves the clock.
    model()->unreadTextMessagesSummary();
    clearEvents();
  }
  UserPool* users() const { return model()->userPool(); }
  RoomPool* rooms() const { return model()->roomPool(); }
};

TEST_F(PoolsTest, AUserIsCreatedOnceAndAnnouncedOnTheModelAfterItIsInThePool) {
  QSignalSpy poolSpy(users(), &UserPool::modelEvent);
  CUser* found = nullptr;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::CUserCreated)
      found = users()->findCUser(static_cast<const CUserCreatedModelEvent&>(event).m_userId);
  });
  CUser* first = users()->getOrCreateCUser(2);
  CUser* second = users()->getOrCreateCUser(2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(found, first);
  EXPECT_EQ(first->parent(), users());
  EXPECT_EQ(eventTexts(), QStringList{"CUserCreatedModelEvent[..]"});
  EXPECT_EQ(poolSpy.count(), 0);  // straight on the model, not through the pool
  EXPECT_EQ(first->presenceStatus(), PresenceStatus::Undefined);
  EXPECT_EQ(first->userIntercomSummary(), UserIntercomSummary(2, {}, {}, {}, {}));
  EXPECT_TRUE(first->cameraSnapshot().isNull());
  EXPECT_TRUE(first->videoFrame().isNull());
  EXPECT_TRUE(first->pingScores().isEmpty());
}

// Ids the server names get a runtime user only for my user, members of stored rooms and other
// stored users (an administrator's colleagues who share no room with my user); a view asks for the
// users it shows and always gets one.
TEST_F(PoolsTest, OnlyMyUserAndStoredUsersGetARuntimeUserForAnIdTheServerNamed) {
  const struct {
    qint64 userId;
    bool isMemberOrMe;
    bool allowed;
  } cases[] = {{1, true, true}, {2, true, true}, {3, true, true}, {4, false, true}, {99, false, false},
               {-1, false, false}};
  for (const auto& c : cases) {
    clearEvents();
    LogCapture log;
    EXPECT_EQ(users()->canBeCUser(c.userId), c.isMemberOrMe) << c.userId;
    EXPECT_EQ(users()->getOrCreateKnownCUser(c.userId) != nullptr, c.allowed) << c.userId;
    EXPECT_EQ(countOf(ModelEventType::CUserCreated), c.allowed ? 1 : 0) << c.userId;
    EXPECT_EQ(log.contains(QtWarningMsg, "No runtime user for userId="), !c.allowed) << c.userId;
  }
  EXPECT_EQ(users()->cUsers().size(), 4);

  clearEvents();
  CUser* shown = users()->getOrCreateCUser(99);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(countOf(ModelEventType::CUserCreated), 1);
  EXPECT_EQ(users()->getOrCreateKnownCUser(99), shown) << "a runtime user once made is found";

  // The pools follow the stored users: a user stored later may have one, and a runtime user once
  // made stays when the user goes.
  LogCapture log;
  EXPECT_EQ(users()->getOrCreateKnownCUser(5), nullptr);
  createUser(5, QStringLiteral("erin"));
  EXPECT_NE(users()->getOrCreateKnownCUser(5), nullptr);
  m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationByUserIdAndRoomId(3, 10);
  EXPECT_FALSE(users()->canBeCUser(3));
  EXPECT_NE(users()->getOrCreateKnownCUser(3), nullptr);
  m_engine->userEngine()->deleteUserByUserId(2);
  EXPECT_NE(users()->findCUser(2), nullptr);
}

// Many ids at once, as a room's members arriving together: the new runtime users are announced by
// one event that carries them all, sent when every one of them is in the pool; a known user is not
// announced again.
TEST_F(PoolsTest, ManyUsersAreCreatedTogetherAndAnnouncedOnce) {
  CUser* known = users()->getOrCreateCUser(2);
  for (const qint64 userId : {5, 6}) {
    createUser(userId, QStringLiteral("member%1").arg(userId));
    addMember(userId, 10);
  }
  clearEvents();
  QList<qint64> announced;
  qint64 firstAnnounced = -1;
  bool everyOneWasInThePool = false;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::CUserCreated) return;
    const auto& created = static_cast<const CUserCreatedModelEvent&>(event);
    announced = created.m_userIds.list();
    firstAnnounced = created.m_userId;
    everyOneWasInThePool = std::all_of(announced.cbegin(), announced.cend(),
                                       [&](qint64 userId) { return users()->findCUser(userId) != nullptr; });
  });
  LogCapture log;
  users()->createCUsers({6, 2, 4, 3, 99, 5, 6});
  EXPECT_EQ(countOf(ModelEventType::CUserCreated), 1);
  EXPECT_EQ(announced, (QList<qint64>{3, 4, 5, 6, 99}));
  EXPECT_EQ(firstAnnounced, 3);
  EXPECT_TRUE(everyOneWasInThePool);
  EXPECT_EQ(users()->findCUser(2), known);
  EXPECT_TRUE(log.messages(QtWarningMsg).isEmpty()) << log.messages().join('\n').toStdString();

  clearEvents();
  users()->createCUsers({2, 3, 5, 99});
  users()->createCUsers({});
  EXPECT_EQ(countOf(ModelEventType::CUserCreated), 0) << "nothing new, nothing announced";
}

TEST_F(PoolsTest, OnlyStoredRoomsOfMyUserGetARuntimeRoomForAnIdTheServerNamed) {
  createRoom(20, {2});
  const struct {
    qint64 roomId;
    bool allowed;
  } cases[] = {{10, true}, {20, false}, {99, false}};
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(rooms()->getOrCreateKnownCRoom(c.roomId) != nullptr, c.allowed) << c.roomId;
    EXPECT_EQ(log.contains(QtWarningMsg, "No runtime room for roomId="), !c.allowed) << c.roomId;
  }
  EXPECT_EQ(rooms()->rooms().size(), 1);
  EXPECT_TRUE(m_events.isEmpty());  // a new room is not announced

  CRoom* shown = rooms()->getOrCreateCRoom(99);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(rooms()->getOrCreateKnownCRoom(99), shown) << "a runtime room once made is found";

  addMember(1, 20);
  CRoom* room20 = rooms()->getOrCreateKnownCRoom(20);
  ASSERT_NE(room20, nullptr);
  // A room deleted from the local data keeps its runtime room until the model goes.
  m_engine->roomEngine()->deleteRoomByRoomId(20);
  EXPECT_EQ(rooms()->findCRoomByRoomId(20), room20);
  EXPECT_EQ(rooms()->getOrCreateCRoom(20), room20);
}

using PoolsWithoutMyUserTest = ModelFixture;

TEST_F(PoolsWithoutMyUserTest, BeforeMyUserIsKnownTheServerNamesNoRoomButViewsStillGetThem) {
  createUser(2, QStringLiteral("bob"));
  createRoom(10, {2});
  createModel(QStringLiteral("me"));
  EXPECT_EQ(model()->roomPool()->getOrCreateKnownCRoom(10), nullptr);
  EXPECT_FALSE(model()->userPool()->canBeCUser(-1));
  EXPECT_NE(model()->userPool()->getOrCreateKnownCUser(2), nullptr);
  EXPECT_NE(model()->userPool()->getOrCreateCUser(-1), nullptr) << "my user's pane asks before my user is known";
  CRoom* shown = model()->roomPool()->getOrCreateCRoom(10);
  ASSERT_NE(shown, nullptr);
  createUser(1, QStringLiteral("me"));
  addMember(1, 10);
  EXPECT_EQ(model()->roomPool()->getOrCreateKnownCRoom(10), shown);
}

TEST_F(PoolsTest, ARoomHasItsPartsMadeOnceAndLookupsDoNotCreate) {
  EXPECT_EQ(rooms()->findCRoomByRoomId(10), nullptr);
  CRoom* room = rooms()->getOrCreateCRoom(10);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(rooms()->getOrCreateCRoom(10), room);
  EXPECT_EQ(room->roomId(), 10);
  EXPECT_EQ(room->roomPool(), rooms());
  EXPECT_EQ(room->parent(), rooms());
  const QObjectList parts = {room->localTypingStates(), room->remoteTypingStates(), room->intercomState(),
                             room->textMessageSearch(), room->roomRemoteControlSummary()};
  EXPECT_EQ(room->children(), parts);
  EXPECT_EQ(room->textMessageSearch()->roomId(), 10);
  EXPECT_EQ(room->intercomState()->roomId(), 10);
  EXPECT_EQ(room->roomRemoteControlSummary()->roomId(), 10);
  EXPECT_EQ(rooms()->findCRoomByRoomId(4), nullptr);
  EXPECT_EQ(rooms()->rooms().size(), 1);

  // The parts' events travel through the room and the pool.
  QSignalSpy roomSpy(room, &CRoom::modelEvent);
  QSignalSpy poolSpy(rooms(), &RoomPool::modelEvent);
  room->roomRemoteControlSummary()->setRemoteControlEnabled(2, {3});
  EXPECT_EQ(roomSpy.count(), 1);
  EXPECT_EQ(poolSpy.count(), 1);
  EXPECT_EQ(eventTexts(), QStringList{"RoomRemoteControlSummaryChangedModelEvent[m_roomId=10]"});

  rooms()->deleteRoom(10);
  EXPECT_EQ(rooms()->findCRoomByRoomId(10), nullptr);
  EXPECT_TRUE(rooms()->rooms().isEmpty());
}

TEST_F(PoolsTest, TheSearchPhraseIsAnnouncedOnEveryCallAndClearEmptiesIt) {
  ASSERT_NE(rooms()->getOrCreateCRoom(10), nullptr);
  rooms()->setRoomsSearchPhrase(QStringLiteral("abc"));
  rooms()->setRoomsSearchPhrase(QString());
  rooms()->setRoomsSearchPhrase(QString());
  EXPECT_EQ(countOf(ModelEventType::RoomsSearchCriteriaChanged), 3);
  rooms()->setRoomsSearchPhrase(QStringLiteral("x"));
  QString newPhrase = "-";
  QString oldPhrase = "-";
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::RoomsSearchCriteriaChanged)
      return;
    const auto& changed = static_cast<const RoomsSearchCriteriaChangedModelEvent&>(event);
    newPhrase = changed.m_roomsSearchPhrase;
    oldPhrase = changed.m_oldRoomsSearchPhrase;
  });
  rooms()->clear();
  EXPECT_TRUE(rooms()->rooms().isEmpty());
  EXPECT_EQ(newPhrase, "");
  EXPECT_EQ(oldPhrase, "x");
  EXPECT_EQ(rooms()->roomsSearchPhrase(), "");
}

// Every receiver of the model's events hears each one, and an answer of the server names
// thousands of users: the statuses set together are announced once, naming those that changed,
// when each of them has its own; the other events of the users come as they happen.
TEST_F(PoolsTest, StatusesSetTogetherAreAnnouncedOnceWhenEveryOneOfThemHasIts) {
  for (qint64 userId : {1, 2, 3, 4}) users()->getOrCreateCUser(userId);
  users()->findCUser(4)->setPresenceStatus(PresenceStatus::Away);
  users()->findCUser(3)->setCameraSnapshot(picture(Qt::red));
  struct Heard {
    FlatSet<qint64> userIds;
    qint64 userId;
    PresenceStatus status;
    PresenceStatus oldStatus;
    QList<PresenceStatus> statusesThen;
  };
  QList<Heard> heard;
  std::function<void()> onFirst;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::PresenceStatusChanged)
      return;
    const auto& changed = static_cast<const PresenceStatusChangedModelEvent&>(event);
    Heard one{changed.m_userIds, changed.m_userId, changed.m_presenceStatus, changed.m_oldPresenceStatus, {}};
    for (qint64 userId : changed.m_userIds) one.statusesThen.append(users()->findCUser(userId)->presenceStatus());
    heard.append(one);
    if (onFirst) std::exchange(onFirst, {})();
  });
  const struct {
    const char* label;
    std::function<void()> set;
    FlatSet<qint64> named;
    QList<PresenceStatus> statuses;
    PresenceStatus oldStatus;
    QList<ModelEventType::Value> events;
  } cases[] = {
      {"the server's answer, with a user who keeps his status and one without a runtime user",
       [&] {
         users()->setPresenceStatuses({{3, PresenceStatus::Available},
                                       {2, PresenceStatus::Away},
                                       {4, PresenceStatus::Away},
                                       {77, PresenceStatus::Available}});
       },
       {2, 3},
       {PresenceStatus::Away, PresenceStatus::Available},
       PresenceStatus::Undefined,
       {ModelEventType::PresenceStatusChanged}},
      {"an answer of one user", [&] { users()->setPresenceStatuses({{3, PresenceStatus::Offline}}); }, {3},
       {PresenceStatus::Offline}, PresenceStatus::Available,
       // Going offline drops the snapshot, before the announcement of the statuses.
       {ModelEventType::CameraSnapshotChanged, ModelEventType::PresenceStatusChanged}},
      {"the connection drops", [&] { users()->onNetworkStateChangedToNotOnline(); }, {1, 2, 3, 4},
       {PresenceStatus::Offline, PresenceStatus::Undefined, PresenceStatus::Undefined, PresenceStatus::Undefined},
       PresenceStatus::Undefined,
       {ModelEventType::PresenceStatusChanged}},
      {"nothing changes", [&] { users()->setPresenceStatuses({{2, PresenceStatus::Undefined}}); }, {}, {},
       PresenceStatus::Undefined, {}},
  };
  for (const auto& c : cases) {
    heard.clear();
    clearEvents();
    c.set();
    EXPECT_EQ(eventTypes(), c.events) << c.label;
    if (c.named.isEmpty()) {
      EXPECT_TRUE(heard.isEmpty()) << c.label;
      continue;
    }
    ASSERT_EQ(heard.size(), 1) << c.label;
    EXPECT_EQ(heard.first().userIds, c.named) << c.label;
    EXPECT_EQ(heard.first().userId, c.named.first()) << c.label;
    EXPECT_EQ(heard.first().status, c.statuses.first()) << c.label;
    EXPECT_EQ(heard.first().oldStatus, c.oldStatus) << c.label;
    EXPECT_EQ(heard.first().statusesThen, c.statuses) << c.label << ": every one had his status when heard";
  }

  // The drop walks the pool in the hash's order: the event's own statuses are still those of the
  // smallest id among many, my user's.
  QMap<qint64, PresenceStatus> everybodyAway;
  for (qint64 userId = 1; userId < 200; ++userId) {
    users()->getOrCreateCUser(userId);
    everybodyAway.insert(userId, PresenceStatus::Away);
  }
  users()->setPresenceStatuses(everybodyAway);
  heard.clear();
  users()->onNetworkStateChangedToNotOnline();
  ASSERT_EQ(heard.size(), 1);
  EXPECT_EQ(heard.first().userIds.size(), 199);
  EXPECT_EQ(heard.first().userId, 1);
  EXPECT_EQ(heard.first().status, PresenceStatus::Offline);
  EXPECT_EQ(heard.first().oldStatus, PresenceStatus::Away);

  // A receiver that sets statuses as it hears the announcement has them announced after it.
  heard.clear();
  onFirst = [&] { users()->setPresenceStatuses({{4, PresenceStatus::Available}}); };
  users()->setPresenceStatuses({{2, PresenceStatus::Available}, {3, PresenceStatus::Away}});
  ASSERT_EQ(heard.size(), 2);
  EXPECT_EQ(heard.at(0).userIds, (FlatSet<qint64>{2, 3}));
  EXPECT_EQ(heard.at(1).userIds, FlatSet<qint64>{4});
}

// A receiver that throws, as one reading a damaged cache does, hands its exception to the caller
// of the statuses set together, on the way to the application object that handles it, instead of
// ending the program; what was set before a failure in the middle is announced, and the statuses
// set next are announced alone.
TEST_F(PoolsTest, AReceiverThatThrowsOnStatusesSetTogetherHandsItsExceptionOn) {
  for (qint64 userId : {2, 3, 4}) users()->getOrCreateCUser(userId);
  users()->getOrCreateCUser(2)->setCameraSnapshot(picture(Qt::red));
  QList<FlatSet<qint64>> heard;
  ModelEventType::Value throwOn = ModelEventType::PresenceStatusChanged;
  bool armed = true;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::PresenceStatusChanged)
      heard.append(static_cast<const PresenceStatusChangedModelEvent&>(event).m_userIds);
    if (armed && event.type() == throwOn) throw std::runtime_error("damaged");
  });
  EXPECT_THROW(users()->setPresenceStatuses({{2, PresenceStatus::Away}, {3, PresenceStatus::Away}}),
               std::runtime_error);
  EXPECT_EQ(heard, QList<FlatSet<qint64>>{(FlatSet<qint64>{2, 3})});

  // The drop fails at the first snapshot it clears, bob's, after his status went.
  heard.clear();
  throwOn = ModelEventType::CameraSnapshotChanged;
  EXPECT_THROW(users()->onNetworkStateChangedToNotOnline(), std::runtime_error);
  ASSERT_EQ(heard.size(), 1);
  EXPECT_TRUE(heard.first().contains(2));

  armed = false;
  heard.clear();
  users()->setPresenceStatuses({{4, PresenceStatus::Available}});
  EXPECT_EQ(heard, QList<FlatSet<qint64>>{FlatSet<qint64>{4}});
}

TEST_F(PoolsTest, PresenceChangesAreAnnouncedOnceAndGoingOfflineDropsTheSnapshot) {
  CUser* bob = users()->getOrCreateCUser(2);
  ASSERT_NE(bob, nullptr);
  users()->setPresenceStatuses({{2, PresenceStatus::Away}, {3, PresenceStatus::Available}, {77, PresenceStatus::Away}});
  EXPECT_EQ(users()->findCUser(3), nullptr);
  EXPECT_EQ(users()->findCUser(77), nullptr);
  EXPECT_EQ(bob->presenceStatus(), PresenceStatus::Away);
  clearEvents();
  bob->setPresenceStatus(PresenceStatus::Away);
  EXPECT_TRUE(m_events.isEmpty());

  bob->setPresenceStatus(PresenceStatus::Available);
  bob->setCameraSnapshot(picture(Qt::red));
  clearEvents();
  PresenceStatus seenNew = PresenceStatus::Undefined;
  PresenceStatus seenOld = PresenceStatus::Undefined;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::PresenceStatusChanged)
      return;
    const auto& changed = static_cast<const PresenceStatusChangedModelEvent&>(event);
    seenNew = changed.m_presenceStatus;
    seenOld = changed.m_oldPresenceStatus;
  });
  bob->setPresenceStatus(PresenceStatus::Offline);
  EXPECT_EQ(eventTypes(), (QList<ModelEventType::Value>{ModelEventType::PresenceStatusChanged,
                                                          ModelEventType::CameraSnapshotChanged}));
  EXPECT_EQ(seenNew, PresenceStatus::Offline);
  EXPECT_EQ(seenOld, PresenceStatus::Available);
  EXPECT_TRUE(bob->cameraSnapshot().isNull());
}

TEST_F(PoolsTest, ACameraSnapshotLastsItsConfiguredLifetimeFromTheLastOne) {
  CUser* bob = users()->getOrCreateCUser(2);
  ASSERT_NE(bob, nullptr);
  // A room of thousands makes a runtime user for each member: each is one object until it holds a
  // picture.
  EXPECT_TRUE(bob->children().isEmpty());
  clearEvents();
  bob->setCameraSnapshot(QImage());  // nothing held, nothing given: no event, no timer
  advance(kSnapshotLifetimeMillis + 1000);
  EXPECT_TRUE(m_events.isEmpty());

  bob->setCameraSnapshot(picture(Qt::red));
  EXPECT_EQ(bob->children().size(), 1) << "the snapshot's lifetime";
  advance(40000);
  bob->setCameraSnapshot(picture(Qt::red));  // the same picture again: announced, lifetime restarted
  EXPECT_EQ(countOf(ModelEventType::CameraSnapshotChanged), 2);
  advance(kSnapshotLifetimeMillis - 100);
  EXPECT_FALSE(bob->cameraSnapshot().isNull());
  EXPECT_EQ(countOf(ModelEventType::CameraSnapshotChanged), 2);
  advance(200);
  EXPECT_TRUE(bob->cameraSnapshot().isNull());
  EXPECT_EQ(eventTexts().last(), "virtual QString CameraSnapshotChangedModelEvent[m_userId=2]");
  EXPECT_EQ(countOf(ModelEventType::CameraSnapshotChanged), 3);

  // Dropping a held snapshot announces it, and the lifetime still ends with one more event.
  bob->setCameraSnapshot(picture(Qt::blue));
  bob->setCameraSnapshot(QImage());
  advance(kSnapshotLifetimeMillis + 100);
  EXPECT_EQ(countOf(ModelEventType::CameraSnapshotChanged), 6);
}

TEST_F(PoolsTest, AVideoFrameGoesOneSecondAfterTheLastFrame) {
  CUser* bob = users()->getOrCreateCUser(2);
  ASSERT_NE(bob, nullptr);
  clearEvents();
  bob->setVideoFrame(picture(Qt::red));
  advance(600);
  bob->setVideoFrame(picture(Qt::green));
  advance(900);
  EXPECT_FALSE(bob->videoFrame().isNull());
  EXPECT_EQ(countOf(ModelEventType::VideoFrameChanged), 2);
  advance(150);
  EXPECT_TRUE(bob->videoFrame().isNull());
  EXPECT_EQ(countOf(ModelEventType::VideoFrameChanged), 3);
}

TEST_F(PoolsTest, IntercomSummaryAndPingScoresAnnounceOnlyChanges) {
  CUser* bob = users()->getOrCreateCUser(2);
  ASSERT_NE(bob, nullptr);
  clearEvents();
  bob->setUserIntercomSummary(UserIntercomSummary(2, {}, {}, {}, {}));
  bob->setPingScores({});
  EXPECT_TRUE(m_events.isEmpty());

  UserIntercomSummary seenOld;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::UserIntercomSummaryChanged)
      seenOld = static_cast<const UserIntercomSummaryChangedModelEvent&>(event).m_oldUserIntercomSummary;
  });
  const UserIntercomSummary listening(2, {10}, {}, {}, {});
  bob->setUserIntercomSummary(listening);
  bob->setUserIntercomSummary(listening);
  EXPECT_EQ(seenOld, UserIntercomSummary(2, {}, {}, {}, {}));
  bob->setPingScores({PingScore(40, 5)});
  bob->setPingScores({PingScore(40, 5)});
  bob->setPingScores({PingScore(40, 6)});
  EXPECT_EQ(eventTypes(), (QList<ModelEventType::Value>{ModelEventType::UserIntercomSummaryChanged,
                                                          ModelEventType::PingScoresChanged,
                                                          ModelEventType::PingScoresChanged}));
}

TEST_F(PoolsTest, GoingOfflineMakesMyUserOfflineAndEveryOtherUndefined) {
  CUser* me = users()->getOrCreateCUser(1);
  CUser* bob = users()->getOrCreateCUser(2);
  CUser* carol = users()->getOrCreateCUser(3);
  ASSERT_TRUE(me && bob && carol);
  me->setPresenceStatus(PresenceStatus::BusyMeeting);
  bob->setPresenceStatus(PresenceStatus::Available);
  carol->setUserIntercomSummary(UserIntercomSummary(3, {10}, {10}, {10}, {10}));
  bob->setVideoFrame(picture(Qt::red));
  users()->onNetworkStateChangedToNotOnline();
  EXPECT_EQ(me->presenceStatus(), PresenceStatus::Offline);
  EXPECT_EQ(bob->presenceStatus(), PresenceStatus::Undefined);
  EXPECT_EQ(carol->presenceStatus(), PresenceStatus::Undefined);
  for (CUser* user : {me, bob, carol})
    EXPECT_EQ(user->userIntercomSummary(), UserIntercomSummary(user->userId(), {}, {}, {}, {}));
  EXPECT_FALSE(bob->videoFrame().isNull());  // left to its own expiry
}
