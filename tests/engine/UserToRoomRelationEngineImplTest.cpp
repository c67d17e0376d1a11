/*
 * Checks memberships of users in rooms: creating, updating and deleting them one by one, in
 * batches, or for a whole user or room, and the queries over them. The listener set in SetUp()
 * records for each deletion whom it names and how many memberships are stored at that moment,
 * which shows whether events come between the changes or after them all. Test data is mostly
 * written past the engine, so that the recorded events stem from the calls under test. The ways to
 * delete differ on purpose in the audience they name, and the tests pin down each one.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EngineEvents.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "support/LogCapture.h"

namespace {

struct Deletion {
  qint64 userId;
  qint64 roomId;
  QList<qint64> usersToNotify;
  // Lets EXPECT_EQ compare lists of deletions, field by field.
  bool operator==(const Deletion& other) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Deletion; otherwise a failure would print raw bytes.
void PrintTo(const Deletion& d, std::ostream* os) {
  *os << "(" << d.userId << "," << d.roomId << ",{";
  for (qint64 id : d.usersToNotify)
    *os << id << " ";
  *os << "})";
}

QList<qint64> toList(const FlatSet<qint64>& set) { return QList<qint64>(set.begin(), set.end()); }

}  // namespace

class UserToRoomRelationEngineImplTest : public EngineFixture {
 protected:
  UserToRoomRelationEngine* engine() const { return m_engine->userToRoomRelationEngine(); }

  void SetUp() override {
    EngineFixture::SetUp();
    // Stored through the DAO, not the engine, so no event of creating a user gets into the
    // recorded lists.
    for (qint64 userId = 1; userId <= 5; ++userId)
      m_storage->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
    // Tests that watch another kind of event replace this listener, and then m_deletions stays
    // empty.
    m_onEvent = [this](const EngineEvent& event) {
      if (event.type() != EngineEventType::UserToRoomRelationDeleted)
        return;
      // Valid only because the type was checked above.
      const auto& deleted = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event);
      m_deletions.append({deleted.userId(), deleted.roomId(), toList(deleted.usersToNotify())});
      // What a listener sees at the moment of each event.
      m_relationCountsSeen.append(engine()->allUserToRoomRelations().size());
    };
  }

  static UserToRoomRelation relation(qint64 userId, qint64 roomId, bool isModerator = false) {
    UserToRoomRelationProperties properties;
    properties.setModerator(isModerator);
    return UserToRoomRelation(userId, roomId, properties);
  }

  // Memberships need their room stored first.
  void seedRoom(qint64 roomId) {
    m_storage->roomDao()->insertOrReplaceRoom(Room(roomId, RoomType::Public, QStringLiteral("Room"), RoomProperties(), 1, 1));
  }

  // Gets one entry for each deletion event, in the order of the events.
  QList<Deletion> m_deletions;
  QList<qsizetype> m_relationCountsSeen;
};

TEST_F(UserToRoomRelationEngineImplTest, CreatingAndUpdatingStoreAndAnnounceOneEventEach) {
  seedRoom(10);
  engine()->createUserToRoomRelation(relation(1, 10));
  EXPECT_EQ(engine()->findUserToRoomRelationByUserIdAndRoomId(1, 10), relation(1, 10));
  engine()->updateUserToRoomRelation(relation(1, 10, true));
  EXPECT_EQ(engine()->findUserToRoomRelationByUserIdAndRoomId(1, 10), relation(1, 10, true));
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::UserToRoomRelationCreated,
                                                          EngineEventType::UserToRoomRelationUpdated}));
}

TEST_F(UserToRoomRelationEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  seedRoom(10);
  engine()->createUserToRoomRelation(relation(1, 10));
  m_events.clear();
  struct Case {
    QString name;
    std::function<void()> call;
    QString log;
  };
  // The first case tries to make user 1 a moderator by creating the pair again. The stored
  // relation must stay as it is, since changing it is the task of an update.
  const QList<Case> cases = {
      {"create over an existing pair with other properties", [&] { engine()->createUserToRoomRelation(relation(1, 10, true)); },
       "UserToRoomRelation already exists"},
      {"update of a missing pair", [&] { engine()->updateUserToRoomRelation(relation(2, 10, true)); },
       "UserToRoomRelation not found by userId=2 and roomId=10."},
      {"delete of a missing pair", [&] { engine()->deleteUserToRoomRelationByUserIdAndRoomId(1, 11); },
       "UserToRoomRelation not found by userId=1 and roomId=11."},
  };
  for (const Case& c : cases) {
    LogCapture log;
    c.call();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.log)) << c.name.toStdString() << ": " << log.messages().join('|').toStdString();
    EXPECT_EQ(engine()->allUserToRoomRelations().list(), QList<UserToRoomRelation>{relation(1, 10)}) << c.name.toStdString();
    EXPECT_TRUE(m_events.isEmpty()) << c.name.toStdString();
  }
  // Bulk deletions of nothing are no failure and announce nothing.
  LogCapture log;
  // Unlike the single deletion of a missing pair above, which logs a critical message.
  engine()->deleteUserToRoomRelationsByUserId(5);
  engine()->deleteUserToRoomRelationsByRoomId(50);
  EXPECT_TRUE(m_events.isEmpty());
  EXPECT_FALSE(log.contains(QtCriticalMsg, "UserToRoomRelation"));
}

TEST_F(UserToRoomRelationEngineImplTest, ABatchStoresAsEachInTurnAndAnnouncesInItsOrderOnceAllAreStored) {
  seedMembership(2, 10);
  QList<std::pair<qint64, qint64>> created;
  // Takes the place of the listener from SetUp() and records creations instead.
  m_onEvent = [&](const EngineEvent& event) {
    if (event.type() != EngineEventType::UserToRoomRelationCreated)
      return;
    const auto& relationCreated = static_cast<const UserToRoomRelationCreatedEngineEvent&>(event);
    created.append({relationCreated.userId(), relationCreated.roomId()});
    m_relationCountsSeen.append(engine()->allUserToRoomRelations().size());
  };
  LogCapture log;
  // Of five entries two are refused: (2, 10) is stored already and (3, 10) comes twice. With the
  // seeded one that makes four memberships, and each listener sees all 4; one by one they would
  // have seen 2, 3 and 4. The events keep the batch's order 3, 1, 4.
  engine()->createUserToRoomRelations(
      {relation(3, 10), relation(1, 10), relation(2, 10, true), relation(3, 10, true), relation(4, 10)});
  // The pair stored before and the batch's second of a pair are refused, as one by one.
  EXPECT_EQ(log.messages().filter("UserToRoomRelation already exists").size(), 2);
  EXPECT_EQ(created, (QList<std::pair<qint64, qint64>>{{3, 10}, {1, 10}, {4, 10}}));
  EXPECT_EQ(m_relationCountsSeen, (QList<qsizetype>{4, 4, 4}));
  // Neither refused entry has left its mark: users 2 and 3 are still no moderators.
  EXPECT_EQ(engine()->allUserToRoomRelations().list(),
            (QList<UserToRoomRelation>{relation(1, 10), relation(2, 10), relation(3, 10), relation(4, 10)}));
  m_events.clear();
  engine()->createUserToRoomRelations({});
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(UserToRoomRelationEngineImplTest, BatchesOfUpdatesAndDeletionsAnnounceWhatOneByOneWouldOnceAllAreStored) {
  // Rooms 10 (users 1 to 4), 11 (users 1 and 5) and 12 (users 2 and 3).
  for (const auto& [userId, roomId] :
       QList<std::pair<qint64, qint64>>{{1, 10}, {2, 10}, {3, 10}, {4, 10}, {1, 11}, {5, 11}, {2, 12}, {3, 12}})
    seedMembership(userId, roomId);
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  // Kept so that the batch can start from the same memberships as the calls one by one.
  const UserToRoomRelationSet initial = engine()->allUserToRoomRelations();
  // Not held, the batch's second of a pair, and a pair gone earlier in the batch among them.
  const QList<UserToRoomRelation> updates{relation(1, 10, true), relation(5, 10, true), relation(2, 12, true),
                                          relation(1, 10)};
  // Five of the seven exist when their turn comes. The second (2, 10) is gone by then and (4, 11)
  // was never held; with the update of (5, 10) this makes the three refusals counted below.
  const QList<UserToRoomRelation> deletions{relation(1, 10), relation(1, 11), relation(2, 10), relation(3, 12),
                                            relation(2, 10), relation(4, 11), relation(3, 10)};
  const auto texts = [this] {
    QStringList result;
    for (const RecordedEvent& event : m_events) result << event.text;
    return result;
  };

  LogCapture oneByOneLog;
  for (const UserToRoomRelation& update : updates) engine()->updateUserToRoomRelation(update);
  for (const UserToRoomRelation& deletion : deletions)
    engine()->deleteUserToRoomRelationByUserIdAndRoomId(deletion.userId(), deletion.roomId());
  // Must be taken before m_events is cleared for the second run.
  const QStringList oneByOne = texts();
  const QStringList oneByOneRefusals = oneByOneLog.messages().filter("not found");
  const UserToRoomRelationSet oneByOneEnd = engine()->allUserToRoomRelations();
  // Eight memberships at the start, one fewer at each of the five events.
  EXPECT_EQ(m_relationCountsSeen, (QList<qsizetype>{7, 6, 5, 4, 3}));

  // Goes back to the start through the DAO: first what the first run left, then the initial
  // memberships over it. The ASSERT stops the test if the two runs would not begin alike.
  dao->deleteUserToRoomRelations(oneByOneEnd.list());
  dao->insertOrReplaceUserToRoomRelations(initial.list());
  ASSERT_EQ(engine()->allUserToRoomRelations(), initial);
  m_events.clear();
  m_deletions.clear();
  m_relationCountsSeen.clear();
  LogCapture batchLog;
  engine()->updateUserToRoomRelations(updates);
  engine()->deleteUserToRoomRelations(deletions);
  EXPECT_EQ(texts(), oneByOne);
  // The audience is worked out as if the earlier deletions had been made, although all are stored
  // first. User 1 leaving room 10 still reaches 5 through room 11, so it names 1 to 5; leaving 11
  // next names only {1, 5}. When user 3 leaves room 10 last, just 3 and 4 are left there.
  EXPECT_EQ(m_deletions, (QList<Deletion>{{1, 10, {1, 2, 3, 4, 5}},
                                          {1, 11, {1, 5}},
                                          {2, 10, {2, 3, 4}},
                                          {3, 12, {2, 3, 4}},
                                          {3, 10, {3, 4}}}));
  // Here all five listeners see the final 3, in contrast to 7 down to 3 above.
  EXPECT_EQ(m_relationCountsSeen, (QList<qsizetype>{3, 3, 3, 3, 3}));
  EXPECT_EQ(batchLog.messages().filter("not found"), oneByOneRefusals);
  EXPECT_EQ(oneByOneRefusals.size(), 3);
  EXPECT_EQ(engine()->allUserToRoomRelations(), oneByOneEnd);

  m_events.clear();
  engine()->updateUserToRoomRelations({});
  engine()->deleteUserToRoomRelations({});
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(UserToRoomRelationEngineImplTest, DeletingARoomsMembershipsAnnouncesEachWithAllFormerMembers) {
  // Seeded out of order to show that the events follow the user ids and not the order of storing.
  for (qint64 userId : {3, 1, 2})
    seedMembership(userId, 10);
  seedMembership(1, 11);
  engine()->deleteUserToRoomRelationsByRoomId(10);
  // Each event names the same full audience, including members whose own membership is already
  // gone. It has to be collected before the first deletion.
  const QList<qint64> all{1, 2, 3};
  EXPECT_EQ(m_deletions, (QList<Deletion>{{1, 10, all}, {2, 10, all}, {3, 10, all}}));
  // The first listener already sees its membership gone and the later ones still there.
  EXPECT_EQ(m_relationCountsSeen, (QList<qsizetype>{3, 2, 1}));
  EXPECT_EQ(engine()->allUserToRoomRelations().list(), QList<UserToRoomRelation>{relation(1, 11)});
}

TEST_F(UserToRoomRelationEngineImplTest, DeletingAUsersMembershipsNamesTheUsersOfAllItsFormerRooms) {
  seedMembership(1, 11);
  seedMembership(2, 11);
  seedMembership(1, 10);
  seedMembership(3, 10);
  seedMembership(4, 12);
  engine()->deleteUserToRoomRelationsByUserId(1);
  // User 1 shares room 10 with 3 and room 11 with 2, and both events name them all, again without
  // shrinking from one event to the next. User 4 is alone in room 12 and is not named.
  const QList<qint64> mates{1, 2, 3};
  EXPECT_EQ(m_deletions, (QList<Deletion>{{1, 10, mates}, {1, 11, mates}}));
  EXPECT_TRUE(engine()->roomIdsByUserId(1).isEmpty());
  EXPECT_EQ(engine()->allUserToRoomRelations().size(), 3);
}

TEST_F(UserToRoomRelationEngineImplTest, LeavingOneRoomNamesTheUsersOfAllTheUsersRoomsAsBefore) {
  seedMembership(1, 10);
  seedMembership(2, 10);
  seedMembership(1, 11);
  seedMembership(3, 11);
  engine()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);
  // User 3 was never in room 10 but shares room 11 with user 1, and so is named as well.
  EXPECT_EQ(m_deletions, (QList<Deletion>{{1, 10, {1, 2, 3}}}));
  EXPECT_EQ(toList(engine()->roomIdsByUserId(1)), QList<qint64>{11});
}

TEST_F(UserToRoomRelationEngineImplTest, QueriesAnswerFromTheStoredMemberships) {
  // Without a room the answer doesn't even hold the user; as the sole member of one room, user 1
  // is in it.
  EXPECT_TRUE(engine()->userIdsByMutualRooms(1).isEmpty());
  seedMembership(1, 10);
  EXPECT_EQ(toList(engine()->userIdsByMutualRooms(1)), QList<qint64>{1});
  seedMembership(3, 10);
  // Replaces the plain membership seeded above, so room 10 ends with three members and not four.
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(relation(3, 10, true));
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(relation(2, 10, true));
  seedMembership(4, 11);
  seedMembership(1, 11);
  EXPECT_EQ(toList(engine()->userIdsByRoomId(10)), (QList<qint64>{1, 2, 3}));
  EXPECT_EQ(toList(engine()->roomIdsByUserId(1)), (QList<qint64>{10, 11}));
  EXPECT_EQ(toList(engine()->moderatorUserIdsByRoomId(10)), (QList<qint64>{2, 3}));
  EXPECT_TRUE(engine()->moderatorUserIdsByRoomId(11).isEmpty());
  // Joins room 10 with 1, 2 and 3 and room 11 with 1 and 4; user 1 is listed once.
  EXPECT_EQ(toList(engine()->userIdsByMutualRooms(1)), (QList<qint64>{1, 2, 3, 4}));
  // Room 99 has no members and adds nothing; the two come from room 11.
  EXPECT_EQ(engine()->userToRoomRelationsByRoomIds(FlatSet<qint64>{11, 99}).size(), 2);
  EXPECT_EQ(engine()->userToRoomRelationsByUserId(1).size(), 2);
  EXPECT_EQ(engine()->userToRoomRelationsByRoomId(10).size(), 3);
  EXPECT_TRUE(engine()->findUserToRoomRelationByUserIdAndRoomId(4, 10).isNull());
  EXPECT_TRUE(m_events.isEmpty());
}
