#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "core/misc/CryptUtil.h"
#include "core/serialization/ByteArrayWriter.h"
#include "model_types/UsersToRoomsChart.h"
#include "support/HexBytes.h"

// The expected digests were computed apart from this code, over the bytes laid out by hand: the
// null flag byte, the target user id, each user's and each room's id and time, then each
// membership's ids and its 293-byte properties blob; numbers signed 64-bit little-endian.

namespace {

UserToRoomRelationProperties muted() {
  return UserToRoomRelationProperties(false, false, false, true, RoomPermissions());
}

UsersToRoomsChart chart(const UserToRoomRelationProperties& ownMembership) {
  return UsersToRoomsChart(42, EntityIdToLastModifiedMap({{42, 1000}, {7, 2000}}),
                           EntityIdToLastModifiedMap({{100, 3000}}),
                           UserToRoomRelationSet({UserToRoomRelation(42, 100, ownMembership),
                                                  UserToRoomRelation(7, 100, UserToRoomRelationProperties())}));
}

}  // namespace

TEST(UsersToRoomsChartTest, NullChart) {
  const UsersToRoomsChart null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.targetUserId(), 0);
  // 01 00 00 00 00 00 00 00 00
  EXPECT_EQ(null.checksum(), hex("80e331473af6cb0cd7ae6f75793070cfbc4d642b"));
  EXPECT_EQ(null.toString(), "QString UsersToRoomsChart[Null]");
  EXPECT_EQ(null.toDetailedString(), "QString UsersToRoomsChart[Null]");
  EXPECT_NE(null, UsersToRoomsChart(0, {}, {}, {}));
}

TEST(UsersToRoomsChartTest, ChecksumIsByteExact) {
  const UsersToRoomsChart unmuted = chart(UserToRoomRelationProperties());
  EXPECT_EQ(unmuted.checksum().size(), 20);
  EXPECT_EQ(unmuted.checksum(), hex("87edd6265d96388c2fce0e5946bb564628845733"));
  // Only a membership's properties differ: the digest still changes.
  EXPECT_EQ(chart(muted()).checksum(), hex("62f68732806f7a5831637d6b6f3739f58f9f8dec"));
}

// A company's chart is hashed a share at a time: the digest is still that of all its bytes laid out
// in one piece.
TEST(UsersToRoomsChartTest, ChecksumOfALargeChartIsThatOfAllItsBytes) {
  QList<UserToRoomRelation> memberships;
  for (int i = 0; i < 3'000; ++i)
    memberships.append(UserToRoomRelation(1000 + i, 100 + i % 7, i % 5 == 0 ? muted() : UserToRoomRelationProperties()));
  const UsersToRoomsChart large(42, EntityIdToLastModifiedMap({{42, 1000}}), EntityIdToLastModifiedMap({{100, 3000}}),
                                UserToRoomRelationSet(memberships));
  ByteArrayWriter bytes;
  bytes.writeInt8(0);
  bytes.writeInt64(42);
  bytes.writeInt64(42);
  bytes.writeInt64(1000);
  bytes.writeInt64(100);
  bytes.writeInt64(3000);
  for (const UserToRoomRelation& membership : large.userToRoomRelations()) {
    bytes.writeInt64(membership.userId());
    bytes.writeInt64(membership.roomId());
    bytes.writeByteArray(membership.properties().toByteArray());
  }
  ASSERT_GT(bytes.size(), 512 * 1024) << "more than one share";
  EXPECT_EQ(large.checksum(), CryptUtil::sha1Hash(bytes));
}

TEST(UsersToRoomsChartTest, ChecksumIgnoresTheMembershipNullFlag) {
  const UsersToRoomsChart withNull(1, {}, {}, UserToRoomRelationSet({UserToRoomRelation()}));
  const UsersToRoomsChart withZero(1, {}, {},
                                   UserToRoomRelationSet({UserToRoomRelation(0, 0, UserToRoomRelationProperties())}));
  EXPECT_NE(withNull, withZero);
  EXPECT_EQ(withNull.checksum(), withZero.checksum());
}

TEST(UsersToRoomsChartTest, EveryPartChangesTheChecksum) {
  const QByteArray base = chart(muted()).checksum();
  const QList<UsersToRoomsChart> variants = {
      UsersToRoomsChart(43, chart(muted()).userIdToLastModifiedPairs(),
                        chart(muted()).roomIdToLastModifiedPairs(), chart(muted()).userToRoomRelations()),
      UsersToRoomsChart(42, EntityIdToLastModifiedMap({{42, 1000}, {7, 2001}}),
                        chart(muted()).roomIdToLastModifiedPairs(), chart(muted()).userToRoomRelations()),
      UsersToRoomsChart(42, chart(muted()).userIdToLastModifiedPairs(), EntityIdToLastModifiedMap(),
                        chart(muted()).userToRoomRelations()),
      UsersToRoomsChart(42, chart(muted()).userIdToLastModifiedPairs(),
                        chart(muted()).roomIdToLastModifiedPairs(), UserToRoomRelationSet()),
      // Users and rooms swapped: no separators, but the order of the parts still counts.
      UsersToRoomsChart(42, chart(muted()).roomIdToLastModifiedPairs(),
                        chart(muted()).userIdToLastModifiedPairs(), chart(muted()).userToRoomRelations()),
  };
  for (const UsersToRoomsChart& variant : variants)
    EXPECT_NE(variant.checksum(), base) << variant.toDetailedString().toStdString();
}

TEST(UsersToRoomsChartTest, DebugTexts) {
  const UsersToRoomsChart c = chart(muted());
  EXPECT_EQ(c.toString(),
            "QString UsersToRoomsChart[m_targetUserId=42, m_userIdToLastModifiedPairs.size()=2, "
            "m_roomIdToLastModifiedPairs.size()=1, m_userToRoomRelations.size()=2]");
  EXPECT_EQ(c.toDetailedString(),
            "QString UsersToRoomsChart[m_targetUserId=42, "
            "m_userIdToLastModifiedPairs=EntityIdToLastModifiedMap[7:2000, 42:1000], "
            "m_roomIdToLastModifiedPairs=EntityIdToLastModifiedMap[100:3000], "
            "m_userToRoomRelations=" + c.userToRoomRelations().toString() + "]");
}

// A company's memberships mostly share their settings, and the settings' bytes are reused for
// equal ones: memberships of more distinct settings than are kept at once still hash as laid out.
TEST(UsersToRoomsChartTest, ManyMembershipsOfManyDistinctSettingsHashAsLaidOut) {
  QList<UserToRoomRelation> relations;
  for (int i = 0; i < 200; ++i) {
    const int flags = (i * 7) % 16;
    relations.append(UserToRoomRelation(
        1000 + i, 100 + i % 3,
        UserToRoomRelationProperties(flags & 1, flags & 2, flags & 4, flags & 8, RoomPermissions())));
  }
  const UserToRoomRelationSet memberships(relations);
  const UsersToRoomsChart chart(42, EntityIdToLastModifiedMap({{42, 1000}}), EntityIdToLastModifiedMap({{100, 3000}}),
                                memberships);
  ByteArrayWriter bytes;
  bytes.writeInt8(0);
  bytes.writeInt64(42);
  for (const qint64 value : {42, 1000, 100, 3000}) bytes.writeInt64(value);
  for (const UserToRoomRelation& relation : memberships) {
    bytes.writeInt64(relation.userId());
    bytes.writeInt64(relation.roomId());
    bytes.writeByteArray(relation.properties().toByteArray());
  }
  EXPECT_EQ(chart.checksum(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
}
