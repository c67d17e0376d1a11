#include "protocol/impl/NetworkMessageUtil.h"

#include "core/serialization/ArgList.h"
#include "model_types/AttachmentFileInfo.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPage.h"
#include "model_types/EntityPageList.h"
#include "model_types/PresenceStatus.h"
#include "model_types/RoomPermissions.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using protocol_impl::NetworkMessageUtil;

namespace {

UserToRoomRelation relation(long long userId, long long roomId, bool moderator) {
  return UserToRoomRelation(userId, roomId,
                            UserToRoomRelationProperties(moderator, true, false, moderator, RoomPermissions()));
}

QByteArray bytesOf(const ArgList& args) {
  return args.data();
}

}  // namespace

TEST(PresenceMapEncodingTest, NineByteRecordsAndLenientReader) {
  const QMap<long long, PresenceStatus> map{{1, PresenceStatus::Available}, {-5, PresenceStatus::BusyMeeting}};
  const QByteArray bytes = NetworkMessageUtil::toByteArray(map);
  EXPECT_EQ(bytes.toHex(), QByteArray("fbffffffffffffff07"
                                      "010000000000000002"));
  QMap<long long, PresenceStatus> read{{99, PresenceStatus::Away}};
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(bytes + 'x', &read));
  EXPECT_EQ(read, map);

  EXPECT_TRUE(NetworkMessageUtil::toByteArray(QMap<long long, PresenceStatus>()).isEmpty());
  for (const int size : {0, 8}) {
    EXPECT_TRUE(NetworkMessageUtil::fromByteArray(QByteArray(size, '\1'), &read));
    EXPECT_TRUE(read.isEmpty());
  }

  QByteArray noStatus = NetworkMessageUtil::toByteArray(QMap<long long, PresenceStatus>{{3, PresenceStatus::Away}});
  noStatus[8] = 4;
  LogCapture log;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(noStatus, &read));
  EXPECT_EQ(read.value(3, PresenceStatus::Away), PresenceStatus::Undefined);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 4"));
}

TEST(IdToInt64EncodingTest, SixteenByteRecords) {
  const QMap<long long, long long> map{{1, 10}, {2, 20}};
  const QByteArray bytes = NetworkMessageUtil::toByteArray(map);
  EXPECT_EQ(bytes.toHex(), QByteArray("0100000000000000"
                                      "0a00000000000000"
                                      "0200000000000000"
                                      "1400000000000000"));
  QMap<long long, long long> read;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(bytes, &read));
  EXPECT_EQ(read, map);

  const QMap<long long, long long> extremes{{LLONG_MIN, -1}, {0, LLONG_MAX}, {LLONG_MAX, LLONG_MIN}};
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(extremes), &read));
  EXPECT_EQ(read, extremes);

  // Of two records with the same id, the first one wins.
  const QByteArray twice = NetworkMessageUtil::toByteArray(QMap<long long, long long>{{5, 1}}) +
                           NetworkMessageUtil::toByteArray(QMap<long long, long long>{{5, 2}});
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(twice, &read));
  EXPECT_EQ(read, (QMap<long long, long long>{{5, 1}}));
  // Records out of order are still read into order.
  const QByteArray descending = NetworkMessageUtil::toByteArray(QMap<long long, long long>{{9, 1}}) + bytes;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(descending, &read));
  EXPECT_EQ(read, (QMap<long long, long long>{{1, 10}, {2, 20}, {9, 1}}));

  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(QByteArray(8, '\1'), &read));
  EXPECT_TRUE(read.isEmpty());

  read = map;
  LogCapture log;
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(QByteArray(12, '\0'), &read));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid byteArray.length(): 12"));
  EXPECT_EQ(read, map);
}

TEST(IdToBytesEncodingTest, PairsAndOddCounts) {
  const QMap<long long, QByteArray> map{{7, QByteArray("seven")}, {3, QByteArray()}};
  QMap<long long, QByteArray> read;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(map), &read));
  EXPECT_EQ(read, map);
  EXPECT_EQ(NetworkMessageUtil::toArgs(map).size(), 4);

  ArgList odd;
  odd.appendInt64(1);
  odd.appendByteArray("a");
  odd.appendInt64(2);
  read = map;
  LogCapture log;
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(odd.data(), &read));
  EXPECT_FALSE(NetworkMessageUtil::fromArgs(odd, &read));
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(QByteArray("\xff\xff"), &read));
  EXPECT_EQ(read, map);
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Wrong args:").size(), 2);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create args"));
}

TEST(IdToStringListsEncodingTest, WritesPairsInIdOrder) {
  const QByteArray bytes =
      NetworkMessageUtil::toByteArray(QMap<long long, QList<QString>>{{2, {"b"}}, {1, {"a", "c"}}});
  ArgList args;
  ASSERT_TRUE(ArgList::fromByteArray(bytes, &args));
  ASSERT_EQ(args.size(), 4);
  long long firstId = 0;
  QList<QString> firstList;
  EXPECT_TRUE(args.getInt64(0, &firstId) && firstId == 1);
  EXPECT_TRUE(args.getStringList(1, &firstList) && firstList == (QList<QString>{"a", "c"}));
}

TEST(RelationEncodingTest, RelationsAndLists) {
  const UserToRoomRelation single = relation(4, 9, true);
  UserToRoomRelation readSingle;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(single), &readSingle));
  EXPECT_EQ(readSingle, single);

  ArgList emptyProperties;
  emptyProperties.appendInt64(4);
  emptyProperties.appendInt64(9);
  emptyProperties.appendByteArray(QByteArray());
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(emptyProperties.data(), &readSingle));
  EXPECT_FALSE(readSingle.isNull());
  EXPECT_EQ(readSingle.properties(), UserToRoomRelationProperties());

  // List order is kept as sent: no sorting here.
  const QList<UserToRoomRelation> list{relation(5, 1, false), relation(2, 8, true), relation(5, 1, false)};
  QList<UserToRoomRelation> read;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(list), &read));
  EXPECT_EQ(read, list);
  EXPECT_TRUE(NetworkMessageUtil::toByteArray(QList<UserToRoomRelation>()).isEmpty());

  ArgList secondIsNumber;
  secondIsNumber.appendByteArray(NetworkMessageUtil::toByteArray(single));
  secondIsNumber.appendInt32(3);
  ArgList innerBroken;
  innerBroken.appendByteArray(QByteArray("\x07"));
  for (const QByteArray& bytes : {bytesOf(secondIsNumber), bytesOf(innerBroken)}) {
    read = list;
    LogCapture log;
    EXPECT_FALSE(NetworkMessageUtil::fromByteArray(bytes, &read));
    EXPECT_EQ(read, list);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
  }
}

TEST(PageEncodingTest, PagesAndLists) {
  const EntityPageList pages(QList<EntityPage>{EntityPage(1, 100, QByteArray(20, 'a')), EntityPage(101, 150, "short")});
  EntityPageList read;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(pages), &read));
  EXPECT_EQ(read, pages);

  ArgList wrongMax;
  wrongMax.appendInt64(1);
  wrongMax.appendInt32(2);
  wrongMax.appendByteArray(QByteArray());
  EntityPage page(5, 6, "x");
  LogCapture log;
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(wrongMax.data(), &page));
  EXPECT_EQ(page, EntityPage(5, 6, "x"));
  ArgList listWithBadPage;
  listWithBadPage.appendByteArray(wrongMax.data());
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(listWithBadPage.data(), &read));
  EXPECT_EQ(read, pages);
}

TEST(ChartEncodingTest, RoundTripSortsRelationsAndRefusesBrokenBlobs) {
  const UsersToRoomsChart chart(42, EntityIdToLastModifiedMap{{1, 1000}, {42, 2000}},
                                EntityIdToLastModifiedMap{{7, 3000}},
                                UserToRoomRelationSet(QList<UserToRoomRelation>{relation(42, 7, true), relation(1, 7, false)}));
  UsersToRoomsChart read;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(chart), &read));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read, chart);

  // The same membership twice on the wire is kept once.
  ArgList duplicated;
  duplicated.appendInt64(42);
  duplicated.appendByteArray(QByteArray());
  duplicated.appendByteArray(QByteArray());
  duplicated.appendByteArray(NetworkMessageUtil::toByteArray(QList<UserToRoomRelation>{relation(1, 7, false), relation(1, 7, false)}));
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(duplicated.data(), &read));
  EXPECT_EQ(read.userToRoomRelations().size(), 1);

  ArgList badRooms;
  badRooms.appendInt64(42);
  badRooms.appendByteArray(QByteArray());
  badRooms.appendByteArray(QByteArray(12, '\0'));
  badRooms.appendByteArray(QByteArray());
  read = chart;
  LogCapture log;
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(badRooms.data(), &read));
  EXPECT_EQ(read, chart);
  const QStringList lines = log.messages(QtCriticalMsg);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("Invalid byteArray.length(): 12"));
  EXPECT_TRUE(lines[1].startsWith("Wrong args:"));
}

TEST(AttachmentFileInfoEncodingTest, FourElements) {
  const AttachmentFileInfo info(12, true, 4096, QByteArray::fromHex("0102"));
  AttachmentFileInfo read;
  EXPECT_TRUE(NetworkMessageUtil::fromByteArray(NetworkMessageUtil::toByteArray(info), &read));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read, info);

  ArgList threeElements;
  threeElements.appendInt64(12);
  threeElements.appendBool(true);
  threeElements.appendInt64(4096);
  LogCapture log;
  EXPECT_FALSE(NetworkMessageUtil::fromByteArray(threeElements.data(), &read));
  EXPECT_EQ(read, info);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}
