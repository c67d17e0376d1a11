/*
 * Runs the room and membership DAOs against the SQLite database that the fixture opens. The tests
 * write through the DAOs, commit, and read back through the same DAOs or with raw SQL where a DAO
 * could not show or produce the state. Foreign keys tie a membership to its user and room, so
 * users and rooms have to be stored first. Some tests also count SQL statements or capture log
 * lines, because batching and progress messages are part of the tested behaviour.
 */
#include <gtest/gtest.h>

#include "DatabaseStorageFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/RoomSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/RoomDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "support/LogCapture.h"
#include "support/SqlStatementCounter.h"

namespace {

// The accessors ask storage() anew at each call instead of keeping a pointer, so they can still be
// used after reopen() has replaced the storage.
class RoomDaoImplTest : public DatabaseStorageFixture {
 protected:
  RoomDao* rooms() const { return storage()->roomDao(); }
  UserToRoomRelationDao* memberships() const { return storage()->userToRoomRelationDao(); }

  // Users 1..userCount, rooms 10, 20, 30, 40 and the given (user, room) pairs.
  void populate(int userCount, const QList<QPair<qint64, qint64>>& pairs) {
    for (qint64 userId = 1; userId <= userCount; ++userId)
      storage()->userDao()->insertOrReplaceUser(makeUser(userId, QString("user%1").arg(userId)));
    for (qint64 roomId : {10, 20, 30, 40})
      rooms()->insertOrReplaceRoom(makeRoom(roomId));
    // Memberships come last: inserting one whose user or room is not stored throws
    // DataLayerException.
    for (const auto& pair : pairs)
      memberships()->insertOrReplaceUserToRoomRelation(makeMembership(pair.first, pair.second));
  }

  // Keeps the set's own iteration order and does not sort, so comparing the text checks the order
  // as well as the content. Pairs (1, 10) and (1, 20) give "1/10 1/20"; an empty set gives "".
  static std::string pairsText(const UserToRoomRelationSet& set) {
    QStringList texts;
    for (const UserToRoomRelation& relation : set)
      texts << QString("%1/%2").arg(relation.userId()).arg(relation.roomId());
    return texts.join(' ').toStdString();
  }
};

TEST_F(RoomDaoImplTest, RoomsRoundTripAndMissingRoomsAreNull) {
  // The ids are out of order, one name is a null string and one contains a quote followed by SQL.
  // The last would change or break a statement if names were pasted into its text instead of being
  // bound.
  const Room rooms_[] = {makeRoom(5, RoomType::Private), makeRoom(2, RoomType::Public),
                         Room(7, RoomType::Public, QString(), RoomProperties(), 0, 0),
                         Room(8, RoomType::Public, "x'); DELETE FROM ROOM; --", RoomProperties(), 1, 2)};
  for (const Room& room : rooms_)
    rooms()->insertOrReplaceRoom(room);
  // Committing and reopening makes the comparisons below read what reached the file, not what the
  // first connection held.
  commit();
  reopen();
  for (const Room& room : rooms_)
    EXPECT_EQ(rooms()->findRoomByRoomId(room.roomId()), room) << room.toString().toStdString();
  // Stored as 5, 2, 7, 8 and expected in ascending order.
  EXPECT_EQ(idsText(rooms()->selectAllRooms().roomIds().list()), "2,5,7,8");
  for (qint64 missing : {0, 1, 6, 1000})
    EXPECT_TRUE(rooms()->findRoomByRoomId(missing).isNull());

  // Same id as a stored room but with another type, name and times, so the insert has to replace
  // the whole row.
  Room renamed(5, RoomType::Public, "renamed", RoomProperties(), 10, 11);
  rooms()->insertOrReplaceRoom(renamed);
  rooms()->deleteRoomByRoomId(7);
  commit();
  EXPECT_EQ(rooms()->findRoomByRoomId(5), renamed);
  EXPECT_EQ(idsText(rooms()->selectAllRooms().roomIds().list()), "2,5,8");
  // The counter does not depend on the stored ids: it starts at 1 and then gives 2, although rooms
  // 2, 5 and 8 exist.
  EXPECT_EQ(rooms()->nextRoomId(), 1);
  EXPECT_EQ(rooms()->nextRoomId(), 2);
}

TEST_F(RoomDaoImplTest, AnUnknownRoomTypeIsReadAsPrivate) {
  rooms()->insertOrReplaceRoom(makeRoom(1, RoomType::Public));
  commit();
  // Raw SQL, because the DAO takes a RoomType and 9 is none of its values.
  database()->exec("UPDATE ROOM SET ROOM_TYPE = 9");
  LogCapture log;
  // The read does not fail on the bad value: it falls back to Private and reports the number as a
  // critical message.
  EXPECT_EQ(rooms()->findRoomByRoomId(1).roomType(), RoomType::Private);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 9"));
}

TEST_F(RoomDaoImplTest, MembershipQueriesFollowTheSetOrder) {
  // Inserted in mixed order, so that sorted results cannot come from the insertion order. The
  // expected texts run by user id, then by room id.
  populate(4, {{3, 20}, {1, 10}, {2, 10}, {1, 20}, {4, 40}, {2, 30}});
  commit();
  // The queries run while this array is built, before the first comparison. Room ids are passed as
  // 30, 10 to show that the argument order has no effect, and an empty id set yields an empty
  // result instead of an error.
  const struct {
    const char* label;
    UserToRoomRelationSet result;
    const char* expected;
  } cases[] = {
      {"by user 1", memberships()->selectUserToRoomRelationsByUserId(1), "1/10 1/20"},
      {"by user 9", memberships()->selectUserToRoomRelationsByUserId(9), ""},
      {"by room 10", memberships()->selectUserToRoomRelationsByRoomId(10), "1/10 2/10"},
      {"by rooms 10, 30", memberships()->selectUserToRoomRelationsByRoomIds(FlatSet<qint64>({30, 10})),
       "1/10 2/10 2/30"},
      {"by rooms none", memberships()->selectUserToRoomRelationsByRoomIds(FlatSet<qint64>()), ""},
      {"by rooms unknown", memberships()->selectUserToRoomRelationsByRoomIds(FlatSet<qint64>({99})), ""},
      {"all", memberships()->selectAllUserToRoomRelations(), "1/10 1/20 2/10 2/30 3/20 4/40"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pairsText(c.result), c.expected) << c.label;

  EXPECT_EQ(memberships()->findUserToRoomRelationByUserIdAndRoomId(2, 30), makeMembership(2, 30));
  // User 2 and room 20 both exist, but not as a pair, so the lookup gives a null relation.
  EXPECT_TRUE(memberships()->findUserToRoomRelationByUserIdAndRoomId(2, 20).isNull());
}

TEST_F(RoomDaoImplTest, StoringAPairAgainKeepsOneRowWithTheLaterProperties) {
  populate(1, {{1, 10}});
  memberships()->insertOrReplaceUserToRoomRelation(makeMembership(1, 10, true));
  commit();
  // Counted in SQL, since a set read back could hide a duplicate row.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER_TO_ROOM_RELATION"), 1);
  EXPECT_TRUE(memberships()->findUserToRoomRelationByUserIdAndRoomId(1, 10).properties().isModerator());
  memberships()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);
  memberships()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10);  // nothing left: no error
  commit();
  EXPECT_TRUE(memberships()->selectAllUserToRoomRelations().isEmpty());
}

TEST_F(RoomDaoImplTest, ABatchOfMembershipsIsWrittenSixteenRowsAStatementAsIfOneByOne) {
  populate(40, {{1, 10}, {2, 20}});
  QList<UserToRoomRelation> batch;
  // Runs of equal properties and changes between them inside one statement.
  const auto isModerator = [](qint64 userId) { return userId % 7 < 3; };
  // Users 40 down to 5 make 36 rows; the two appended below bring the batch to 38, which is 16 +
  // 16 + 6.
  for (qint64 userId = 40; userId >= 5; --userId)
    batch << makeMembership(userId, 30, isModerator(userId));
  batch << makeMembership(1, 10, true);   // replaces a stored row
  batch << makeMembership(7, 30, true);   // the later of two in the batch wins
  {
    // The block limits the counter's life to this one call, so the inserts made by populate() are
    // not counted.
    SqlStatementCounter inserts(database(), "INSERT");
    memberships()->insertOrReplaceUserToRoomRelations(batch);
    // 38 rows: two statements of sixteen and six of one.
    EXPECT_EQ(inserts.count(), 8);
  }
  commit();
  // Two rows come from populate() and 36 from room 30. The replaced pair 1/10 and the repeated
  // pair 7/30 add none.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM USER_TO_ROOM_RELATION"), 2 + 36);
  EXPECT_TRUE(memberships()->findUserToRoomRelationByUserIdAndRoomId(1, 10).properties().isModerator());
  EXPECT_TRUE(memberships()->findUserToRoomRelationByUserIdAndRoomId(7, 30).properties().isModerator());
  for (qint64 userId = 8; userId <= 40; ++userId) {
    EXPECT_EQ(memberships()->findUserToRoomRelationByUserIdAndRoomId(userId, 30).properties().isModerator(),
              isModerator(userId))
        << userId;
  }
  EXPECT_EQ(memberships()->selectUserToRoomRelationsByRoomId(30).size(), 36);

  SqlStatementCounter inserts(database(), "INSERT");
  // An empty batch must not produce a statement at all.
  memberships()->insertOrReplaceUserToRoomRelations({});
  EXPECT_EQ(inserts.count(), 0);
}

TEST_F(RoomDaoImplTest, ABatchOfDeletionsIsWrittenSixteenPairsAStatementAsIfOneByOne) {
  // 5/10 has to survive although 1/10 in the same room is deleted: a row goes when both halves of
  // its pair match.
  QList<QPair<qint64, qint64>> stored{{1, 10}, {5, 10}, {6, 20}};
  for (qint64 userId = 5; userId <= 40; ++userId)
    stored << QPair<qint64, qint64>(userId, 30);
  populate(40, stored);
  commit();
  QList<UserToRoomRelation> batch;
  // Users 40 down to 8 make 33 pairs, and the four below bring the batch to 37, which is 16 + 16 +
  // 5. Users 5 to 7 are left out and keep their place in room 30.
  for (qint64 userId = 40; userId >= 8; --userId)
    batch << makeMembership(userId, 30, true);  // properties play no part
  batch << makeMembership(1, 10);
  batch << makeMembership(9, 30);   // the batch's second of a pair
  batch << makeMembership(2, 30);   // never stored
  batch << makeMembership(99, 99);  // neither user nor room
  {
    SqlStatementCounter deletes(database(), "DELETE");
    memberships()->deleteUserToRoomRelations(batch);
    // 37 pairs: two statements of sixteen and five of one.
    EXPECT_EQ(deletes.count(), 7);
  }
  commit();
  EXPECT_EQ(pairsText(memberships()->selectAllUserToRoomRelations()), "5/10 5/30 6/20 6/30 7/30");

  SqlStatementCounter deletes(database(), "DELETE");
  memberships()->deleteUserToRoomRelations({});
  EXPECT_EQ(deletes.count(), 0);
}

TEST_F(RoomDaoImplTest, UsersOfMutualRoomsAlwaysIncludeTheUser) {
  // User 2 links rooms 10 and 30 and so meets both 1 and 4. Users 1 and 4 share no room, so user 1
  // gets "1,2" without 4: the relation is not followed through a third user.
  populate(6, {{1, 10}, {2, 10}, {3, 20}, {2, 30}, {4, 30}, {5, 40}});
  const struct {
    qint64 userId;
    const char* expected;
  } cases[] = {
      {1, "1,2"},    // shares room 10 with 2
      {2, "1,2,4"},  // rooms 10 and 30
      {3, "3"},      // alone in room 20
      {6, "6"},      // in no room
      {99, "99"},    // not even a user
  };
  for (const auto& c : cases)
    EXPECT_EQ(idsText(memberships()->userIdsByMutualRooms(c.userId).list()), c.expected) << c.userId;
}

TEST_F(RoomDaoImplTest, MembershipsNeedTheirUserAndRoomAndPinThem) {
  populate(1, {{1, 10}});
  commit();
  const struct {
    qint64 userId;
    qint64 roomId;
  } orphans[] = {{2, 10}, {1, 11}, {0, 0}};
  // In turn the user is missing, the room is missing, and both are missing.
  for (const auto& orphan : orphans) {
    EXPECT_THROW(memberships()->insertOrReplaceUserToRoomRelation(makeMembership(orphan.userId, orphan.roomId)),
                 DataLayerException);
  }
  // Caught by hand instead of with EXPECT_THROW because the exception's place and message are
  // checked too. FAIL() returns from the test, so it does not end up in the handler.
  try {
    rooms()->deleteRoomByRoomId(10);
    FAIL() << "no exception";
  } catch (const DataLayerException& exception) {
    EXPECT_TRUE(exception.place().startsWith("void SQLiteStatement::exec():"));
    EXPECT_EQ(exception.message(), "constraint failed");
  }
  // The refused statements leave the storage usable: this commit goes through, and the room and
  // its one membership are still there.
  commit();
  EXPECT_FALSE(rooms()->findRoomByRoomId(10).isNull());
  EXPECT_EQ(pairsText(memberships()->selectAllUserToRoomRelations()), "1/10");
}

TEST_F(RoomDaoImplTest, ReadingAllMembershipsLogsItsProgress) {
  {
    LogCapture log;
    EXPECT_TRUE(memberships()->selectAllUserToRoomRelations().isEmpty());
    // With no rows there is a start line and an end line but no progress line.
    EXPECT_EQ(log.messages(QtDebugMsg).size(), 2) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(log.contains(QtDebugMsg, "Reading 0 user-to-room relations..."));
    EXPECT_TRUE(log.contains(QtDebugMsg, "Done. Read 0 user-to-room relations in"));
  }
  // 1200 users in each of 100 rooms: 120000 memberships.
  database()->exec(
      "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1200) "
      "INSERT INTO USER SELECT I, 'u' || I, '', 0, 0, x'', 0, 0 FROM N;"
      "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100) "
      "INSERT INTO ROOM SELECT I, 1, 'r' || I, x'', 0, 0 FROM N;"
      "INSERT INTO USER_TO_ROOM_RELATION SELECT USER_ID, ROOM_ID, x'' FROM USER, ROOM");
  // Created after the bulk insert, so the lines counted below come from the one read.
  LogCapture log;
  const UserToRoomRelationSet all = memberships()->selectAllUserToRoomRelations();
  EXPECT_EQ(all.size(), 120000);
  EXPECT_EQ(all.at(0).userId(), 1);
  // Ordered by user and then room, the last entry is user 1200 in room 100.
  EXPECT_EQ(all.at(119999).roomId(), 100);
  const QStringList lines = log.messages(QtDebugMsg);
  // One start line, three progress lines and one end line. It is an ASSERT because the checks
  // below index into the list.
  ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
  EXPECT_EQ(lines.at(0), "Reading 120000 user-to-room relations...");
  // Progress is logged after each 50000 rows and once more at the end: 50000 / 120000 is 41.67%
  // and 100000 / 120000 is 83.33%.
  EXPECT_EQ(lines.at(1), "50000 - 41.67%");
  EXPECT_EQ(lines.at(2), "100000 - 83.33%");
  EXPECT_EQ(lines.at(3), "120000 - 100.00%");
  // The duration varies from run to run, so just the text around it is compared.
  EXPECT_TRUE(lines.at(4).startsWith("Done. Read 120000 user-to-room relations in "));
  EXPECT_TRUE(lines.at(4).endsWith(" millis."));
}

}  // namespace
