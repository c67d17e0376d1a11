// The unread summary of my user and the per-room watchers of online members and display names.
#include <QMap>
#include <QSignalSpy>

#include <functional>

#include "ModelFixture.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/RoomsDisplayNamesWatcher.h"
#include "model/CUser.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/RoomDisplayNameWatcher.h"
#include "support/SignalReceivers.h"
#include "model/UnreadTextMessagesSummaryWatcher.h"
#include "model/UserPool.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "storage/impl/TextMessageDaoImpl.h"

class RoomWatchersTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    createMeAndRoom();
    createRoom(11, {1, 4});
    createModel();
  }
  UnreadTextMessagesSummaryWatcher* unread() const { return model()->unreadTextMessagesSummaryWatcher(); }
  CUser* user(qint64 userId) const { return model()->userPool()->getOrCreateCUser(userId); }
};

TEST_F(RoomWatchersTest, OnlineMembersAreThoseWithAnOnlineRuntimeUser) {
  InRoomOnlineUsersWatcher* watcher = InRoomOnlineUsersWatcher::instance(10, model());
  EXPECT_EQ(InRoomOnlineUsersWatcher::instance(10, model()), watcher);
  EXPECT_NE(InRoomOnlineUsersWatcher::instance(11, model()), watcher);
  EXPECT_TRUE(watcher->onlineUserIds().isEmpty());
  QSignalSpy changed(watcher, &InRoomOnlineUsersWatcher::changed);

  user(2)->setPresenceStatus(PresenceStatus::Offline);
  EXPECT_EQ(changed.count(), 0);
  user(2)->setPresenceStatus(PresenceStatus::Available);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).value<FlatSet<qint64>>(), FlatSet<qint64>{2});
  EXPECT_EQ(changed.at(0).at(1).value<FlatSet<qint64>>(), FlatSet<qint64>{});
  user(2)->setPresenceStatus(PresenceStatus::Away);  // online to online
  user(4)->setPresenceStatus(PresenceStatus::Available);  // not a member of room 10
  EXPECT_EQ(changed.count(), 1);
  user(3)->setPresenceStatus(PresenceStatus::BusyMeeting);
  EXPECT_EQ(watcher->onlineUserIds(), (FlatSet<qint64>{2, 3}));
  user(2)->setPresenceStatus(PresenceStatus::Offline);
  EXPECT_EQ(watcher->onlineUserIds(), FlatSet<qint64>{3});
  EXPECT_EQ(changed.count(), 3);
  // A member without a runtime user never counts, whatever the server says of it.
  model()->userPool()->setPresenceStatuses({{1, PresenceStatus::Available}});
  EXPECT_EQ(watcher->getOnlineUserIds(), FlatSet<qint64>{3});
}

TEST_F(RoomWatchersTest, ABatchOfStatusesIsOneChangePerWatcherOfTheRoomsOfItsUsers) {
  for (qint64 userId : {1, 2, 3, 4}) user(userId);
  InRoomOnlineUsersWatcher* room10 = InRoomOnlineUsersWatcher::instance(10, model());
  InRoomOnlineUsersWatcher* room11 = InRoomOnlineUsersWatcher::instance(11, model());
  QSignalSpy changed10(room10, &InRoomOnlineUsersWatcher::changed);
  QSignalSpy changed11(room11, &InRoomOnlineUsersWatcher::changed);
  clearEvents();

  // The server's answer after a reconnect: the listed users' changes are announced together.
  model()->userPool()->setPresenceStatuses(
      {{1, PresenceStatus::Available}, {2, PresenceStatus::Available}, {3, PresenceStatus::Away}});
  EXPECT_EQ(countOf(ModelEventType::PresenceStatusChanged), 1);
  ASSERT_EQ(changed10.count(), 1);
  EXPECT_EQ(changed10.at(0).at(0).value<FlatSet<qint64>>(), (FlatSet<qint64>{1, 2, 3}));
  EXPECT_EQ(changed10.at(0).at(1).value<FlatSet<qint64>>(), FlatSet<qint64>{});
  ASSERT_EQ(changed11.count(), 1);
  EXPECT_EQ(room11->onlineUserIds(), FlatSet<qint64>{1});

  // A batch that changes nothing a room counts announces nothing there.
  model()->userPool()->setPresenceStatuses({{2, PresenceStatus::Away}, {4, PresenceStatus::Offline}});
  EXPECT_EQ(changed10.count(), 1);
  EXPECT_EQ(changed11.count(), 1);

  // The connection drops: every runtime user at once, again one change per room.
  model()->userPool()->onNetworkStateChangedToNotOnline();
  ASSERT_EQ(changed10.count(), 2);
  EXPECT_EQ(changed10.at(1).at(0).value<FlatSet<qint64>>(), FlatSet<qint64>{});
  EXPECT_EQ(changed10.at(1).at(1).value<FlatSet<qint64>>(), (FlatSet<qint64>{1, 2, 3}));
  EXPECT_EQ(changed11.count(), 2);
  // A watcher made after the batch starts from the same set.
  EXPECT_TRUE(InRoomOnlineUsersWatcher::instance(10, model())->getOnlineUserIds().isEmpty());
}

// The watched rooms of the users in a batch are found from the users' memberships when the
// watchers are many, and from the watched rooms' members when the users are (an answer for a
// company, a drop): either way each watcher follows its own members, a few one by one or many
// merged in, and its set is the one its members give.
TEST_F(RoomWatchersTest, ABatchReachesTheWatchersOfItsUsersRoomsFromEitherSide) {
  constexpr qint64 kCrowd = 20;
  constexpr qint64 kFirstOfCrowd = 100;
  constexpr int kCrowdSize = 40;
  QList<qint64> crowd{1};
  for (int i = 0; i < kCrowdSize; ++i) {
    createUser(kFirstOfCrowd + i, QStringLiteral("crowd%1").arg(i));
    crowd.append(kFirstOfCrowd + i);
  }
  createRoom(kCrowd, crowd);
  for (qint64 userId : crowd) user(userId);
  for (qint64 userId : {2, 3, 4}) user(userId);
  const struct {
    const char* label;
    int otherWatchedRooms;
  } cases[] = {
      {"three watchers: from the rooms' members", 0},
      {"many watchers: from the users' memberships", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    model()->userPool()->onNetworkStateChangedToNotOnline();
    InRoomOnlineUsersWatcher* crowdWatcher = InRoomOnlineUsersWatcher::instance(kCrowd, model());
    InRoomOnlineUsersWatcher* room10 = InRoomOnlineUsersWatcher::instance(10, model());
    InRoomOnlineUsersWatcher* room11 = InRoomOnlineUsersWatcher::instance(11, model());
    for (int i = 0; i < c.otherWatchedRooms; ++i) InRoomOnlineUsersWatcher::instance(5000 + i, model());
    QSignalSpy changedCrowd(crowdWatcher, &InRoomOnlineUsersWatcher::changed);
    QSignalSpy changed10(room10, &InRoomOnlineUsersWatcher::changed);
    const auto followsItsMembers = [&] {
      for (InRoomOnlineUsersWatcher* watcher : {crowdWatcher, room10, room11})
        EXPECT_EQ(watcher->onlineUserIds(), watcher->getOnlineUserIds()) << "room " << watcher->roomId();
    };

    // Half the crowd online, me among them, and a member of room 10.
    QMap<qint64, PresenceStatus> answer{{1, PresenceStatus::Available}, {2, PresenceStatus::Away}};
    for (int i = 0; i < kCrowdSize; ++i)
      answer.insert(kFirstOfCrowd + i, i % 2 == 0 ? PresenceStatus::Available : PresenceStatus::Offline);
    model()->userPool()->setPresenceStatuses(answer);
    EXPECT_EQ(changedCrowd.count(), 1);
    EXPECT_EQ(changed10.count(), 1);
    EXPECT_EQ(crowdWatcher->onlineUserIds().size(), 1 + kCrowdSize / 2);
    EXPECT_EQ(room10->onlineUserIds(), (FlatSet<qint64>{1, 2}));
    followsItsMembers();

    // Many turn over, some stay online, one goes online to online: one change, the right set.
    QMap<qint64, PresenceStatus> turnover;
    for (int i = 0; i < kCrowdSize; i += 2) turnover.insert(kFirstOfCrowd + i, PresenceStatus::Offline);
    for (int i = 1; i < kCrowdSize; i += 4) turnover.insert(kFirstOfCrowd + i, PresenceStatus::BusyWorking);
    turnover.insert(1, PresenceStatus::Away);
    model()->userPool()->setPresenceStatuses(turnover);
    EXPECT_EQ(changedCrowd.count(), 2);
    EXPECT_EQ(changed10.count(), 1) << "room 10's members stayed as they were";
    EXPECT_EQ(crowdWatcher->onlineUserIds().size(), 1 + kCrowdSize / 4);
    EXPECT_TRUE(crowdWatcher->onlineUserIds().contains(1));
    followsItsMembers();

    // A few of them, one by one.
    model()->userPool()->setPresenceStatuses({{kFirstOfCrowd, PresenceStatus::Available}, {3, PresenceStatus::Away}});
    EXPECT_TRUE(crowdWatcher->onlineUserIds().contains(kFirstOfCrowd));
    EXPECT_EQ(room10->onlineUserIds(), (FlatSet<qint64>{1, 2, 3}));
    followsItsMembers();

    model()->userPool()->onNetworkStateChangedToNotOnline();
    EXPECT_TRUE(crowdWatcher->onlineUserIds().isEmpty());
    EXPECT_TRUE(room10->onlineUserIds().isEmpty());
    followsItsMembers();
  }
}

// A room of a company has thousands of members and as many presence changes: each moves the one
// member in the set, and the members are read again only once they changed, on the next turn.
TEST_F(RoomWatchersTest, APresenceChangeMovesItsMemberAloneUntilTheMembersChange) {
  for (qint64 userId : {1, 2, 3, 4}) user(userId);
  InRoomOnlineUsersWatcher* watcher = InRoomOnlineUsersWatcher::instance(10, model());
  QSignalSpy changed(watcher, &InRoomOnlineUsersWatcher::changed);
  const struct {
    const char* step;
    std::function<void()> act;
    FlatSet<qint64> online;
    int changes;
    int memberReads;
  } steps[] = {
      {"a member comes online", [&] { user(2)->setPresenceStatus(PresenceStatus::Available); }, {2}, 1, 0},
      {"another one", [&] { user(3)->setPresenceStatus(PresenceStatus::Away); }, {2, 3}, 1, 0},
      {"online to online", [&] { user(3)->setPresenceStatus(PresenceStatus::BusyMeeting); }, {2, 3}, 0, 0},
      {"a member goes offline", [&] { user(2)->setPresenceStatus(PresenceStatus::Offline); }, {3}, 1, 0},
      {"the server's answer",
       [&] {
         model()->userPool()->setPresenceStatuses(
             {{1, PresenceStatus::Available}, {2, PresenceStatus::Away}, {3, PresenceStatus::Offline}});
       },
       {1, 2}, 1, 0},
      {"the connection drops", [&] { model()->userPool()->onNetworkStateChangedToNotOnline(); }, {}, 1, 0},
      {"back online", [&] { model()->userPool()->setPresenceStatuses({{3, PresenceStatus::Available}}); }, {3}, 1, 0},
      {"no member of the room", [&] { user(4)->setPresenceStatus(PresenceStatus::Available); }, {3}, 0, 0},
      // Joining is no presence change: the members are read once on the next turn, however many
      // joined, and a presence change before it reads them at once.
      {"an online user joins", [&] { addMember(4, 10); }, {3}, 0, 0},
      {"the next turn", [&] { nextTurn(); }, {3, 4}, 1, 1},
      {"the next change", [&] { user(3)->setPresenceStatus(PresenceStatus::Offline); }, {4}, 1, 0},
      {"an online member leaves",
       [&] {
         engine()->userToRoomRelationEngine()->deleteUserToRoomRelations(
             {UserToRoomRelation(4, 10, UserToRoomRelationProperties())});
       },
       {4}, 0, 0},
      {"a change before the turn", [&] { user(2)->setPresenceStatus(PresenceStatus::Available); }, {2}, 1, 1},
      {"and the turn", [&] { nextTurn(); }, {2}, 0, 0},
  };
  for (const auto& step : steps) {
    const qint64 readsBefore = watcher->memberReadCount();
    const qsizetype changesBefore = changed.count();
    step.act();
    EXPECT_EQ(watcher->onlineUserIds(), step.online) << step.step;
    EXPECT_EQ(changed.count() - changesBefore, step.changes) << step.step;
    EXPECT_EQ(watcher->memberReadCount() - readsBefore, step.memberReads) << step.step;
    if (changed.count() > changesBefore) {
      EXPECT_EQ(changed.last().at(0).value<FlatSet<qint64>>(), step.online) << step.step;
    }
  }
  EXPECT_EQ(watcher->getOnlineUserIds(), watcher->onlineUserIds()) << "the set followed equals the set computed";
}

TEST_F(RoomWatchersTest, TheDisplayNameWatcherHearsOnlyItsRoomAsMyUserSeesIt) {
  RoomDisplayNameWatcher* watcher = RoomDisplayNameWatcher::instance(10, model());
  EXPECT_EQ(RoomDisplayNameWatcher::instance(10, model()), watcher);
  QSignalSpy changed(watcher, &RoomDisplayNameWatcher::changed);
  RoomsDisplayNamesWatcher* names = RoomsDisplayNamesWatcher::instance(m_engine);
  EXPECT_EQ(model()->roomDisplayName(10), "Room 10");
  names->roomDisplayName(10, 2);
  names->roomDisplayName(11, 1);
  emit names->roomDisplayNameChanged(10, 2);
  emit names->roomDisplayNameChanged(11, 1);
  EXPECT_EQ(changed.count(), 0);
  m_engine->roomEngine()->updateRoom(Room(10, RoomType::Public, QStringLiteral("Renamed"), RoomProperties(), 1, 2));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(model()->roomDisplayName(10), "Renamed");
}

// The room list makes a display name watcher for each room it paints and keeps it: found among the
// model's children, each was a search through them all, and each heard every room's renaming.
TEST_F(RoomWatchersTest, DisplayNameWatchersOfManyRoomsAreOneReceiverOfTheNamesChanges) {
  RoomsDisplayNamesWatcher* names = RoomsDisplayNamesWatcher::instance(m_engine);
  RoomDisplayNameWatcher* watcher = RoomDisplayNameWatcher::instance(10, model());
  const int receivers = receiverCount(names, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);
  for (qint64 roomId = 1000; roomId < 1500; ++roomId) RoomDisplayNameWatcher::instance(roomId, model());
  EXPECT_EQ(receiverCount(names, &RoomsDisplayNamesWatcher::roomDisplayNameChanged), receivers);
  EXPECT_EQ(RoomDisplayNameWatcher::instance(10, model()), watcher);
  EXPECT_EQ(RoomDisplayNameWatcher::instance(1200, model())->roomId(), 1200);
  EXPECT_EQ(RoomDisplayNameWatcher::instance(1200, model())->parent(), model());

  QSignalSpy changed(watcher, &RoomDisplayNameWatcher::changed);
  QSignalSpy changed1200(RoomDisplayNameWatcher::instance(1200, model()), &RoomDisplayNameWatcher::changed);
  EXPECT_EQ(model()->roomDisplayName(10), "Room 10");  // the names watcher tells of the names it was asked
  m_engine->roomEngine()->updateRoom(Room(10, RoomType::Public, QStringLiteral("Renamed"), RoomProperties(), 1, 2));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(changed1200.count(), 0);
}

TEST_F(RoomWatchersTest, TheUnreadSummaryIsCountedOnlyForChangesOfMessagesAndRooms) {
  EXPECT_TRUE(unread()->isRefreshPending());  // the first count follows the construction
  advance(100);
  EXPECT_FALSE(unread()->isRefreshPending());
  m_engine->userEngine()->updateUser(makeUser(2, QStringLiteral("bobby")));
  EXPECT_FALSE(unread()->isRefreshPending());
  createUser(5, QStringLiteral("erin"));
  EXPECT_FALSE(unread()->isRefreshPending());
  createRoom(12, {1, 5});
  EXPECT_TRUE(unread()->isRefreshPending());
  // Reading while a recount is pending does it first.
  model()->unreadTextMessagesSummary();
  EXPECT_FALSE(unread()->isRefreshPending());
}

class UnreadSummaryTest : public RoomWatchersTest {
 protected:
  void SetUp() override {
    RoomWatchersTest::SetUp();
    ASSERT_NE(m_engine->textMessageEngine(), nullptr);
  }
  void postFromBob(qint64 textMessageId) {
    m_engine->textMessageEngine()->createTextMessage(TextMessage(textMessageId, 2, 10, 0, TextMessageType::Regular,
                                                                 TextMarkupType::TextPlain, QStringLiteral("hi"),
                                                                 TextMessageProperties(), m_time.now(), m_time.now()));
  }
};

TEST_F(UnreadSummaryTest, ABurstOfNewMessagesIsCountedOnceAtItsStartAndOnceAfterItsEnd) {
  advance(2000);
  clearEvents();
  for (int i = 0; i < 100; ++i) {
    postFromBob(1000 + i);
    m_time.jump(2);  // 100 messages within 200 ms, no tick served in between
    if (i == 0) advance(50);
  }
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 1);
  advance(450);
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 1);
  advance(100);
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 2);
  EXPECT_EQ(model()->unreadTextMessagesSummary().unreadTextMessagesByRoomCount(10), 100);
  advance(2000);
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 2);
}

TEST_F(UnreadSummaryTest, AReaderRightAfterMarkingAsReadGetsTheNewSummaryAndNoRecountFollows) {
  postFromBob(1000);
  advance(2000);
  ASSERT_EQ(model()->unreadTextMessagesSummary().unreadTextMessagesByRoomCount(10), 1);
  clearEvents();
  m_engine->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(10, 1);
  EXPECT_EQ(model()->unreadTextMessagesSummary().unreadTextMessagesByRoomCount(10), 0);
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 1);
  advance(2000);
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 1);
}

// The first count of a profile reads every message of its rooms: a large profile's is read on a
// worker thread. Asked at once, as the window's badge asks while the window is made, the summary
// is not there yet; it is announced once it is, and counts as the database does.
class UnreadSummaryReadAsideTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    storage_impl::TextMessageDaoImpl::setSmallDatabaseBytes(0);
    createMeAndRoom();
    for (qint64 id = 1000; id < 1003; ++id) {
      m_engine->textMessageEngine()->createTextMessage(TextMessage(id, 2, 10, 0, TextMessageType::Regular,
                                                                   TextMarkupType::TextPlain, QStringLiteral("hi"),
                                                                   TextMessageProperties(), 100 + id, 100 + id));
    }
    createModel();
  }
  void TearDown() override {
    storage_impl::TextMessageDaoImpl::setSmallDatabaseBytes(
        storage_impl::TextMessageDaoImpl::DefaultSmallDatabaseBytes);
    ModelFixture::TearDown();
  }
};

TEST_F(UnreadSummaryReadAsideTest, TheFirstCountIsAnnouncedOnceItIsReadAside) {
  EXPECT_EQ(model()->unreadTextMessagesSummary().unreadTextMessagesTotalCount(), 0);
  EXPECT_EQ(countOf(ModelEventType::UnreadTextMessagesSummaryChanged), 0);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return countOf(ModelEventType::UnreadTextMessagesSummaryChanged) == 1; }, 10'000));
  EXPECT_EQ(model()->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(10),
            (FlatSet<qint64>{1000, 1001, 1002}));
  // From then on the count follows each change at once.
  m_engine->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(10, 1);
  EXPECT_EQ(model()->unreadTextMessagesSummary().unreadTextMessagesTotalCount(), 0);
}
