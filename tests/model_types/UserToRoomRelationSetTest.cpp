#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "model_types/UserToRoomRelationSet.h"
#include "support/LogCapture.h"

namespace user_to_room_relation_set_test {

using Pair = std::pair<qint64, qint64>;

UserToRoomRelation relation(qint64 userId, qint64 roomId, bool pinned = false) {
  return UserToRoomRelation(userId, roomId,
                            UserToRoomRelationProperties(false, false, pinned, false, RoomPermissions()));
}

UserToRoomRelationSet setOf(const QList<Pair>& pairs) {
  QList<UserToRoomRelation> relations;
  for (const Pair& p : pairs)
    relations.append(relation(p.first, p.second));
  return UserToRoomRelationSet(relations);
}

QList<Pair> pairsOf(const UserToRoomRelationSet& set) {
  QList<Pair> pairs;
  for (const UserToRoomRelation& r : set)
    pairs.append({r.userId(), r.roomId()});
  return pairs;
}

TEST(UserToRoomRelationSetTest, ConstructionOrdersByUserThenRoom) {
  struct Case {
    QList<Pair> input;
    QList<Pair> expected;
  };
  const QList<Case> cases = {
      {{}, {}},
      {{{2, 1}, {1, 5}, {1, 3}}, {{1, 3}, {1, 5}, {2, 1}}},
      {{{1, 5}, {1, 5}, {-1, 9}, {1, -5}}, {{-1, 9}, {1, -5}, {1, 5}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pairsOf(setOf(c.input)), c.expected);
}

// Each operation is also applied to a plain ordered map; the set must list the same memberships.
TEST(UserToRoomRelationSetTest, InsertAndRemoveMatchAnOrderedMap) {
  struct Op {
    enum Kind { Insert, Remove, RemoveUser, RemoveRoom } kind;
    qint64 userId;
    qint64 roomId;
    bool pinned;
  };
  const QList<Op> ops = {
      {Op::Insert, 1, 10, false}, {Op::Insert, 1, 20, false}, {Op::Insert, 2, 10, false},
      {Op::Insert, 2, 10, true},                                 // replace the last
      {Op::Insert, 1, 20, true},                                 // replace in the middle
      {Op::Insert, 1, 15, false}, {Op::Insert, 0, 99, false},    // insert before
      {Op::Insert, 3, 10, false}, {Op::Insert, 3, 30, false},
      {Op::Remove, 1, 99, false}, {Op::Remove, 7, 10, false},    // absent
      {Op::Remove, 1, 15, false},
      {Op::RemoveRoom, 0, 10, false},                            // three members
      {Op::RemoveRoom, 0, 555, false},                           // absent room
      {Op::Insert, 2, 40, false}, {Op::Insert, 2, 41, false},
      {Op::RemoveUser, 2, 0, false}, {Op::RemoveUser, 8, 0, false},
  };
  UserToRoomRelationSet set;
  std::map<Pair, UserToRoomRelation> reference;
  for (const Op& op : ops) {
    switch (op.kind) {
      case Op::Insert:
        set.insert(relation(op.userId, op.roomId, op.pinned));
        reference[{op.userId, op.roomId}] = relation(op.userId, op.roomId, op.pinned);
        break;
      case Op::Remove:
        set.removeByUserIdAndRoomId(op.userId, op.roomId);
        reference.erase({op.userId, op.roomId});
        break;
      case Op::RemoveUser:
        set.removeAllByUserId(op.userId);
        std::erase_if(reference, [&](const auto& e) { return e.first.first == op.userId; });
        break;
      case Op::RemoveRoom:
        set.removeAllByRoomId(op.roomId);
        std::erase_if(reference, [&](const auto& e) { return e.first.second == op.roomId; });
        break;
    }
    QList<UserToRoomRelation> expected;
    for (const auto& [pair, r] : reference)
      expected.append(r);
    ASSERT_EQ(set.list(), expected) << "after op " << int(op.kind) << " " << op.userId << " " << op.roomId;
  }
}

TEST(UserToRoomRelationSetTest, InsertOfAHeldPairReplacesNullFlagAndProperties) {
  UserToRoomRelationSet set = setOf({{1, 1}, {1, 2}, {2, 2}});
  set.insert(relation(1, 2, true));
  EXPECT_EQ(set.size(), 3);
  EXPECT_TRUE(set.findByUserIdAndRoomId(1, 2).properties().isPinned());

  EXPECT_TRUE(set.findByUserIdAndRoomId(2, 1).isNull());
  EXPECT_TRUE(UserToRoomRelationSet().findByUserIdAndRoomId(0, 0).isNull());
}

TEST(UserToRoomRelationSetTest, IdSetsAndRoomToUsersMap) {
  const UserToRoomRelationSet set = setOf({{1, 5}, {2, 5}, {2, 3}});
  EXPECT_EQ(set.roomIds(), FlatSet<qint64>({3, 5}));
  EXPECT_EQ(set.userIds(), FlatSet<qint64>({1, 2}));
  const QMap<qint64, FlatSet<qint64>> expected = {{3, FlatSet<qint64>({2})}, {5, FlatSet<qint64>({1, 2})}};
  EXPECT_EQ(set.roomIdToUserIdsMap(), expected);

  const UserToRoomRelationSet empty;
  EXPECT_TRUE(empty.roomIds().isEmpty());
  EXPECT_TRUE(empty.userIds().isEmpty());
  EXPECT_TRUE(empty.roomIdToUserIdsMap().isEmpty());
}

TEST(UserToRoomRelationSetTest, SelectByRoomId) {
  const UserToRoomRelationSet set = setOf({{3, 7}, {1, 7}, {1, 8}, {-2, 7}});
  LogCapture log;
  EXPECT_EQ(pairsOf(set.selectByRoomId(7)), QList<Pair>({{-2, 7}, {1, 7}, {3, 7}}));
  EXPECT_TRUE(set.selectByRoomId(9).isEmpty());
  EXPECT_EQ(log.count(), 0);
}

TEST(UserToRoomRelationSetTest, EqualityComparesEveryMembershipInOrder) {
  const UserToRoomRelationSet a = setOf({{1, 2}, {3, 4}});
  UserToRoomRelationSet pinned = a;
  pinned.insert(relation(3, 4, true));
  EXPECT_EQ(a, setOf({{3, 4}, {1, 2}}));
  EXPECT_NE(a, pinned);
  EXPECT_NE(a, setOf({{1, 2}}));
}

TEST(UserToRoomRelationSetTest, DebugText) {
  EXPECT_EQ(UserToRoomRelationSet().toString(), "QString UserToRoomRelationSet[]");
  const UserToRoomRelationProperties properties;
  EXPECT_EQ(setOf({{4, 9}}).toString(), "QString UserToRoomRelationSet[4:9:" + properties.toString() + "]");
  EXPECT_EQ(setOf({{4, 9}, {-1, 2}}).toString(), "QString UserToRoomRelationSet[-1:2:" + properties.toString() +
                                                     ", 4:9:" + properties.toString() + "]");
}

}  // namespace user_to_room_relation_set_test
