/*
 * Checks the rooms-by-ids and users-to-rooms-chart messages, from their element lists to their
 * printed text and the chart's checksum. Builders at the top supply fixed memberships and a chart.
 * The tests then either pass a message through toArgs and fromArgs, or lay out an ArgList by hand
 * to control exactly what the reader gets. A refusal shows in two places, a null message and a
 * critical log line, so the log capture has to exist before the read.
 */
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"
#include "protocol/UsersToRoomsChartRequest.h"
#include "protocol/UsersToRoomsChartResponse.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ByteArrayWriter.h"

#include "MessageTableChecks.h"
#include "RecordSamples.h"
#include "support/LogCapture.h"

#include <QCryptographicHash>
#include <QSharedPointer>

#include <gtest/gtest.h>

using namespace protocol_test;

namespace {

// Arguments are user id, then room id. Room 2 has users 3 and 1 and room 4 has user 1, given out
// of order; the response test counts on two members in room 2.
UserToRoomRelationSet sampleRelations() {
  return UserToRoomRelationSet({sampleRelation(3, 2), sampleRelation(1, 4), sampleRelation(1, 2)});
}

// Target user 5, users 5 and 9, and room 7 with both of them as members, so each membership refers
// to ids present in the two maps.
UsersToRoomsChart sampleChart() {
  return UsersToRoomsChart(5, EntityIdToLastModifiedMap{{5, 1000}, {9, 1500}}, EntityIdToLastModifiedMap{{7, 2000}},
                           UserToRoomRelationSet({sampleRelation(5, 7), sampleRelation(9, 7)}));
}

// The number beside each message matches its element count: a rooms response has 3, the request
// id, the rooms and the relations. The chart response appears twice because a null chart is
// written as an empty byte array, a separate path from a filled one.
std::vector<MessageSample> roomQuerySamples() {
  return {
      {std::make_shared<RoomsByRoomIdsRequest>(41, FlatSet<long long>{3, 5}), 2},
      {std::make_shared<RoomsByRoomIdsResponse>(42, RoomSet({sampleRoom(4), sampleRoom(2)}), sampleRelations()), 3},
      {std::make_shared<UsersToRoomsChartRequest>(43, QByteArray(20, '\x7f')), 2},
      {std::make_shared<UsersToRoomsChartResponse>(44, sampleChart()), 2},
      {std::make_shared<UsersToRoomsChartResponse>(45, UsersToRoomsChart()), 2},
  };
}

}  // namespace

TEST(RoomQueryMessagesTest, EveryMessageRoundTripsAndRefusesDamagedLists) { checkFamily(roomQuerySamples()); }

TEST(RoomQueryMessagesTest, RoomIdsAreSortedAndDeduplicated) {
  ArgList args;
  args.appendInt32(3);
  // Laid out by hand because the request's constructor takes a FlatSet, which could not carry the
  // repeated 5. The reader has to turn 5, 3, 5 into {3,5}.
  args.appendInt64List(QList<long long>{5, 3, 5});
  const RoomsByRoomIdsRequest read = RoomsByRoomIdsRequest::fromArgs(args);
  EXPECT_EQ(read.requestId(), 3);
  EXPECT_EQ(read.roomIds(), (FlatSet<long long>{3, 5}));
  EXPECT_EQ(read.toString(), QStringLiteral("RoomsByRoomIdsRequest[requestId()=3, m_roomIds={3,5}]"));
}

TEST(RoomQueryMessagesTest, RoomsResponseHasNoErrorElement) {
  const RoomsByRoomIdsResponse response(42, RoomSet({sampleRoom(4), sampleRoom(2)}), sampleRelations());
  // Element 0 is the request id and the other two are nested lists packed as byte arrays, which
  // leaves no place for an error.
  const ArgList args = response.toArgs();
  ASSERT_EQ(args.size(), 3);
  EXPECT_EQ(args.argTypeAt(1), ArgType::ByteArray);
  EXPECT_EQ(args.argTypeAt(2), ArgType::ByteArray);
  const RoomsByRoomIdsResponse read = RoomsByRoomIdsResponse::fromArgs(args);
  EXPECT_FALSE(read.error().hasError());
  // The rooms went in as 4, 2 and are compared with 2, 4, so equality must not depend on the order
  // given.
  EXPECT_EQ(read.rooms(), RoomSet({sampleRoom(2), sampleRoom(4)}));
  EXPECT_EQ(read.userToRoomRelations().selectByRoomId(2).size(), 2);
  // With no element to hold an error, neither request type can be answered by an error response,
  // and the factory returns null.
  EXPECT_TRUE(
      NetworkMessage::createErrorResponse(RoomsByRoomIdsRequest(1, {}), ResponseError(QStringLiteral("x"))).isNull());
  EXPECT_TRUE(
      NetworkMessage::createErrorResponse(UsersToRoomsChartRequest(1, QByteArray()), ResponseError(QStringLiteral("x")))
          .isNull());

  // Nested forms that cannot be read refuse the whole response.
  for (const int brokenIndex : {1, 2}) {
    // Each pass damages one position and leaves the other an empty byte array, so both nested
    // reads are tested separately.
    ArgList broken;
    broken.appendInt32(42);
    const QByteArray noList("\x08\x01", 2);  // an Int64 cut after its first byte
    broken.appendByteArray(brokenIndex == 1 ? noList : QByteArray());
    broken.appendByteArray(brokenIndex == 2 ? noList : QByteArray());
    // A new capture for each pass keeps the line logged for index 1 from satisfying the check for
    // index 2.
    LogCapture log;
    EXPECT_TRUE(RoomsByRoomIdsResponse::fromArgs(broken).isNull()) << brokenIndex;
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
  }
}

TEST(RoomQueryMessagesTest, ChartResponseTakesAnEmptyChartAsTheNullChart) {
  ArgList empty;
  empty.appendInt32(7);
  empty.appendByteArray(QByteArray());
  const UsersToRoomsChartResponse read = UsersToRoomsChartResponse::fromArgs(empty);
  // The message itself is valid although the chart inside it is null; callers have to test the two
  // separately.
  EXPECT_FALSE(read.isNull());
  EXPECT_TRUE(read.chart().isNull());
  // Writing mirrors reading: a null chart goes out as the same bytes as the hand-made list.
  EXPECT_EQ(UsersToRoomsChartResponse(7, UsersToRoomsChart()).toArgs().data(), empty.data());

  // Bytes that are present but unreadable must refuse the message, not fall back to the null
  // chart.
  ArgList garbage;
  garbage.appendInt32(7);
  garbage.appendByteArray(QByteArray("no chart"));
  LogCapture log;
  EXPECT_TRUE(UsersToRoomsChartResponse::fromArgs(garbage).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));

  const UsersToRoomsChartResponse full =
      UsersToRoomsChartResponse::fromArgs(UsersToRoomsChartResponse(8, sampleChart()).toArgs());
  EXPECT_EQ(full.chart(), sampleChart());
  EXPECT_TRUE(full.toString().endsWith(QStringLiteral("m_chart=") + sampleChart().toString() + "]"));
}

TEST(RoomQueryMessagesTest, ChartRequestPrintsItsChecksumInHex) {
  EXPECT_EQ(UsersToRoomsChartRequest(4, QByteArray()).toString(),
            QStringLiteral("UsersToRoomsChartRequest[requestId()=4, m_slaveChartChecksum=]"));
  // QByteArray equality treats null and empty as equal, so this proves that the checksum comes
  // back empty, not which of the two it is.
  EXPECT_EQ(UsersToRoomsChartRequest::fromArgs(UsersToRoomsChartRequest(4, QByteArray()).toArgs()).slaveChartChecksum(),
            QByteArray());
  // The leading zero byte must show as 00 and must not end the text early.
  EXPECT_EQ(UsersToRoomsChartRequest(4, QByteArray::fromHex("00ff10")).toString(),
            QStringLiteral("UsersToRoomsChartRequest[requestId()=4, m_slaveChartChecksum=00ff10]"));
}

// The chart checksum is what the client sends and the server recomputes; worked out by hand from
// its byte layout: null flag, target user, user pairs, room pairs, then each membership.
TEST(RoomQueryMessagesTest, ChartChecksumMatchesTheHandLaidBytes) {
  // User 9 is given before user 5, yet the bytes below have 5 first: the checksum follows id
  // order, not insertion order.
  const UsersToRoomsChart chart(5, EntityIdToLastModifiedMap{{9, 1500}, {5, 1000}},
                                EntityIdToLastModifiedMap{{7, 2000}}, UserToRoomRelationSet());
  // One flag byte, then 8-byte little-endian numbers with no counts between the groups. For
  // example 1000 is 0x3e8, written e803 and six zero bytes. The first 05 is the target user, the
  // second the first user's id.
  const QByteArray bytes = QByteArray::fromHex(
      "00"
      "0500000000000000"
      "0500000000000000"
      "e803000000000000"
      "0900000000000000"
      "dc05000000000000"
      "0700000000000000"
      "d007000000000000");
  // Hashing the hand-laid bytes first separates a mistake in this table from a change in
  // checksum().
  EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(),
            QByteArray("4e7d261f3a1ee31d91f0d82b2af4be19a5d3b68e"));
  EXPECT_EQ(chart.checksum().toHex(), QByteArray("4e7d261f3a1ee31d91f0d82b2af4be19a5d3b68e"));
  // The null chart hashes its flag 1 and target 0.
  EXPECT_EQ(UsersToRoomsChart().checksum().toHex(), QByteArray("80e331473af6cb0cd7ae6f75793070cfbc4d642b"));

  // Memberships follow as user id, room id and the properties blob, ordered by user then room.
  const UserToRoomRelationSet relations({sampleRelation(9, 7), sampleRelation(5, 7)});
  // Same target, users and room as above, so the earlier bytes serve unchanged as the prefix.
  const UsersToRoomsChart withRelations(5, EntityIdToLastModifiedMap{{5, 1000}, {9, 1500}},
                                        EntityIdToLastModifiedMap{{7, 2000}}, relations);
  // One blob stands for both members, which holds as long as sampleRelation gives users 5 and 9
  // the same properties.
  const QByteArray blob = sampleRelation(5, 7).properties().toByteArray();
  const QByteArray relationBytes = QByteArray::fromHex(
                                       "0500000000000000"
                                       "0700000000000000") +
                                   blob +
                                   QByteArray::fromHex(
                                       "0900000000000000"
                                       "0700000000000000") +
                                   blob;
  EXPECT_EQ(withRelations.checksum(), QCryptographicHash::hash(bytes + relationBytes, QCryptographicHash::Sha1));
  // The chart survives the wire with the same checksum, so both ends agree.
  const UsersToRoomsChartResponse read =
      UsersToRoomsChartResponse::fromArgs(UsersToRoomsChartResponse(1, withRelations).toArgs());
  EXPECT_EQ(read.chart().checksum(), withRelations.checksum());
}
