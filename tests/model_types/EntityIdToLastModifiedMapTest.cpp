/*
 * Checks how a map of entity ids to modification times is cut by id range, asked for its newest
 * ids, and split into pages with checksums. A page covers a run of neighbouring entries in id
 * order and hashes their ids and times; the page list then hashes the page checksums, so a changed
 * time shows first in its page and then in the whole list. The expected digests are fixed values,
 * so a change to the byte layout, the entry order or the page borders makes these tests fail.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <limits>

#include "model_types/EntityIdToLastModifiedMap.h"
#include "support/HexBytes.h"

// The expected digests were computed apart from this code (SHA-1 over the bytes written out by
// hand: id and time as signed 64-bit little-endian per entry); the server hashes the same bytes.

namespace {

// Built once and shared by several tests, which the const reference keeps from changing it. The
// last time has eight different bytes, so a swapped byte order would give another digest.
const EntityIdToLastModifiedMap& threeEntries() {
  static const EntityIdToLastModifiedMap map = {
      {-5, 1700000000000}, {7, -1}, {300, 0x0102030405060708}};
  return map;
}

}  // namespace

TEST(EntityIdRangeTest, NullRangeBoundsAndText) {
  // The null range has the bounds 0..0 and therefore contains id 0. It still differs from an
  // explicit EntityIdRange(0, 0), as the comparison further down shows.
  const EntityIdRange null;
  EXPECT_TRUE(null.isNull());
  EXPECT_TRUE(null.isInRange(0));
  EXPECT_FALSE(null.isInRange(1));
  EXPECT_EQ(null.toString(), "QString EntityIdRange[Null]");

  const EntityIdRange range(-3, 8);
  EXPECT_FALSE(range.isNull());
  struct Case {
    qint64 id;
    bool inRange;
  };
  // Both bounds belong to the range: -3 and 8 are inside, -4 and 9 just outside.
  for (const Case& c : QList<Case>{{-4, false}, {-3, true}, {0, true}, {8, true}, {9, false}})
    EXPECT_EQ(range.isInRange(c.id), c.inRange) << c.id;
  // A range with its bounds the wrong way round is allowed and contains nothing.
  EXPECT_FALSE(EntityIdRange(6, 2).isInRange(4));
  EXPECT_EQ(range.toString(), "QString EntityIdRange[-3..8]");
  EXPECT_NE(EntityIdRange(0, 0), null);
  EXPECT_EQ(range, EntityIdRange(-3, 8));
}

TEST(EntityIdToLastModifiedMapTest, EntityIdsSubmapAndText) {
  const EntityIdToLastModifiedMap map = {{6, 60}, {1, 10}, {7, 70}, {2, 20}};
  EXPECT_EQ(map.entityIds(), FlatSet<qint64>({1, 2, 6, 7}));

  struct Case {
    EntityIdRange range;
    QList<qint64> ids;
  };
  // Bounds need not be held ids: 3..5 falls into the gap between 2 and 6 and gives nothing, while
  // -100..100 reaches past both ends and gives the whole map.
  const QList<Case> cases = {
      {EntityIdRange(2, 6), {2, 6}},
      {EntityIdRange(6, 2), {}},
      {EntityIdRange(3, 5), {}},
      {EntityIdRange(-100, 100), {1, 2, 6, 7}},
      {EntityIdRange(7, 7), {7}},
      {EntityIdRange(), {}},  // the null range is 0..0
  };
  for (const Case& c : cases) {
    const EntityIdToLastModifiedMap submap = map.submap(c.range);
    EXPECT_EQ(submap.keys(), c.ids) << c.range.toString().toStdString();
    for (qint64 id : c.ids)
      EXPECT_EQ(submap.value(id), map.value(id));
  }
  // The submap of the null range is not empty by definition: an entry with id 0 lies within it.
  EXPECT_EQ(EntityIdToLastModifiedMap({{0, 5}}).submap(EntityIdRange()).size(), 1);

  EXPECT_EQ(threeEntries().toString(),
            "EntityIdToLastModifiedMap[-5:1700000000000, 7:-1, 300:72623859790382856]");
  EXPECT_EQ(EntityIdToLastModifiedMap().toString(), "EntityIdToLastModifiedMap[]");
}

TEST(EntityIdToLastModifiedMapTest, LatestEntityIds) {
  // All times are equal, so the ids alone decide which entries count as latest.
  const EntityIdToLastModifiedMap map = {{3, 0}, {6, 0}, {7, 0}, {9, 0}};
  struct Case {
    qint64 afterId;
    qint64 maxCount;
    QList<qint64> expected;
  };
  // The ids above afterId, itself excluded, are cut down to the maxCount highest and stay in
  // ascending order. After 5 come 6, 7 and 9, and a count of 2 leaves 7 and 9. A negative count
  // means no limit, while 0 gives nothing.
  const QList<Case> cases = {
      {5, 2, {7, 9}},   {5, -1, {6, 7, 9}}, {5, 0, {}},      {9, 10, {}},
      {-100, 10, {3, 6, 7, 9}}, {2, 3, {6, 7, 9}}, {6, 100, {7, 9}}, {-100, -7, {3, 6, 7, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map.latestEntityIds(c.afterId, c.maxCount).list(), c.expected)
        << c.afterId << " " << c.maxCount;
  }
  EXPECT_TRUE(EntityIdToLastModifiedMap().latestEntityIds(0, 5).isEmpty());
}

TEST(EntityIdToLastModifiedMapTest, PagesAndChecksumsAreByteExact) {
  // No entries give no pages, not one empty page. The empty list still has a checksum, the SHA-1
  // of no input.
  EXPECT_TRUE(EntityIdToLastModifiedMap().paginate(100).isEmpty());
  EXPECT_EQ(EntityPageList().calculateChecksum(), hex("da39a3ee5e6b4b0d3255bfef95601890afd80709"));

  // 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00
  const EntityPageList single = EntityIdToLastModifiedMap({{1, 2}}).paginate(100);
  ASSERT_EQ(single.size(), 1);
  EXPECT_EQ(single.at(0), EntityPage(1, 1, hex("bfc7e924eea68b337b7599cc5e3dcbda910e662d")));

  // Negative ids and times in two's complement; a time that shows the byte order.
  const EntityPageList two = threeEntries().paginate(2);
  // The bounds of a page are the first and last ids it really holds, and the last page may be
  // short: 300 stands alone.
  ASSERT_EQ(two.size(), 2);
  EXPECT_EQ(two.at(0), EntityPage(-5, 7, hex("49d4eeea25f62c5861c392bcd7cda66ded3b01d8")));
  EXPECT_EQ(two.at(1), EntityPage(300, 300, hex("4d1a70d9e046f7f4e830a11c5a8bc866e2d88165")));
  EXPECT_EQ(two.calculateChecksum(), hex("281819b11f08a688748af90916c325ff52417596"));

  // The lowest id and the highest time must each go into the hash as a full 64-bit value.
  const EntityPageList extreme =
      EntityIdToLastModifiedMap({{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}})
          .paginate(1);
  EXPECT_EQ(extreme.at(0).checksum(), hex("958aa66c43cbbe7997188813c2557e66b6566b94"));
}

TEST(EntityIdToLastModifiedMapTest, PageSizeBelowOneGivesOnePagePerEntry) {
  // The page of 300 has the same checksum as in the split by two above, since it depends on
  // nothing but the entries of its own page.
  const QList<EntityPage> expected = {
      EntityPage(-5, -5, hex("7a817c44e244f76f6154718233c12ef4d264772d")),
      EntityPage(7, 7, hex("bc9a9af8baf4eae801307d7f97cfd46bd693178b")),
      EntityPage(300, 300, hex("4d1a70d9e046f7f4e830a11c5a8bc866e2d88165")),
  };
  // Zero and negative sizes count as 1. The lowest qint64 is included because negating it or
  // subtracting from it would overflow.
  for (qint64 pageSize : {qint64(1), qint64(0), qint64(-5), std::numeric_limits<qint64>::min()}) {
    const EntityPageList pages = threeEntries().paginate(pageSize);
    EXPECT_EQ(pages.pages(), expected) << pageSize;
    // The same entries split by two have another list checksum, so two sides can compare list
    // checksums only if they use the same page size.
    EXPECT_EQ(pages.calculateChecksum(), hex("8cee44b802c5c42545bc96a67fbe47d547a6b91c")) << pageSize;
  }
  // A size equal to the number of entries gives one full page and no empty one after it.
  EXPECT_EQ(threeEntries().paginate(3).size(), 1);
  // Adding a position to this size, or rounding up with it, would overflow, so the paging must do
  // without such sums.
  EXPECT_EQ(threeEntries().paginate(std::numeric_limits<qint64>::max()).size(), 1);
}

TEST(EntityIdToLastModifiedMapTest, HundredEntryPagesOfTwoHundredFiftyEntries) {
  EntityIdToLastModifiedMap map;
  for (qint64 id = 1; id <= 250; ++id)
    map.insert(id, id * 1000);
  const EntityPageList pages = map.paginate(100);
  const QList<EntityPage> expected = {
      EntityPage(1, 100, hex("6578bd17b914468bd70dbabfcf5fcdae9adff188")),
      EntityPage(101, 200, hex("129c91fbd8a5a18d10a10602c0cd999d7d21ea3b")),
      EntityPage(201, 250, hex("f3a185840c3a45a7ee24bb3e1a00ba11791902f7")),
  };
  EXPECT_EQ(pages.pages(), expected);
  EXPECT_EQ(pages.calculateChecksum(), hex("d95c4e11ab99067176f8f7eb425380fa18817922"));

  // One changed time changes the checksum of its own page only.
  EntityIdToLastModifiedMap changed = map;
  // Replaces the time 150000 of an id already held. The number of entries stays 250, so the page
  // borders do not move.
  changed.insert(150, 150001);
  const EntityPageList changedPages = changed.paginate(100);
  ASSERT_EQ(changedPages.size(), 3);
  EXPECT_EQ(changedPages.at(0), pages.at(0));
  EXPECT_EQ(changedPages.at(1).minEntityId(), 101);
  EXPECT_EQ(changedPages.at(1).maxEntityId(), 200);
  EXPECT_NE(changedPages.at(1).checksum(), pages.at(1).checksum());
  EXPECT_EQ(changedPages.at(2), pages.at(2));
  EXPECT_NE(changedPages.calculateChecksum(), pages.calculateChecksum());
}

TEST(EntityPageTest, EqualityAndText) {
  const QByteArray digest = hex("bfc7e924eea68b337b7599cc5e3dcbda910e662d");
  const EntityPage page(1, 1, digest);
  EXPECT_EQ(page, EntityPage(1, 1, digest));
  // A checksum one byte shorter makes the pages differ.
  EXPECT_NE(page, EntityPage(1, 1, digest.left(19)));
  EXPECT_NE(page, EntityPage(0, 1, digest));
  EXPECT_NE(page, EntityPage(1, 2, digest));
  // QByteArray treats a null and an empty array as equal, and so do the pages that hold them.
  EXPECT_EQ(EntityPage(1, 2, QByteArray()), EntityPage(1, 2, QByteArray("")));
  EXPECT_EQ(page.toString(),
            "QString EntityPage[m_minEntityId=1, m_maxEntityId=1, "
            "m_checksum=bfc7e924eea68b337b7599cc5e3dcbda910e662d]");

  EXPECT_EQ(EntityPageList().toString(), "EntityPageList[]");
  // The dash between the bounds is a plain separator, so a page from -5 to 7 reads as -5-7.
  EXPECT_EQ(EntityPageList({page, EntityPage(-5, 7, hex("00ff"))}).toString(),
            "EntityPageList[{1-1:bfc7e924eea68b337b7599cc5e3dcbda910e662d}, {-5-7:00ff}]");
}

TEST(EntityPageTest, ListChecksumHashesThePageChecksumsOnly) {
  // The ids of the pages are not hashed, and nothing is put between the checksums.
  const EntityPageList list({EntityPage(1, 2, "ab"), EntityPage(3, 4, "cd")});
  // Other ids and another split, but "a" and "bcd" join to the same "abcd" as "ab" and "cd". The
  // checksums are taken as given, whatever their length.
  const EntityPageList sameChecksums({EntityPage(-9, 9, "a"), EntityPage(10, 11, "bcd")});
  const QByteArray expected = QCryptographicHash::hash("abcd", QCryptographicHash::Sha1);
  EXPECT_EQ(list.calculateChecksum(), expected);
  EXPECT_EQ(sameChecksums.calculateChecksum(), expected);
}
