/*
 * Checks which users, rooms and memberships a chart for one target user holds, in its master and
 * slave forms, against a small stored world. SetUp fills the storage, each check makes a new
 * builder on the shared engine, and the result is compared by ids, by relations or as a whole
 * chart. The expected values follow from the seeded pairs, so a change in SetUp has to be carried
 * into the tables of the tests.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/TextMessageEngine.h"
#include "engine/UsersToRoomsChartBuilder.h"
#include "model_types/TextMessage.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "support/LogCapture.h"

// User 1 is an administrator; room 10 holds users 2 and 3, room 11 users 1 and 3, room 12 user 4;
// user 4 wrote in room 10 without being a member (he has left it); user 5 is in no room.
class UsersToRoomsChartBuilderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The last argument is true for userId 1 alone, which makes it the administrator that the
    // master cases rely on.
    for (qint64 userId = 1; userId <= 5; ++userId)
      m_storage->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId), userId == 1));
    for (const auto& [userId, roomId] : QList<std::pair<qint64, qint64>>{{2, 10}, {3, 10}, {1, 11}, {3, 11}, {4, 12}})
      seedMembership(userId, roomId);
    // The closing 311 is the time that MapsHoldTheLastModifiedTimes expects beside room 11.
    m_storage->roomDao()->insertOrReplaceRoom(Room(11, RoomType::Private, QString(), RoomProperties(), 1, 311));
    // This message by user 4 is what brings him into the master charts of users 2 and 3, as room
    // 10 has only those two as members.
    m_storage->textMessageDao()->insertTextMessage(TextMessage(7, 4, 10, 0, TextMessageType::Regular,
                                                               TextMarkupType::TextPlain, QStringLiteral("bye"),
                                                               TextMessageProperties(), 1, 1));
  }

  static UserToRoomRelationSet relations(const QList<std::pair<qint64, qint64>>& pairs) {
    UserToRoomRelationSet set;
    for (const auto& [userId, roomId] : pairs)
      set.insert(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
    return set;
  }
};

TEST_F(UsersToRoomsChartBuilderTest, ChartsByTargetAndKind) {
  ASSERT_NE(m_engine->textMessageEngine(), nullptr);
  const UserToRoomRelationSet all = relations({{2, 10}, {3, 10}, {1, 11}, {3, 11}, {4, 12}});
  struct Case {
    QString what;
    qint64 target;
    bool master;
    FlatSet<qint64> userIds;
    FlatSet<qint64> roomIds;
    UserToRoomRelationSet relations;
  };
  // Target 3 shows the rule for members: rooms 10 and 11 bring users 2, 3 and 1, and the message
  // in room 10 adds author 4. His membership of room 12 stays out, because target 3 is not in that
  // room.
  const QList<Case> cases = {
      {"slave: everything stored", 2, false, {1, 2, 3, 4, 5}, {10, 11, 12}, all},
      {"master of a member: room mates and authors", 2, true, {2, 3, 4}, {10}, relations({{2, 10}, {3, 10}})},
      {"master of an administrator: every user, own rooms", 1, true, {1, 2, 3, 4, 5}, {11}, relations({{1, 11}, {3, 11}})},
      {"master of a user in no room: himself alone", 5, true, {5}, {}, {}},
      {"master of a user in several rooms", 3, true, {1, 2, 3, 4}, {10, 11}, relations({{2, 10}, {3, 10}, {1, 11}, {3, 11}})},
  };
  for (const Case& c : cases) {
    const UsersToRoomsChart chart = UsersToRoomsChartBuilder(c.target, m_engine.get()).build(c.master);
    EXPECT_EQ(chart.targetUserId(), c.target) << c.what.toStdString();
    EXPECT_EQ(chart.userIdToLastModifiedPairs().entityIds(), c.userIds) << c.what.toStdString();
    EXPECT_EQ(chart.roomIdToLastModifiedPairs().entityIds(), c.roomIds) << c.what.toStdString();
    EXPECT_EQ(chart.userToRoomRelations(), c.relations) << c.what.toStdString();
    // users() has to give the same ids on its own as the complete chart does.
    EXPECT_EQ(UsersToRoomsChartBuilder(c.target, m_engine.get()).users(c.master).userIds(), c.userIds)
        << c.what.toStdString();
  }
}

TEST_F(UsersToRoomsChartBuilderTest, MapsHoldTheLastModifiedTimes) {
  const UsersToRoomsChart chart = UsersToRoomsChartBuilder(1, m_engine.get()).buildMasterChart();
  // makeUser dates user n at 2000 + n; room 11 was stored with 311.
  EXPECT_EQ(chart, UsersToRoomsChart(1, {{1, 2001}, {2, 2002}, {3, 2003}, {4, 2004}, {5, 2005}}, {{11, 311}},
                                     relations({{1, 11}, {3, 11}})));
  // Whole charts are compared here, so the times must agree as well as the ids.
  EXPECT_EQ(UsersToRoomsChartBuilder(1, m_engine.get()).buildSlaveChart(),
            UsersToRoomsChartBuilder(1, m_engine.get()).build(false));
}

TEST_F(UsersToRoomsChartBuilderTest, UnknownTargetIsLoggedAndLeftOut) {
  struct Case {
    bool master;
    FlatSet<qint64> userIds;
    FlatSet<qint64> roomIds;
  };
  // A master chart for an unknown target lacks even the target's own id, unlike that of user 5,
  // who exists and is listed alone. The slave chart does not depend on the target and stays full.
  for (const Case& c : QList<Case>{{true, {}, {}}, {false, {1, 2, 3, 4, 5}, {10, 11, 12}}}) {
    // A new capture for each case means that both kinds of chart must log the message themselves.
    LogCapture log;
    const UsersToRoomsChart chart = UsersToRoomsChartBuilder(99, m_engine.get()).build(c.master);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "User not found by userId=99.")) << c.master;
    EXPECT_EQ(chart.userIdToLastModifiedPairs().entityIds(), c.userIds) << c.master;
    EXPECT_EQ(chart.roomIdToLastModifiedPairs().entityIds(), c.roomIds) << c.master;
  }
}
