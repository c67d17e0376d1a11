#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <utility>

#include "core/prime/FlatSet.h"
#include "model_types/EntitySetAlgorithms.h"

namespace entity_set_algorithms_test {

// A minimal entity: a key, a payload that tells copies apart, and a null default.
struct Item {
  Item() = default;
  Item(qint64 id, const QString& tag) : m_isNull(false), m_id(id), m_tag(tag) {}
  qint64 id() const { return m_id; }
  bool operator==(const Item& other) const = default;

  bool m_isNull = true;
  qint64 m_id = 0;
  QString m_tag;
};

// A composite key, as a membership has: first id, then second id.
struct Pair {
  Pair() = default;
  Pair(qint64 a, qint64 b) : m_a(a), m_b(b) {}
  std::pair<qint64, qint64> key() const { return {m_a, m_b}; }
  qint64 m_a = 0;
  qint64 m_b = 0;
};

using Items = EntitySetAlgorithms<Item, qint64, &Item::id>;
using Pairs = EntitySetAlgorithms<Pair, std::pair<qint64, qint64>, &Pair::key>;

QList<qint64> ids(const QList<Item>& items) {
  QList<qint64> result;
  for (const Item& item : items)
    result.append(item.id());
  return result;
}

QList<Item> itemsWithIds(const QList<qint64>& idList) {
  QList<Item> result;
  for (qint64 id : idList)
    result.append(Item(id, QString::number(id)));
  return result;
}

TEST(EntitySetAlgorithmsTest, SortRemovesDuplicateKeysKeepingOneEntity) {
  struct Case {
    QList<qint64> input;
    QList<qint64> expected;
  };
  const QList<Case> cases = {
      {{}, {}},
      {{5}, {5}},
      {{5, 1, 5, 3}, {1, 3, 5}},
      {{-2, 7, -9, 7, 7, 0}, {-9, -2, 0, 7}},
      {{4, 4, 4}, {4}},
      {{-3, 1, 2, 9}, {-3, 1, 2, 9}},
      {{-3, 1, 1, 9}, {-3, 1, 9}},
      {{1, 2, 3, 9, 4}, {1, 2, 3, 4, 9}},
      {{1, 2, 3, 9, 9}, {1, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    QList<Item> list = itemsWithIds(c.input);
    Items::sortByPrimaryKeyAndRemoveDuplicates(&list);
    EXPECT_EQ(ids(list), c.expected);
  }

  QList<Item> list = {Item(5, "a"), Item(1, "b"), Item(5, "c")};
  Items::sortByPrimaryKeyAndRemoveDuplicates(&list);
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list.at(1).m_tag == "a" || list.at(1).m_tag == "c");
}

TEST(EntitySetAlgorithmsTest, SortedInsertPlacesOrOverwrites) {
  struct Case {
    QList<qint64> initial;
    qint64 inserted;
    QList<qint64> expected;
  };
  const QList<Case> cases = {
      {{}, 4, {4}},
      {{1, 3}, 9, {1, 3, 9}},   // appended after the last
      {{1, 3}, 3, {1, 3}},      // replaces the last
      {{1, 3, 8}, 3, {1, 3, 8}},  // replaces one in the middle
      {{1, 3, 8}, 5, {1, 3, 5, 8}},
      {{1, 3, 8}, -1, {-1, 1, 3, 8}},
  };
  for (const Case& c : cases) {
    QList<Item> list = itemsWithIds(c.initial);
    Items::sortedInsert(&list, Item(c.inserted, "new"));
    EXPECT_EQ(ids(list), c.expected) << c.inserted;
    EXPECT_EQ(Items::findByPrimaryKey(list, c.inserted).m_tag, "new") << c.inserted;
  }
}

// Each entity of the batch tagged with its place in it, so that which of equal keys won shows.
QList<Item> taggedBatch(const QList<qint64>& idList) {
  QList<Item> result;
  for (qsizetype i = 0; i < idList.size(); ++i)
    result.append(Item(idList.at(i), QStringLiteral("batch %1").arg(i)));
  return result;
}

QList<qint64> evens(int count) {
  QList<qint64> ids;
  for (int i = 0; i < count; ++i) ids.append(2 * i);
  return ids;
}

TEST(EntitySetAlgorithmsTest, SortedMergeEndsAsSortedInsertsOfEachInTurn) {
  struct Case {
    QList<qint64> initial;
    QList<qint64> batch;
  };
  const QList<Case> cases = {
      {{}, {}},
      {{1, 3}, {}},
      {{}, {4, 2, 4}},
      {{1, 3}, {5, 9, 7}},          // all after the last
      {{5, 9}, {1, -3}},            // all before the first
      {{1, 3, 8}, {8, 3, 5, 3}},    // replaces, the later of a key winning
      {{2, 4, 6, 8}, {9, 7, 5, 3, 1, 0, 4}},
      // A few into a long list: inserted one by one.
      {evens(200), {5, 400, -1, 8, 5}},
  };
  for (const Case& c : cases) {
    QList<Item> merged = itemsWithIds(c.initial);
    QList<Item> oneByOne = merged;
    const QList<Item> batch = taggedBatch(c.batch);
    Items::sortedMerge(&merged, batch);
    for (const Item& item : batch)
      Items::sortedInsert(&oneByOne, item);
    EXPECT_EQ(merged, oneByOne) << ::testing::PrintToString(ids(batch));
  }
}

// An entity that counts how often any entity was copied or moved.
struct Counted {
  Counted() = default;
  explicit Counted(qint64 id) : m_id(id) {}
  Counted(const Counted& other) : m_id(other.m_id) {
    ++s_transfers;
    ++s_copies;
  }
  Counted(Counted&& other) noexcept : m_id(other.m_id) { ++s_transfers; }
  Counted& operator=(const Counted& other) {
    m_id = other.m_id;
    ++s_transfers;
    ++s_copies;
    return *this;
  }
  Counted& operator=(Counted&& other) noexcept {
    m_id = other.m_id;
    ++s_transfers;
    return *this;
  }
  qint64 id() const { return m_id; }

  qint64 m_id = 0;
  static inline qint64 s_transfers = 0;
  static inline qint64 s_copies = 0;
};

TEST(EntitySetAlgorithmsTest, SortedMergeMovesEachEntityAFewTimesNotOncePerInsertBeforeIt) {
  using CountedItems = EntitySetAlgorithms<Counted, qint64, &Counted::id>;
  constexpr qint64 kSize = 2000;
  QList<Counted> list;
  QList<Counted> batch;
  for (qint64 i = 0; i < kSize; ++i) {
    list.append(Counted(2 * i));
    batch.append(Counted(2 * (kSize - i) - 1));  // descending, each between two held ones
  }
  Counted::s_transfers = 0;
  CountedItems::sortedMerge(&list, batch);
  ASSERT_EQ(list.size(), 2 * kSize);
  for (qsizetype i = 0; i < list.size(); ++i)
    ASSERT_EQ(list.at(i).id(), i);
  // A sort and a merge: some moves per entity. Inserted one by one, each would move the held ones
  // after it, about kSize * kSize / 2 moves.
  EXPECT_LE(Counted::s_transfers, 64 * kSize);
}

// A share of a new room's members into the company's memberships: keyed by user first, they fall
// all through the list, a few of them on keys held already. Each held entity moves once at most,
// however many go in before it; put in one by one, each would move the tail after it.
TEST(EntitySetAlgorithmsTest, AShareSpreadThroughALongListMovesEachHeldEntityOnceAtMost) {
  using CountedItems = EntitySetAlgorithms<Counted, qint64, &Counted::id>;
  constexpr qint64 kHeld = 64'000;
  constexpr qint64 kShare = 1'000;
  QList<Counted> list;
  list.reserve(kHeld + kShare);
  for (qint64 i = 0; i < kHeld; ++i) list.append(Counted(2 * i));
  QList<Counted> share;
  for (qint64 i = 0; i < kShare; ++i) share.append(Counted(i % 100 == 0 ? 128 * i : 128 * i + 1));
  Counted::s_transfers = 0;
  CountedItems::sortedMerge(&list, share);
  const qint64 transfers = Counted::s_transfers;
  ASSERT_EQ(list.size(), kHeld + kShare - kShare / 100);
  for (qsizetype i = 1; i < list.size(); ++i)
    ASSERT_LT(list.at(i - 1).id(), list.at(i).id()) << i;
  EXPECT_LE(transfers, kHeld + 64 * kShare);
}

// A room's few memberships into the company's thousands, as a room is stored with its members:
// the held entities are moved aside, not copied into a new list.
TEST(EntitySetAlgorithmsTest, AFewMergedIntoALongListCopyNoneOfThoseHeld) {
  using CountedItems = EntitySetAlgorithms<Counted, qint64, &Counted::id>;
  QList<Counted> list;
  for (qint64 i = 0; i < 2000; ++i) list.append(Counted(2 * i));
  const QList<Counted> batch{Counted(1201), Counted(7), Counted(3001)};
  Counted::s_copies = 0;
  CountedItems::sortedMerge(&list, batch);
  ASSERT_EQ(list.size(), 2003);
  EXPECT_EQ(list.at(4).id(), 7);
  EXPECT_EQ(list.at(602).id(), 1201);
  EXPECT_LE(Counted::s_copies, 2 * batch.size()) << "the batch's own, not the 2,000 held";
}

TEST(EntitySetAlgorithmsTest, FindAndRemoveByKey) {
  QList<Item> list = itemsWithIds({2, 4, 6});
  EXPECT_EQ(Items::findByPrimaryKey(list, 4), Item(4, "4"));
  for (qint64 absent : {1, 3, 7, -5}) {
    EXPECT_TRUE(Items::findByPrimaryKey(list, absent).m_isNull) << absent;
    EXPECT_FALSE(Items::removeByPrimaryKey(&list, absent)) << absent;
  }
  EXPECT_EQ(ids(list), QList<qint64>({2, 4, 6}));
  EXPECT_TRUE(Items::removeByPrimaryKey(&list, 6));
  EXPECT_TRUE(Items::removeByPrimaryKey(&list, 2));
  EXPECT_EQ(ids(list), QList<qint64>({4}));
  EXPECT_TRUE(Items::findByPrimaryKey(QList<Item>(), 4).m_isNull);
}

TEST(EntitySetAlgorithmsTest, RemoveByKeysEndsAsRemovalsOfEachInTurn) {
  struct Case {
    QList<qint64> initial;
    QList<qint64> keys;
  };
  const QList<Case> cases = {
      {{}, {}},
      {{}, {3}},
      {{1, 3}, {}},
      {{1, 3, 5}, {5, 1, 3}},             // all
      {{1, 3, 5}, {0, 2, 4, 6}},          // none held
      {{2, 4, 6, 8, 10}, {8, 4, 8, 11}},  // some, one twice, one after the last
      {{2, 4, 6, 8, 10}, {-1, 2, 10}},    // the ends
  };
  for (const Case& c : cases) {
    QList<Item> batch = itemsWithIds(c.initial);
    QList<Item> oneByOne = batch;
    Items::removeByPrimaryKeys(&batch, c.keys);
    for (const qint64 key : c.keys)
      Items::removeByPrimaryKey(&oneByOne, key);
    EXPECT_EQ(batch, oneByOne) << ::testing::PrintToString(c.keys);
  }
}

TEST(EntitySetAlgorithmsTest, RemoveByKeysMovesEachKeptEntityOnceAtMostNotOncePerRemovalBeforeIt) {
  using CountedItems = EntitySetAlgorithms<Counted, qint64, &Counted::id>;
  constexpr qint64 kSize = 2000;
  QList<Counted> list;
  QList<qint64> keys;
  for (qint64 i = 0; i < kSize; ++i) {
    list.append(Counted(i));
    if (i % 2 == 0)
      keys.append(kSize - 2 - i);  // every even one, descending
  }
  Counted::s_transfers = 0;
  CountedItems::removeByPrimaryKeys(&list, keys);
  ASSERT_EQ(list.size(), kSize / 2);
  for (qsizetype i = 0; i < list.size(); ++i)
    ASSERT_EQ(list.at(i).id(), 2 * i + 1);
  // Each kept one moved once into its place; removed one by one, each removal would move every
  // entity after it, about kSize * kSize / 4 moves.
  EXPECT_LE(Counted::s_transfers, kSize / 2);
}

TEST(EntitySetAlgorithmsTest, EntitiesByKeysAreInSetOrder) {
  const QList<Item> list = itemsWithIds({1, 2, 3, 4});
  EXPECT_EQ(ids(Items::entitiesByPrimaryKeys(list, QList<qint64>({4, 9, 2}))), QList<qint64>({2, 4}));
  EXPECT_EQ(ids(Items::entitiesByPrimaryKeys(list, FlatSet<qint64>({3, 1}))), QList<qint64>({1, 3}));
  EXPECT_TRUE(Items::entitiesByPrimaryKeys(list, QList<qint64>()).isEmpty());
}

TEST(EntitySetAlgorithmsTest, CompositeKeyOrdersByFirstThenSecondId) {
  QList<Pair> list = {Pair(2, 1), Pair(1, 9), Pair(1, 3), Pair(2, 1)};
  Pairs::sortByPrimaryKeyAndRemoveDuplicates(&list);
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list.at(0).key(), std::make_pair(qint64(1), qint64(3)));
  EXPECT_EQ(list.at(1).key(), std::make_pair(qint64(1), qint64(9)));
  EXPECT_EQ(list.at(2).key(), std::make_pair(qint64(2), qint64(1)));
  Pairs::sortedInsert(&list, Pair(1, 5));
  EXPECT_EQ(list.at(1).key(), std::make_pair(qint64(1), qint64(5)));
  EXPECT_EQ(list.size(), 4);
}

}  // namespace entity_set_algorithms_test
