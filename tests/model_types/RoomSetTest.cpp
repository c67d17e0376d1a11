#include <gtest/gtest.h>

#include <map>

#include "model_types/RoomSet.h"

namespace room_set_test {

Room room(qint64 id, const QString& name = "r", RoomType type = RoomType::Public) {
  return Room(id, type, name, RoomProperties(), id * 10, id * 20);
}

QList<qint64> idsOf(const RoomSet& set) {
  QList<qint64> ids;
  for (const Room& r : set)
    ids.append(r.roomId());
  return ids;
}

TEST(RoomSetTest, ConstructionSortsAndDropsDuplicateIds) {
  struct Case {
    QList<qint64> input;
    QList<qint64> expected;
  };
  const QList<Case> cases = {
      {{}, {}},
      {{5, 3, 5}, {3, 5}},
      {{5, 1, 5, 3}, {1, 3, 5}},
      {{2, -7, 0, 9, -1}, {-7, -1, 0, 2, 9}},
  };
  for (const Case& c : cases) {
    QList<Room> rooms;
    for (qint64 id : c.input)
      rooms.append(room(id));
    EXPECT_EQ(idsOf(RoomSet(rooms)), c.expected);
  }
}

// Each operation is also applied to a plain ordered map; the set must list the same rooms.
TEST(RoomSetTest, InsertAndRemoveMatchAnOrderedMap) {
  struct Op {
    bool insert;
    qint64 id;
    const char* name;
  };
  const QList<Op> ops = {
      {true, 10, "a"},  {true, 20, "b"},   {true, 30, "c"},   // appends
      {true, 30, "c2"},                                        // replace the last
      {true, 20, "b2"},                                        // replace in the middle
      {true, 15, "d"},  {true, -4, "e"},                       // insert before
      {false, 99, ""},  {false, 12, ""},                       // absent: nothing happens
      {false, 15, ""},  {false, -4, ""}, {false, 30, ""},      // middle, first, last
      {true, 5, "f"},
  };
  RoomSet set;
  std::map<qint64, Room> reference;
  for (const Op& op : ops) {
    if (op.insert) {
      set.insert(room(op.id, op.name));
      reference[op.id] = room(op.id, op.name);
    } else {
      set.removeByRoomId(op.id);
      reference.erase(op.id);
    }
    QList<Room> expected;
    for (const auto& [id, r] : reference)
      expected.append(r);
    ASSERT_EQ(set.list(), expected) << "after " << (op.insert ? "insert " : "remove ") << op.id;
  }
}

TEST(RoomSetTest, InsertReplacesEveryFieldOfTheHeldRoom) {
  RoomSet set({room(1), room(2), room(3)});
  const Room replacement(2, RoomType::Private, "", RoomProperties(RoomPermissions::allDenied(), true, true, false), 7, 8);
  set.insert(replacement);
  EXPECT_EQ(set.size(), 3);
  EXPECT_EQ(set.findByRoomId(2), replacement);
}

TEST(RoomSetTest, Lookups) {
  const RoomSet set({room(4, "x", RoomType::Private), room(-2), room(9), room(6, "y", RoomType::Private)});
  EXPECT_EQ(set.findByRoomId(9), room(9));
  EXPECT_TRUE(set.findByRoomId(5).isNull());
  EXPECT_TRUE(RoomSet().findByRoomId(0).isNull());

  EXPECT_EQ(set.roomIds(), FlatSet<qint64>({-2, 4, 6, 9}));
  EXPECT_EQ(idsOf(set.roomsByRoomIds(FlatSet<qint64>({9, 5, -2, 100}))), QList<qint64>({-2, 9}));
  EXPECT_TRUE(set.roomsByRoomIds(FlatSet<qint64>()).isEmpty());
  EXPECT_EQ(idsOf(set.roomsByRoomType(RoomType::Private)), QList<qint64>({4, 6}));
  EXPECT_EQ(idsOf(set.roomsByRoomType(RoomType::Public)), QList<qint64>({-2, 9}));
}

// A few ids among many rooms are looked up one by one, many of them in one pass over the rooms:
// both find the same rooms.
TEST(RoomSetTest, RoomsByIdsAreTheSameForFewAndManyIds) {
  QList<Room> rooms;
  for (qint64 id = 0; id < 200; id += 2) rooms.append(room(id));
  const RoomSet set(rooms);
  const QList<QList<qint64>> cases{{}, {-1}, {0}, {198, 199, 200}, {3, 4, 5, 6}};
  QList<qint64> many;
  for (qint64 id = -5; id < 205; id += 3) many.append(id);
  for (const QList<qint64>& ids : cases + QList<QList<qint64>>{many}) {
    QList<qint64> expected;
    for (const qint64 id : FlatSet<qint64>(ids))
      if (id >= 0 && id < 200 && id % 2 == 0) expected.append(id);
    EXPECT_EQ(idsOf(set.roomsByRoomIds(FlatSet<qint64>(ids))), expected) << ids.size();
  }
}

TEST(RoomSetTest, CopiesAreIndependent) {
  RoomSet original({room(1), room(2)});
  RoomSet copy = original;
  copy.insert(room(3));
  copy.removeByRoomId(1);
  EXPECT_EQ(idsOf(original), QList<qint64>({1, 2}));
  EXPECT_EQ(idsOf(copy), QList<qint64>({2, 3}));
}

TEST(RoomSetTest, DebugText) {
  EXPECT_EQ(RoomSet().toString(), "QString RoomSet[]");
  const RoomSet set({room(2), room(1)});
  EXPECT_EQ(set.toString(), "QString RoomSet[" + room(1).toString() + ", " + room(2).toString() + "]");
}

}  // namespace room_set_test
