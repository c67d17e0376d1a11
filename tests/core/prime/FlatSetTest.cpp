/*
 * Exercises a set kept as a sorted list without duplicates: building, inserting, removing,
 * merging, slicing and comparing. Most tests turn the set into a plain list through items() and
 * compare that with the expected order, so a lost element, a duplicate and a wrong order all show.
 * Slices follow the index rules of QList::mid. The last test runs a long mix of changes in step
 * with a std::set and compares the two after every step.
 */
#include <gtest/gtest.h>

#include "core/prime/FlatSet.h"

#include <set>

namespace {

using Set = FlatSet<long long>;

// Empty sets give a list without storage: Qt 6.4 compares an emptied list that kept its storage
// with one that has none by a memcmp of a null pointer, which the sanitizer build stops at.
QList<long long> items(const Set& set) {
  return set.isEmpty() ? QList<long long>() : set.toList();
}

TEST(FlatSetTest, ConstructionSortsAndDropsDuplicates) {
  EXPECT_EQ(items(Set({5, 3, 5, 1})), QList<long long>({1, 3, 5}));
  EXPECT_EQ(items(Set(QList<long long>{9, -1, 9, 0, -1})), QList<long long>({-1, 0, 9}));
  EXPECT_TRUE(Set().isEmpty());
  EXPECT_EQ(Set({4, 4, 4}).size(), 1);

  // The static helper sorts in place, on a list that belongs to no set, and has to cope with an
  // empty one.
  QList<short> list{3, 1, 3, 2, 1};
  FlatSet<short>::sortAndRemoveDuplicates(&list);
  EXPECT_EQ(list, QList<short>({1, 2, 3}));
  QList<short> empty;
  FlatSet<short>::sortAndRemoveDuplicates(&empty);
  EXPECT_TRUE(empty.isEmpty());
}

TEST(FlatSetTest, InsertKeepsOrder) {
  Set set{1, 3, 5};
  set.insert(4);
  EXPECT_EQ(items(set), QList<long long>({1, 3, 4, 5}));
  // Values already present, in the middle, at the end and at the front, must change nothing. The 9
  // and 0 that follow go beyond both ends.
  set.insert(3);
  set.insert(5);
  set.insert(1);
  EXPECT_EQ(items(set), QList<long long>({1, 3, 4, 5}));
  set.insert(9);
  set.insert(0);
  EXPECT_EQ(items(set), QList<long long>({0, 1, 3, 4, 5, 9}));
  Set empty;
  empty.insert(2);
  EXPECT_EQ(items(empty), QList<long long>({2}));
}

TEST(FlatSetTest, RemoveAndContains) {
  Set set{1, 3};
  // The absent values lie between the elements, after the last and before the first, the three
  // places where a search in sorted order can end without a hit.
  EXPECT_FALSE(set.remove(2));
  EXPECT_FALSE(set.remove(4));
  EXPECT_FALSE(set.remove(0));
  EXPECT_TRUE(set.contains(3));
  EXPECT_TRUE(set.remove(3));
  EXPECT_FALSE(set.contains(3));
  EXPECT_EQ(items(set), QList<long long>({1}));
  EXPECT_TRUE(set.remove(1));
  EXPECT_FALSE(set.remove(1));
  EXPECT_TRUE(set.isEmpty());
  // Emptied, it still holds storage that a set never filled lacks; they are equal all the same.
  EXPECT_TRUE(set == Set());
  EXPECT_TRUE(Set() == set);
  EXPECT_FALSE(set != Set());
  EXPECT_FALSE(set == Set({1}));
  EXPECT_FALSE(Set({1, 2}) == Set({1, 3}));
  EXPECT_FALSE(Set().contains(0));
  EXPECT_EQ(Set({2, 4, 6}).indexOf(4), 1);
  EXPECT_EQ(Set({2, 4, 6}).indexOf(5), -1);
}

TEST(FlatSetTest, Unite) {
  Set set{1, 3};
  Set& self = set.unite(Set{2, 3, 4});
  EXPECT_EQ(&self, &set);
  EXPECT_EQ(items(set), QList<long long>({1, 2, 3, 4}));
  // unite() returns a reference to the temporary set it was called on. That set lives until the
  // end of the full expression, and items() has made its own list by then.
  EXPECT_EQ(items(Set().unite(Set{7})), QList<long long>({7}));
  EXPECT_EQ(items(Set{7}.unite(Set())), QList<long long>({7}));
  EXPECT_EQ(items(Set{5, 6}.unite(Set{1, 2})), QList<long long>({1, 2, 5, 6}));
}

TEST(FlatSetTest, MidFollowsQListIndexRules) {
  const Set set{1, 2, 3, 4, 5};
  struct Case {
    qint64 position, length;
    QList<long long> expected;
  };
  // A length of -1 means up to the end. A negative position still uses up length before index 0:
  // (-1, 2) covers indices -1 and 0 and gives {1}, while (-3, 3) covers -3 to -1 and gives
  // nothing. Positions at or past the size give an empty set.
  const Case cases[] = {
      {1, 2, {2, 3}},     {3, -1, {4, 5}},      {-1, 2, {1}},     {6, 1, {}},       {5, 1, {}},
      {0, -1, {1, 2, 3, 4, 5}}, {0, 100, {1, 2, 3, 4, 5}}, {-3, 2, {}}, {-3, 3, {}}, {-3, 100, {1, 2, 3, 4, 5}},
      {-1, -1, {1, 2, 3, 4, 5}}, {2, 0, {}},       {4, 7, {5}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(items(set.mid(c.position, c.length)), c.expected) << c.position << "," << c.length;
  // The expected lists above are written by hand; this pass holds the results against Qt itself.
  for (const Case& c : cases) {
    // The same as QList::mid.
    EXPECT_EQ(items(set.mid(c.position, c.length)), set.toList().mid(c.position, c.length));
  }
}

TEST(FlatSetTest, TakeMidRemovesWhatItReturns) {
  struct Case {
    qint64 position, length;
    QList<long long> taken, left;
  };
  // Here too the part before index 0 counts: (-2, 3) covers -2 to 0 and takes only the 1. Ranges
  // that miss the set leave it whole.
  const Case cases[] = {
      {1, 2, {2, 3}, {1, 4, 5}},
      {5, 1, {}, {1, 2, 3, 4, 5}},
      {9, -1, {}, {1, 2, 3, 4, 5}},
      {3, -1, {4, 5}, {1, 2, 3}},
      {-2, 3, {1}, {2, 3, 4, 5}},
      {-2, 1, {}, {1, 2, 3, 4, 5}},
      {0, -1, {1, 2, 3, 4, 5}, {}},
      {2, 100, {3, 4, 5}, {1, 2}},
      {2, 0, {}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    Set set{1, 2, 3, 4, 5};
    // The copy is made before the removal so that a change reaching shared data would show in it.
    const Set copy = set;
    EXPECT_EQ(items(set.takeMid(c.position, c.length)), c.taken) << c.position << "," << c.length;
    EXPECT_EQ(items(set), c.left) << c.position << "," << c.length;
    EXPECT_EQ(items(copy), QList<long long>({1, 2, 3, 4, 5}));  // shared copies detach
  }
}

TEST(FlatSetTest, EqualityAndIteration) {
  EXPECT_EQ(Set({3, 1, 2}), Set({1, 2, 3, 3}));
  EXPECT_NE(Set({1, 2}), Set({1, 2, 3}));
  QList<long long> walked;
  for (long long value : Set{3, 1, 2})
    walked.append(value);
  EXPECT_EQ(walked, QList<long long>({1, 2, 3}));
  const Set set{10, 20};
  EXPECT_EQ(set.first(), 10);
  EXPECT_EQ(set.last(), 20);
  // The index is the place in sorted order, not the order of construction.
  EXPECT_EQ(set[1], 20);
  EXPECT_EQ(set.list(), QList<long long>({10, 20}));
}

TEST(FlatSetTest, WorksWithValueClassesComparedByNumber) {
  // The element type offers just these two operators, so a set that came to need a hash or another
  // comparison would no longer compile here.
  struct Status {
    int number;
    bool operator<(const Status& other) const { return number < other.number; }
    bool operator==(const Status& other) const { return number == other.number; }
  };
  FlatSet<Status> set{{3}, {1}, {3}};
  set.insert({2});
  // An assertion that stops the test, because at(2) below needs three elements.
  ASSERT_EQ(set.size(), 3);
  EXPECT_EQ(set.at(0).number, 1);
  EXPECT_EQ(set.at(2).number, 3);
  EXPECT_TRUE(set.contains({2}));
}

TEST(FlatSetTest, KeepsInvariantUnderRandomOperations) {
  Set set;
  std::set<long long> reference;
  quint32 seed = 12345;
  // A small linear congruential generator with a fixed seed; the unsigned arithmetic wraps by
  // definition. Its low bits repeat after short periods, so the upper half is used. Only 50 values
  // are possible, which makes repeated inserts and successful removals frequent.
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % 50;
  };
  for (int step = 0; step < 3000; ++step) {
    const long long value = next();
    switch (next() % 3) {
      case 0:
        set.insert(value);
        reference.insert(value);
        break;
      case 1:
        // Both removals happen inside this check, and their results must agree on whether the
        // value was there.
        EXPECT_EQ(set.remove(value), reference.erase(value) == 1);
        break;
      default: {
        // The value is already a signed long long, so 0 - 3 gives -3 and negative elements take
        // part too.
        const Set other{value, value + 1, value - 3};
        set.unite(other);
        reference.insert({value, value + 1, value - 3});
      }
    }
    ASSERT_EQ(items(set), QList<long long>(reference.begin(), reference.end()));
  }
}

}  // namespace
