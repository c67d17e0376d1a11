// The model of a profile: its children and their order, who my user is, the values it holds and
// what a log-out resets.
#include <QPointer>
#include <QSignalSpy>

#include "ModelFixture.h"
#include "model/CRoom.h"
#include "model/CUser.h"
#include "model/IntercomState.h"
#include "model/MyUserWatcher.h"
#include "model/NavigationHistory.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "model/TypingStates.h"
#include "model/UnreadTextMessagesSummaryWatcher.h"
#include "model/UserPool.h"
#include "model_types/UserSessionInfo.h"
#include "support/LogCapture.h"

using ModelTest = ModelFixture;

TEST_F(ModelTest, ConstructionMakesTheChildrenInOrderAndTakesTheEngine) {
  createModel(QStringLiteral("alice"));
  EXPECT_EQ(model()->userName(), "alice");
  EXPECT_FALSE(model()->modelConfig().isNull());
  EXPECT_EQ(model()->modelConfig().cameraSnapshotLifetimeMillis(), kSnapshotLifetimeMillis);
  EXPECT_EQ(model()->network(), m_network.get());
  EXPECT_EQ(model()->engine(), m_engine);
  EXPECT_EQ(model()->parent(), nullptr);
  // The attachment pools, once they exist, come between the room pool and the unread watcher.
  const QObjectList expected = {model()->myUserWatcher(), model()->userPool(), model()->roomPool(),
                                model()->unreadTextMessagesSummaryWatcher(), model()->navigationHistory(),
                                m_engine};
  QObjectList mine;
  for (QObject* child : model()->children()) {
    if (expected.contains(child)) mine.append(child);
  }
  EXPECT_EQ(mine, expected);
  EXPECT_TRUE(model()->masterUserIntercomSummary().isNull());
  EXPECT_TRUE(model()->pingTimes().isEmpty());
  EXPECT_TRUE(model()->userSessionInfoList().userSessionInfos().isEmpty());
  EXPECT_EQ(model()->navigationHistory()->size(), 0);

  const QPointer<Engine> engine(m_engine);
  m_model.reset();
  EXPECT_TRUE(engine.isNull());
}

TEST_F(ModelTest, ModelConfigNullOnlyByDefault) {
  EXPECT_TRUE(ModelConfig().isNull());
  EXPECT_EQ(ModelConfig().cameraSnapshotLifetimeMillis(), 0);
  EXPECT_FALSE(ModelConfig(0).isNull());
  EXPECT_EQ(ModelConfig(70000).cameraSnapshotLifetimeMillis(), 70000);
}

TEST_F(ModelTest, MyUserIsUnknownUntilAUserWithTheLoginNameIsStored) {
  createModel();
  EXPECT_EQ(model()->myUserId(), -1);
  EXPECT_TRUE(model()->myUser().isNull());
  {
    LogCapture log;
    model()->updateMyUserIntercomSummary();
    EXPECT_TRUE(log.contains(QtCriticalMsg, "No myUser().isNull()"));
    EXPECT_TRUE(model()->masterUserIntercomSummary().isNull());
  }
  createUser(5, QStringLiteral("other"));
  EXPECT_EQ(model()->myUserId(), -1);
  createUser(9, QStringLiteral("me"));
  EXPECT_EQ(model()->myUserId(), 9);
  EXPECT_EQ(model()->myUserWatcher()->myUserId(), 9);
  EXPECT_EQ(model()->myUser().userName(), "me");
  // Not logged in: the state changes of an unconnected network name no other id.
  emit m_network->networkStateChanged();
  EXPECT_EQ(countOf(ModelEventType::MyUserIdChanged), 0);
}

TEST_F(ModelTest, OnlyACreatedUserWithExactlyTheLoginNameIsAnnouncedAsMine) {
  const struct {
    const char* storedName;
    int myUserCreatedEvents;
  } cases[] = {{"me", 1}, {"Me", 0}, {"me ", 0}, {"someone", 0}};
  createModel();
  qint64 userId = 100;
  for (const auto& c : cases) {
    clearEvents();
    createUser(++userId, QString::fromLatin1(c.storedName));
    EXPECT_EQ(countOf(ModelEventType::MyUserCreated), c.myUserCreatedEvents) << c.storedName;
  }
}

TEST_F(ModelTest, PingTimesAndSessionListAnnounceOnlyRealChanges) {
  createModel();
  PingTimes times;
  times.insert(7, {10, 20});
  model()->setPingTimes(PingTimes());
  EXPECT_TRUE(m_events.isEmpty());
  model()->setPingTimes(times);
  model()->setPingTimes(times);
  EXPECT_EQ(eventTypes(), QList<ModelEventType::Value>{ModelEventType::PingTimesChanged});
  EXPECT_EQ(model()->pingTimes(), times);

  clearEvents();
  const UserSessionInfoList sessions(QList<UserSessionInfo>{UserSessionInfo(QByteArray(16, 'a'), 5, 0x7f000001, 3)});
  model()->setUserSessionInfoList(UserSessionInfoList());
  EXPECT_TRUE(m_events.isEmpty());
  model()->setUserSessionInfoList(sessions);
  model()->setUserSessionInfoList(sessions);
  EXPECT_EQ(eventTypes(), QList<ModelEventType::Value>{ModelEventType::UserSessionInfoListChanged});
  EXPECT_EQ(model()->userSessionInfoList(), sessions);
}

TEST_F(ModelTest, LoggingOutResetsPresenceSnapshotsIntercomRemoteControlAndSessions) {
  createMeAndRoom();
  createModel();
  CUser* me = model()->userPool()->getOrCreateCUser(1);
  CUser* bob = model()->userPool()->getOrCreateCUser(2);
  ASSERT_TRUE(me && bob);
  me->setPresenceStatus(PresenceStatus::Available);
  bob->setPresenceStatus(PresenceStatus::Away);
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  bob->setCameraSnapshot(picture);
  bob->setUserIntercomSummary(UserIntercomSummary(2, {10}, {10}, {}, {}));
  CRoom* room = model()->roomPool()->getOrCreateCRoom(10);
  ASSERT_NE(room, nullptr);
  room->roomRemoteControlSummary()->setRemoteControlEnabled(2, {1});
  room->intercomState()->setListenEnabled(true);
  model()->setUserSessionInfoList(UserSessionInfoList({UserSessionInfo(QByteArray(16, 'b'), 1, 0, 3)}));
  model()->setPingTimes(PingTimes(PingTimes::Map{{2, {30}}}));
  clearEvents();

  model()->onLoggedOut();

  EXPECT_EQ(me->presenceStatus(), PresenceStatus::Offline);
  EXPECT_EQ(bob->presenceStatus(), PresenceStatus::Undefined);
  EXPECT_TRUE(bob->cameraSnapshot().isNull());
  EXPECT_EQ(bob->userIntercomSummary(), UserIntercomSummary(2, {}, {}, {}, {}));
  EXPECT_TRUE(room->roomRemoteControlSummary()->usersInControl(2).isEmpty());
  EXPECT_TRUE(model()->userSessionInfoList().userSessionInfos().isEmpty());
  // Left as they are: my switches and the ping times.
  EXPECT_TRUE(room->intercomState()->isListenEnabled());
  EXPECT_FALSE(model()->pingTimes().isEmpty());
  EXPECT_EQ(countOf(ModelEventType::UserSessionInfoListChanged), 1);
  EXPECT_EQ(countOf(ModelEventType::RoomRemoteControlSummaryChanged), 1);
  EXPECT_EQ(countOf(ModelEventType::UserIntercomSummaryChanged), 1);
  EXPECT_EQ(eventTypes().last(), ModelEventType::UserSessionInfoListChanged);

  // A second log-out changes nothing and announces nothing.
  clearEvents();
  model()->onLoggedOut();
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(ModelTest, MySwitchesMakeTheMasterSummaryBeforeTheIntercomEventIsHeard) {
  createMeAndRoom();
  createRoom(11, {1, 2});
  createModel();
  CRoom* room10 = model()->roomPool()->getOrCreateCRoom(10);
  CRoom* room11 = model()->roomPool()->getOrCreateCRoom(11);
  ASSERT_TRUE(room10 && room11);
  UserIntercomSummary seenByReceiver;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::IntercomStateChanged)
      seenByReceiver = model()->masterUserIntercomSummary();
  });

  room10->intercomState()->setListenEnabled(true);
  room11->intercomState()->setAllEnabled(true);
  const UserIntercomSummary expected(1, {10, 11}, {11}, {11}, {11});
  EXPECT_EQ(model()->masterUserIntercomSummary(), expected);
  EXPECT_EQ(seenByReceiver, expected);
  EXPECT_EQ(countOf(ModelEventType::IntercomStateChanged), 5);
  EXPECT_EQ(countOf(ModelEventType::MyUserIntercomSummaryChanged), 5);
  EXPECT_EQ(eventTypes().mid(0, 2), (QList<ModelEventType::Value>{ModelEventType::IntercomStateChanged,
                                                                   ModelEventType::MyUserIntercomSummaryChanged}));

  clearEvents();
  room10->intercomState()->setListenEnabled(true);  // unchanged switch: nothing at all
  EXPECT_TRUE(m_events.isEmpty());
  room10->intercomState()->setListenEnabled(false);
  EXPECT_EQ(model()->masterUserIntercomSummary(), UserIntercomSummary(1, {11}, {11}, {11}, {11}));
  EXPECT_EQ(countOf(ModelEventType::MyUserIntercomSummaryChanged), 1);
}

TEST_F(ModelTest, AnIntercomEventThatLeavesTheMasterSummaryAsItWasIsPassedOnAlone) {
  createMeAndRoom();
  createModel();
  CRoom* room = model()->roomPool()->getOrCreateCRoom(10);
  ASSERT_NE(room, nullptr);
  room->intercomState()->setTalkEnabled(true);
  clearEvents();
  // A receiver of the first event sets the switch back: the second event finds the master summary
  // as the first one left it before, so only the first one is followed by a change.
  bool setBack = false;
  QObject::connect(model(), &Model::modelEvent, model(), [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::IntercomStateChanged && !setBack) {
      setBack = true;
      room->intercomState()->setTalkEnabled(true);
    }
  });
  room->intercomState()->setTalkEnabled(false);
  EXPECT_EQ(eventTypes(), (QList<ModelEventType::Value>{
                              ModelEventType::IntercomStateChanged, ModelEventType::IntercomStateChanged,
                              ModelEventType::MyUserIntercomSummaryChanged}));
  EXPECT_EQ(model()->masterUserIntercomSummary(), UserIntercomSummary(1, {}, {10}, {}, {}));
}

TEST_F(ModelTest, AMessageThatIsNotStoredIsNotMineAndIsLogged) {
  createMeAndRoom();
  createModel();
  LogCapture log;
  EXPECT_FALSE(model()->isMyTextMessage(12345));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found by textMessageId="));
}

TEST_F(ModelTest, ARoomIsNamedAsMyUserSeesIt) {
  createMeAndRoom();
  createModel();
  EXPECT_EQ(model()->roomDisplayName(10), "Room 10");
}

TEST_F(ModelTest, NothingTheChildrenDoWhileBeingDestroyedReachesTheModelsReceivers) {
  createMeAndRoom();
  createModel();
  CRoom* room = model()->roomPool()->getOrCreateCRoom(10);
  ASSERT_NE(room, nullptr);
  room->localTypingStates()->onTypingStateChangedInLocalTextMessageEditor(true, -1);
  model()->navigationHistory()->push(NavigationHistoryRoomEntry::createForRoom(10, 1, 0));
  QObject outside;
  int heard = 0;
  QObject::connect(model(), &Model::modelEvent, &outside, [&](const ModelEvent&) { ++heard; });
  m_model.reset();
  EXPECT_EQ(heard, 0);
}
