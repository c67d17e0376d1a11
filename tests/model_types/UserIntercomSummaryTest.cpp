#include <gtest/gtest.h>

#include "model_types/UserIntercomSummary.h"

namespace {

using Ids = FlatSet<qint64>;

UserIntercomSummary summary(qint64 userId, const Ids& receiveAudio, const Ids& streamAudio = {},
                            const Ids& receiveCamera = {}, const Ids& streamCamera = {}) {
  return UserIntercomSummary(userId, receiveAudio, streamAudio, receiveCamera, streamCamera);
}

TEST(UserIntercomSummaryTest, AffectedRoomIds) {
  const UserIntercomSummary empty = summary(1, {});
  struct Case {
    const char* what;
    UserIntercomSummary a;
    UserIntercomSummary b;
    Ids affected;
  };
  const Case cases[] = {
      {"equal sets", summary(1, {1, 2}, {3}, {4}, {5}), summary(1, {1, 2}, {3}, {4}, {5}), {}},
      {"other users, equal sets", summary(1, {1, 2}, {3}), summary(2, {1, 2}, {3}), {}},
      {"null and four empty sets", UserIntercomSummary(), empty, {}},
      {"room moves from receive audio to receive camera", summary(1, {7, 9}, {}, {}),
       summary(1, {9}, {}, {7}), {7}},
      {"null against two kinds", UserIntercomSummary(), summary(4, {5}, {}, {2, 5}), {2, 5}},
      {"each kind adds its own",
       summary(1, {1, 2, 3}, {10}, {20, 21}, {-5}),
       summary(1, {2, 3, 4}, {10, 11}, {21}, {}),
       {-5, 1, 4, 11, 20}},
      {"same room differs in several kinds", summary(1, {6}, {6}, {6}, {6}), empty, {6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserIntercomSummary::affectedRoomIds(c.a, c.b), c.affected) << c.what;
    EXPECT_EQ(UserIntercomSummary::affectedRoomIds(c.b, c.a), c.affected) << c.what << " (swapped)";
  }
}

TEST(UserIntercomSummaryTest, IsAnyIntercomOnInRoom) {
  const UserIntercomSummary s = summary(1, {1}, {2}, {3}, {4, 1});
  for (qint64 room : {1, 2, 3, 4})
    EXPECT_TRUE(s.isAnyIntercomOnInRoom(room)) << room;
  for (qint64 room : {0, 5, -1})
    EXPECT_FALSE(s.isAnyIntercomOnInRoom(room)) << room;
  for (qint64 room : {0, 1, 100}) {
    EXPECT_FALSE(UserIntercomSummary().isAnyIntercomOnInRoom(room));
    EXPECT_FALSE(summary(1, {}).isAnyIntercomOnInRoom(room));
  }
}

TEST(UserIntercomSummaryTest, FieldsEqualityAndText) {
  const UserIntercomSummary s = summary(8, {3, 1}, {2}, {}, {9});
  EXPECT_FALSE(s.isNull());
  EXPECT_EQ(s.userId(), 8);
  EXPECT_EQ(s.roomIdsToReceiveAudioFrom(), (Ids{1, 3}));
  EXPECT_EQ(s.roomIdsToStreamAudioTo(), (Ids{2}));
  EXPECT_TRUE(s.roomIdsToReceiveCameraFrom().isEmpty());
  EXPECT_EQ(s.roomIdsToStreamCameraTo(), (Ids{9}));
  EXPECT_EQ(s.toString(),
            "QString UserIntercomSummary[m_userId=8, m_roomIdsToReceiveAudioFrom.list()={1,3}, "
            "m_roomIdsToStreamAudioTo.list()={2}, m_roomIdsToReceiveCameraFrom.list()={}, "
            "m_roomIdsToStreamCameraTo.list()={9}]");
  EXPECT_EQ(UserIntercomSummary().toString(), "QString UserIntercomSummary[Null]");

  EXPECT_EQ(s, summary(8, {1, 3}, {2}, {}, {9}));
  EXPECT_NE(s, summary(7, {1, 3}, {2}, {}, {9}));
  EXPECT_NE(s, summary(8, {1}, {2}, {}, {9}));
  EXPECT_NE(s, summary(8, {1, 3}, {}, {}, {9}));
  EXPECT_NE(s, summary(8, {1, 3}, {2}, {2}, {9}));
  EXPECT_NE(s, summary(8, {1, 3}, {2}, {}, {}));
  EXPECT_NE(UserIntercomSummary(), summary(0, {}));  // the null flags differ
}

}  // namespace
