/*
 * Compares UserToRoomRelationBundle, which answers selects by user, by room and by several rooms,
 * with a plain ordered map that filters its whole content for each question. Two tests use small
 * hand-written cases; the others apply the same operations to the bundle and to a Reference and
 * compare both through expectMatches(). One random run does the full comparison after each step,
 * the other leaves several changes between full comparisons, so that work the bundle puts off is
 * tested too.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include "model_types/UserToRoomRelationBundle.h"
#include "support/LogCapture.h"

namespace user_to_room_relation_bundle_test {

using Pair = std::pair<qint64, qint64>;

// The moderator flag is the only property that varies, so it is what tells a replaced membership
// from the earlier one.
UserToRoomRelation relation(qint64 userId, qint64 roomId, bool moderator = false) {
  return UserToRoomRelation(userId, roomId,
                            UserToRoomRelationProperties(moderator, false, false, false, RoomPermissions()));
}

// Keeps the order of the set, so comparing pairs also checks sorting; the properties are left out.
QList<Pair> pairsOf(const UserToRoomRelationSet& set) {
  QList<Pair> pairs;
  for (const UserToRoomRelation& r : set)
    pairs.append({r.userId(), r.roomId()});
  return pairs;
}

// The plain reference: every membership by (user, room); selections are filters over it.
class Reference {
 public:
  // Assigning through operator[] overwrites an existing entry, which gives the replace behaviour
  // expected of the bundle.
  void insert(const UserToRoomRelation& r) { m_map[{r.userId(), r.roomId()}] = r; }
  // Erasing an absent key does nothing, and the bundle's removals must act the same way.
  void remove(qint64 userId, qint64 roomId) { m_map.erase({userId, roomId}); }
  void clear() { m_map.clear(); }

  template <typename Predicate>
  QList<UserToRoomRelation> select(Predicate predicate) const {
    // The map is walked by user id and then by room id, so results are already in the order the
    // bundle must return.
    QList<UserToRoomRelation> result;
    for (const auto& [pair, r] : m_map) {
      if (predicate(r))
        result.append(r);
    }
    return result;
  }
  QList<UserToRoomRelation> all() const {
    return select([](const UserToRoomRelation&) { return true; });
  }

 private:
  std::map<Pair, UserToRoomRelation> m_map;
};

// Every select of the bundle over a universe of ids, the unknown ones included, against the
// reference; and the bundle's own check of its indexes.
void expectMatches(const UserToRoomRelationBundle& bundle, const Reference& reference,
                   const QList<qint64>& userIds, const QList<qint64>& roomIds, const std::string& where) {
  // Adds the step to each failure message below. A failed ASSERT leaves only this function, so the
  // caller's loop goes on and later steps may fail as a result; the first reported step is the one
  // to look at.
  SCOPED_TRACE(where);
  ASSERT_EQ(bundle.all().list(), reference.all());
  for (qint64 userId : userIds) {
    ASSERT_EQ(bundle.selectByUserId(userId).list(),
              reference.select([&](const UserToRoomRelation& r) { return r.userId() == userId; }))
        << "user " << userId;
  }
  for (qint64 roomId : roomIds) {
    ASSERT_EQ(bundle.selectByRoomId(roomId).list(),
              reference.select([&](const UserToRoomRelation& r) { return r.roomId() == roomId; }))
        << "room " << roomId;
  }
  // Every subset of the rooms, as a bit mask.
  for (int mask = 0; mask < (1 << roomIds.size()); ++mask) {
    // Bit i stands for roomIds.at(i). With rooms {0, 10, 11, 12}, mask 5 (binary 0101) selects
    // rooms 0 and 11, and mask 0 selects none. Each further room doubles the number of masks, so
    // the room lists should stay short.
    FlatSet<qint64> selected;
    for (int i = 0; i < roomIds.size(); ++i) {
      if (mask & (1 << i))
        selected.insert(roomIds.at(i));
    }
    ASSERT_EQ(bundle.selectByRoomIds(selected).list(),
              reference.select([&](const UserToRoomRelation& r) { return selected.contains(r.roomId()); }))
        << "rooms mask " << mask;
  }
  // The consistency check must both return true and log nothing.
  LogCapture log;
  ASSERT_TRUE(bundle.assertConsistency());
  ASSERT_EQ(log.count(), 0);
}

TEST(UserToRoomRelationBundleTest, EmptyBundle) {
  const UserToRoomRelationBundle bundle{UserToRoomRelationSet()};
  EXPECT_TRUE(bundle.selectByUserId(1).isEmpty());
  EXPECT_TRUE(bundle.selectByRoomId(1).isEmpty());
  EXPECT_TRUE(bundle.selectByRoomIds(FlatSet<qint64>({1, 2})).isEmpty());
  EXPECT_EQ(bundle.toString(), "QString UserToRoomRelationBundle[m_all.size()=0]");
  EXPECT_TRUE(bundle.assertConsistency());
}

TEST(UserToRoomRelationBundleTest, SelectsRemovesAndReplacesAcrossAllThreeSets) {
  UserToRoomRelationBundle bundle(
      UserToRoomRelationSet({relation(2, 10), relation(1, 11), relation(1, 10)}));
  EXPECT_EQ(pairsOf(bundle.selectByUserId(1)), QList<Pair>({{1, 10}, {1, 11}}));
  EXPECT_EQ(pairsOf(bundle.selectByRoomId(10)), QList<Pair>({{1, 10}, {2, 10}}));
  // The result is sorted by user first, not grouped by room; simply joining the sets of rooms 10
  // and 11 would give {1, 10}, {2, 10}, {1, 11}.
  EXPECT_EQ(pairsOf(bundle.selectByRoomIds(FlatSet<qint64>({10, 11}))),
            QList<Pair>({{1, 10}, {1, 11}, {2, 10}}));
  EXPECT_EQ(pairsOf(bundle.selectByRoomIds(FlatSet<qint64>({11, 12}))), QList<Pair>({{1, 11}}));
  EXPECT_EQ(bundle.toString(), "QString UserToRoomRelationBundle[m_all.size()=3]");

  // A changed membership shows in all three places; the size stays.
  bundle.insert(relation(1, 10, true));
  EXPECT_EQ(bundle.all().size(), 3);
  EXPECT_TRUE(bundle.all().findByUserIdAndRoomId(1, 10).properties().isModerator());
  // Position 0 is the membership {1, 10}, because room 10 sorts before room 11.
  EXPECT_TRUE(bundle.selectByUserId(1).at(0).properties().isModerator());
  EXPECT_TRUE(bundle.selectByRoomId(10).at(0).properties().isModerator());

  // This is the only membership of user 2, so that user's selection becomes empty while room 10
  // keeps user 1.
  bundle.removeByUserIdAndRoomId(2, 10);
  EXPECT_TRUE(bundle.selectByUserId(2).isEmpty());
  EXPECT_EQ(pairsOf(bundle.selectByRoomId(10)), QList<Pair>({{1, 10}}));
  EXPECT_TRUE(bundle.assertConsistency());
  bundle.removeByUserIdAndRoomId(2, 10);
  bundle.removeByUserIdAndRoomId(1, 12);  // user known, room not: the user's set stays
  EXPECT_EQ(bundle.all().size(), 2);
  EXPECT_EQ(pairsOf(bundle.selectByUserId(1)), QList<Pair>({{1, 10}, {1, 11}}));
  EXPECT_TRUE(bundle.assertConsistency());

  bundle.clear();
  EXPECT_TRUE(bundle.all().isEmpty());
  EXPECT_TRUE(bundle.selectByUserId(1).isEmpty());
  EXPECT_TRUE(bundle.selectByRoomId(10).isEmpty());
  // User 5 and room 50 are new to the bundle, so a cleared bundle must be able to start both
  // selections afresh.
  bundle.insert(relation(5, 50));
  EXPECT_EQ(pairsOf(bundle.selectByUserId(5)), QList<Pair>({{5, 50}}));
  EXPECT_EQ(pairsOf(bundle.selectByRoomId(50)), QList<Pair>({{5, 50}}));
  EXPECT_TRUE(bundle.assertConsistency());
}

TEST(UserToRoomRelationBundleTest, TableOfOperationsMatchesReference) {
  // Clear ignores both ids and the flag, and Remove ignores the flag.
  struct Op {
    enum Kind { Insert, Remove, Clear } kind;
    qint64 userId;
    qint64 roomId;
    bool moderator;
  };
  // The order matters, as each row relies on what the earlier ones left. Just before Clear only
  // {2, 12} remains, and at the end only {0, 12}. The rows after Clear also show that 0 is an
  // ordinary id for both users and rooms.
  const QList<Op> ops = {
      {Op::Insert, 1, 10, false},  {Op::Insert, 1, 11, false},  {Op::Insert, 2, 10, false},
      {Op::Insert, -1, 11, false},                                // before everything
      {Op::Insert, 1, 10, true},                                  // replace, not last
      {Op::Insert, 2, 10, true},                                  // replace the last
      {Op::Remove, 3, 10, false},  {Op::Remove, 1, 12, false},    // absent
      {Op::Remove, -1, 11, false},                                // user's last membership
      {Op::Remove, 2, 10, false},  {Op::Remove, 2, 10, false},    // again: nothing
      {Op::Insert, 2, 12, false},  {Op::Remove, 1, 10, false},
      {Op::Remove, 1, 11, false},                                 // room 11 empties
      {Op::Clear, 0, 0, false},
      {Op::Insert, 0, 0, false},   {Op::Insert, 0, 12, true},     {Op::Remove, 0, 0, false},
  };
  // User 3 never becomes a member, so selecting that user must give an empty result after each
  // operation.
  const QList<qint64> userIds = {-1, 0, 1, 2, 3};
  const QList<qint64> roomIds = {0, 10, 11, 12};
  UserToRoomRelationBundle bundle;
  Reference reference;
  for (int i = 0; i < ops.size(); ++i) {
    const Op& op = ops.at(i);
    switch (op.kind) {
      case Op::Insert:
        bundle.insert(relation(op.userId, op.roomId, op.moderator));
        reference.insert(relation(op.userId, op.roomId, op.moderator));
        break;
      case Op::Remove:
        bundle.removeByUserIdAndRoomId(op.userId, op.roomId);
        reference.remove(op.userId, op.roomId);
        break;
      case Op::Clear:
        bundle.clear();
        reference.clear();
        break;
    }
    expectMatches(bundle, reference, userIds, roomIds, "op " + std::to_string(i));
  }
}

// A long fixed-seed run over a small id space, so that every path (append, replace, insert in the
// middle, remove of the last membership of a user or room, absent removes) recurs many times.
TEST(UserToRoomRelationBundleTest, LongOperationSequenceMatchesReference) {
  // The generator's numbers are fixed by the C++ standard, but the way the distributions map them
  // is not, so another standard library may run a different sequence. Reproduce a failing step
  // with the same library.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> userDist(-2, 3);
  std::uniform_int_distribution<int> roomDist(0, 4);
  std::uniform_int_distribution<int> kindDist(0, 99);
  // These lists must cover the ranges of the distributions above, or some memberships would escape
  // the per-user and per-room checks.
  const QList<qint64> userIds = {-2, -1, 0, 1, 2, 3};
  const QList<qint64> roomIds = {0, 1, 2, 3, 4};

  QList<UserToRoomRelation> initial;
  for (int i = 0; i < 8; ++i)
    initial.append(relation(userDist(random), roomDist(random)));
  UserToRoomRelationBundle bundle{UserToRoomRelationSet(initial)};
  Reference reference;
  // Reads from a set built from the same list, so repeated pairs are already merged and the order
  // is the set's own.
  for (const UserToRoomRelation& r : UserToRoomRelationSet(initial))
    reference.insert(r);
  expectMatches(bundle, reference, userIds, roomIds, "built");

  for (int i = 0; i < 400; ++i) {
    // All three numbers are drawn at each step, even when a clear needs no ids, so the branch
    // taken does not shift the later draws.
    const int kind = kindDist(random);
    const qint64 userId = userDist(random);
    const qint64 roomId = roomDist(random);
    // Of 100 equally likely kinds, 55 insert, 44 remove and one clears. That is about four clears
    // in 400 steps, rare enough for the bundle to fill up in between.
    if (kind < 55) {
      const bool moderator = kind % 2 == 0;
      bundle.insert(relation(userId, roomId, moderator));
      reference.insert(relation(userId, roomId, moderator));
    } else if (kind < 99) {
      bundle.removeByUserIdAndRoomId(userId, roomId);
      reference.remove(userId, roomId);
    } else {
      bundle.clear();
      reference.clear();
    }
    expectMatches(bundle, reference, userIds, roomIds, "step " + std::to_string(i));
  }
}

// The set of all memberships is made again only when asked for after removals: runs of inserts,
// removals and batches of each between two reads end as the reference, and a membership is found
// at every step.
TEST(UserToRoomRelationBundleTest, ChangesBetweenReadsOfAllMatchTheReference) {
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> userDist(-1, 3);
  std::uniform_int_distribution<int> roomDist(0, 3);
  std::uniform_int_distribution<int> kindDist(0, 3);
  const QList<qint64> userIds = {-1, 0, 1, 2, 3};
  const QList<qint64> roomIds = {0, 1, 2, 3};
  UserToRoomRelationBundle bundle;
  Reference reference;
  for (int i = 0; i < 300; ++i) {
    QList<UserToRoomRelation> batch;
    // Batches hold one, two or three memberships in turn, flagged true, false, true. A pair may
    // occur twice in a batch; the reference then keeps the later flag, and insertAll() must do the
    // same.
    for (int k = 0; k < 1 + i % 3; ++k) batch.append(relation(userDist(random), roomDist(random), k % 2 == 0));
    switch (kindDist(random)) {
      case 0:
        // The single operations use only the first membership of the batch and leave the others
        // unused.
        bundle.insert(batch.first());
        reference.insert(batch.first());
        break;
      case 1:
        bundle.insertAll(batch);
        for (const UserToRoomRelation& r : batch) reference.insert(r);
        break;
      case 2:
        bundle.removeByUserIdAndRoomId(batch.first().userId(), batch.first().roomId());
        reference.remove(batch.first().userId(), batch.first().roomId());
        break;
      default:
        bundle.removeAll(batch);
        // The reference removes by ids alone, so removeAll() must also drop a membership whose
        // moderator flag differs from the one in the batch.
        for (const UserToRoomRelation& r : batch) reference.remove(r.userId(), r.roomId());
        break;
    }
    for (const qint64 userId : userIds) {
      for (const qint64 roomId : roomIds) {
        const QList<UserToRoomRelation> held =
            reference.select([&](const UserToRoomRelation& r) { return r.userId() == userId && r.roomId() == roomId; });
        // At most one membership can match a pair. When there is none, value() supplies a default
        // relation, which is what the bundle must return for an absent pair.
        ASSERT_EQ(bundle.findByUserIdAndRoomId(userId, roomId), held.value(0, UserToRoomRelation()))
            << "step " << i << ": " << userId << "/" << roomId;
      }
    }
    // Runs at steps 6, 13, 20 and so on. The full comparison reads all(), so doing it at each step
    // would leave no changes to pile up between reads, and that is the case under test.
    if (i % 7 == 6) expectMatches(bundle, reference, userIds, roomIds, "step " + std::to_string(i));
  }
}

}  // namespace user_to_room_relation_bundle_test
