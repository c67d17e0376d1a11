// The block pool of the history's items: slots of one item each, blocks given back to the heap
// once their last item goes, the block being filled kept and filled again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "views/text_message_pane/impl/ItemBlockPool.h"

namespace item_block_pool_test {

using text_message_pane_impl::ItemBlockPool;

constexpr int kBlock = ItemBlockPool::SlotsPerBlock;

// An item of an odd size, filled with its number so that an overlap of slots shows.
struct Item {
  char bytes[100];
};

void fill(void* storage, int number) { std::memset(storage, number % 251, sizeof(Item)); }

bool holds(const void* storage, int number) {
  const auto* bytes = static_cast<const unsigned char*>(storage);
  for (size_t i = 0; i < sizeof(Item); ++i) {
    if (bytes[i] != number % 251) return false;
  }
  return true;
}

TEST(ItemBlockPoolTest, SlotsAreDistinctAlignedAndBlocksGoWithTheirLastItem) {
  struct Case {
    const char* what;
    int count;
    // Which of the items (by number) go, in this order.
    std::function<std::vector<int>(int count)> released;
    int blocksAfter;
  };
  const auto ascending = [](int from, int to, int step) {
    std::vector<int> numbers;
    for (int i = from; i < to; i += step) numbers.push_back(i);
    return numbers;
  };
  const Case cases[] = {
      {"all in order", 3 * kBlock + 10, [&](int n) { return ascending(0, n, 1); }, 1},
      {"all in reverse",
       3 * kBlock + 10,
       [&](int n) {
         std::vector<int> numbers = ascending(0, n, 1);
         return std::vector<int>(numbers.rbegin(), numbers.rend());
       },
       1},
      {"every other item", 3 * kBlock, [&](int n) { return ascending(0, n, 2); }, 3},
      {"all but the first of each block",
       3 * kBlock + 1,
       [&](int n) {
         std::vector<int> numbers;
         for (int i = 0; i < n; ++i) {
           if (i % kBlock != 0) numbers.push_back(i);
         }
         return numbers;
       },
       4},
      {"the whole second block", 3 * kBlock, [&](int) { return ascending(kBlock, 2 * kBlock, 1); }, 2},
      {"a block that was exactly filled", kBlock, [&](int n) { return ascending(0, n, 1); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemBlockPool pool(sizeof(Item));
    std::vector<void*> items;
    for (int i = 0; i < c.count; ++i) {
      void* storage = pool.allocate();
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(storage) % alignof(std::max_align_t), 0u);
      fill(storage, i);
      items.push_back(storage);
    }
    EXPECT_EQ(pool.blockCount(), (c.count + kBlock - 1) / kBlock);
    std::set<int> gone;
    for (int number : c.released(c.count)) {
      pool.release(items[number]);
      gone.insert(number);
    }
    EXPECT_EQ(pool.blockCount(), c.blocksAfter);
    for (int i = 0; i < c.count; ++i) {
      if (!gone.count(i)) {
        EXPECT_TRUE(holds(items[i], i)) << i;
      }
    }
    // New items take fresh slots and leave the kept ones whole.
    std::vector<void*> more;
    for (int i = 0; i < kBlock + 1; ++i) {
      void* storage = pool.allocate();
      fill(storage, 1000 + i);
      more.push_back(storage);
    }
    for (int i = 0; i < c.count; ++i) {
      if (!gone.count(i)) {
        EXPECT_TRUE(holds(items[i], i)) << i;
      }
    }
    for (int i = 0; i < kBlock + 1; ++i) EXPECT_TRUE(holds(more[i], 1000 + i)) << i;
    for (void* storage : more) pool.release(storage);
    for (int i = 0; i < c.count; ++i) {
      if (!gone.count(i)) pool.release(items[i]);
    }
    EXPECT_EQ(pool.blockCount(), 1);
  }
}

}  // namespace item_block_pool_test
