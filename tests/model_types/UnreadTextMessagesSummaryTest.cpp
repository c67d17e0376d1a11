#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

using RoomMap = QMap<qint64, FlatSet<qint64>>;

TEST(UnreadTextMessagesSummaryTest, CountsAndIds) {
  const UnreadTextMessagesSummary summary(4, RoomMap{{1, {10, 11}}, {2, {11}}, {3, {}}});
  EXPECT_EQ(summary.unreadTextMessagesTotalCount(), 3);  // 11 counts once per room
  EXPECT_EQ(summary.unreadTextMessageIdsInAllRooms(), FlatSet<qint64>({10, 11}));
  EXPECT_EQ(summary.unreadTextMessagesByRoomCount(1), 2);
  EXPECT_EQ(summary.unreadTextMessagesByRoomCount(3), 0);
  EXPECT_EQ(summary.unreadTextMessagesByRoomCount(9), 0);
  EXPECT_EQ(summary.unreadTextMessageIdsByRoomId(2), FlatSet<qint64>({11}));
  EXPECT_TRUE(summary.unreadTextMessageIdsByRoomId(9).isEmpty());
  EXPECT_EQ(summary.roomIdToUnreadTextMessageIdsMap().size(), 3);  // look-ups insert nothing
  EXPECT_EQ(UnreadTextMessagesSummary().unreadTextMessagesTotalCount(), 0);
}

TEST(UnreadTextMessagesSummaryTest, Equality) {
  const UnreadTextMessagesSummary summary(4, RoomMap{{1, {10, 11}}});
  EXPECT_EQ(summary, UnreadTextMessagesSummary(4, RoomMap{{1, {11, 10}}}));
  EXPECT_NE(summary, UnreadTextMessagesSummary(4, RoomMap{{1, {10}}}));
  EXPECT_NE(summary, UnreadTextMessagesSummary(5, RoomMap{{1, {10, 11}}}));
  EXPECT_NE(summary, UnreadTextMessagesSummary(4, RoomMap{{1, {10, 11}}, {2, {}}}));
  EXPECT_NE(UnreadTextMessagesSummary(), UnreadTextMessagesSummary(0, {}));
  EXPECT_EQ(UnreadTextMessagesSummary(), UnreadTextMessagesSummary());
}

TEST(UnreadTextMessagesSummaryTest, BinaryFormByteForByte) {
  LogCapture log;
  const UnreadTextMessagesSummary noRooms(4, {});
  EXPECT_EQ(noRooms.toByteArray().toHex(), QByteArray("080400000000000000"));
  EXPECT_EQ(UnreadTextMessagesSummary::fromByteArray(noRooms.toByteArray()), noRooms);
  EXPECT_FALSE(UnreadTextMessagesSummary::fromByteArray(noRooms.toByteArray()).isNull());

  const UnreadTextMessagesSummary summary(4, RoomMap{{2, {}}, {1, {11, 10}}});
  EXPECT_EQ(summary.toByteArray().toHex(),
            QByteArray("080400000000000000"
                       "080100000000000000" "1202000000" "0a00000000000000" "0b00000000000000"
                       "080200000000000000" "1200000000"));
  EXPECT_EQ(UnreadTextMessagesSummary::fromByteArray(summary.toByteArray()), summary);

  EXPECT_TRUE(UnreadTextMessagesSummary().toByteArray().isEmpty());
  EXPECT_TRUE(UnreadTextMessagesSummary::fromByteArray(QByteArray()).isNull());
  EXPECT_EQ(log.count(), 0);
}

TEST(UnreadTextMessagesSummaryTest, ReadingSortsIdsAndKeepsTheLaterDuplicateRoom) {
  ArgList args;
  args.appendInt64(4);
  args.appendInt64(1);
  args.appendInt64List(QList<long long>{7});
  args.appendInt64(1);
  args.appendInt64List(QList<long long>{12, 10, 12});
  EXPECT_EQ(UnreadTextMessagesSummary::fromByteArray(args.data()), UnreadTextMessagesSummary(4, RoomMap{{1, {10, 12}}}));
}

TEST(UnreadTextMessagesSummaryTest, MalformedBytesGiveTheNullSummaryAndTheReaderError) {
  const QByteArray summary = UnreadTextMessagesSummary(4, RoomMap{{1, {10}}}).toByteArray();
  struct Case {
    const char* what;
    QByteArray bytes;
    QString log;
  };
  const QList<Case> cases = {
      {"no argument list", summary.left(5), "Cannot create ArgList from QByteArray"},
      {"a room without its ids", summary.left(18), "Cannot read QList<qint64> by index 2"},
      {"a user id of another type", QByteArray::fromHex("1200000000"), "Cannot read qint64 by index 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_EQ(UnreadTextMessagesSummary::fromByteArray(c.bytes), UnreadTextMessagesSummary());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({c.log}));
  }
}

TEST(UnreadTextMessagesSummaryTest, DebugText) {
  EXPECT_EQ(UnreadTextMessagesSummary().toString(), "UnreadTextMessagesSummary[Null]");
  EXPECT_EQ(UnreadTextMessagesSummary(4, {}).toString(), "UnreadTextMessagesSummary[m_userId=4]");
  EXPECT_EQ(UnreadTextMessagesSummary(4, RoomMap{{2, {11}}, {1, {10, 11}}}).toString(),
            "UnreadTextMessagesSummary[m_userId=4, {roomId=1, textMessageIds=[10,11]}, "
            "{roomId=2, textMessageIds=[11]}]");
}

}  // namespace
