/*
 * Checks a cache of bounded size that drops its least recently used record when an insertion goes
 * past the capacity. Looking a held record up with value() or inserting it again counts as a use,
 * while contains() does not, so the tests can look into a cache without changing which record goes
 * next. Access ids come from a counter shared by the caches of one record type, so those of held
 * records are compared with each other and not with fixed numbers.
 */
#include <gtest/gtest.h>

#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "storage_cache/impl/ExpiringCache.h"

using storage_cache_impl::ExpiringCache;

namespace {

constexpr qint64 Capacity = 1024;

Attachment attachment(qint64 id, const QString& fileName = "f.txt") {
  return Attachment(id, 100 + id, 7, AttachmentState(AttachmentState::ReadyForDownloadFromServerToClient),
                    fileName, 10, QByteArray(), AttachmentProperties(), 1, 2);
}

// A full attachment cache holding the ids 1..Capacity, inserted in that order.
void fill(ExpiringCache<Attachment>* cache) {
  // Ascending order makes 1 the least recently used and 2 the next, which is why the cases below
  // expect one of these two to go.
  for (qint64 id = 1; id <= Capacity; ++id)
    cache->insert(id, attachment(id));
}

}  // namespace

// Which id the insertion past the capacity drops, after various touches of the first id.
TEST(ExpiringCacheTest, EvictsTheLeastRecentlyUsedRecord) {
  struct Case {
    const char* name;
    std::function<void(ExpiringCache<Attachment>*)> touch;
    qint64 evicted;
  };
  const QList<Case> cases = {
      {"insert only", [](ExpiringCache<Attachment>*) {}, 1},
      {"value is a use", [](ExpiringCache<Attachment>* c) { c->value(1); }, 2},
      {"contains is not a use", [](ExpiringCache<Attachment>* c) { (void)c->contains(1); }, 1},
      {"re-insert is a use", [](ExpiringCache<Attachment>* c) { c->insert(1, attachment(1, "new")); }, 2},
      {"value of an absent id changes nothing", [](ExpiringCache<Attachment>* c) { c->value(5000); }, 1},
      {"remove of an absent id changes nothing", [](ExpiringCache<Attachment>* c) { c->remove(5000); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpiringCache<Attachment> cache(Capacity);
    fill(&cache);
    c.touch(&cache);
    EXPECT_EQ(cache.size(), Capacity);
    cache.insert(Capacity + 1, attachment(Capacity + 1));
    EXPECT_EQ(cache.size(), Capacity);
    EXPECT_FALSE(cache.contains(c.evicted));
    EXPECT_TRUE(cache.contains(Capacity + 1));
    // The size is still 1024 and 1025 is in, so exactly one of the old ids may be missing.
    for (qint64 id = 1; id <= Capacity; ++id) {
      if (id != c.evicted) {
        ASSERT_TRUE(cache.contains(id)) << id;
      }
    }
  }
}

TEST(ExpiringCacheTest, InsertReplacesTheRecordAndKeepsTheSize) {
  ExpiringCache<Attachment> cache(3);
  cache.insert(1, attachment(1, "a"));
  cache.insert(2, attachment(2));
  cache.insert(1, attachment(1, "b"));
  EXPECT_EQ(cache.size(), 2);
  EXPECT_EQ(cache.value(1).fileName(), "b");
  EXPECT_GT(cache.accessId(1), cache.accessId(2));
}

TEST(ExpiringCacheTest, MissGivesTheNullRecord) {
  ExpiringCache<TextMessage> cache(10);
  // The miss must not store the null record it returns, so the size stays 0 and the access id of 3
  // is -1.
  EXPECT_TRUE(cache.value(3).isNull());
  EXPECT_EQ(cache.size(), 0);
  EXPECT_EQ(cache.accessId(3), -1);
  cache.remove(3);
  EXPECT_EQ(cache.size(), 0);
}

TEST(ExpiringCacheTest, ClearEmptiesAndAccessIdsAreNeverReused) {
  ExpiringCache<Attachment> cache(8);
  cache.insert(1, attachment(1));
  cache.insert(2, attachment(2));
  // Read before clear(), after which id 2 has no access id left to compare with.
  const qint64 highest = cache.accessId(2);
  cache.clear();
  EXPECT_EQ(cache.size(), 0);
  EXPECT_FALSE(cache.contains(1));
  cache.insert(1, attachment(1));
  EXPECT_GT(cache.accessId(1), highest);
  EXPECT_EQ(cache.capacity(), 8);
}

// Two profiles' caches share one counter per record type, yet each evicts by its own uses.
TEST(ExpiringCacheTest, CachesOfOneTypeShareTheCounterButNotTheOrder) {
  ExpiringCache<Attachment> first(2);
  ExpiringCache<Attachment> second(2);
  first.insert(1, attachment(1));
  second.insert(1, attachment(1));
  first.insert(2, attachment(2));
  second.insert(2, attachment(2));
  // If the first insertion got n, the four got n, n + 1, n + 2 and n + 3 in turn across both
  // caches.
  EXPECT_EQ(second.accessId(1), first.accessId(1) + 1);
  EXPECT_EQ(first.accessId(2), second.accessId(1) + 1);

  // This use leaves 2 as the oldest in the first cache, while the second still has 1 as its
  // oldest, so the same insertion of 3 drops different ids.
  first.value(1);
  first.insert(3, attachment(3));
  second.insert(3, attachment(3));
  EXPECT_TRUE(first.contains(1));
  EXPECT_FALSE(first.contains(2));
  EXPECT_FALSE(second.contains(1));
  EXPECT_TRUE(second.contains(2));
}

TEST(ExpiringCacheTest, ZeroCapacityKeepsNothing) {
  ExpiringCache<TextMessage> cache(0);
  cache.insert(1, TextMessage());
  EXPECT_EQ(cache.size(), 0);
  EXPECT_FALSE(cache.contains(1));
}
