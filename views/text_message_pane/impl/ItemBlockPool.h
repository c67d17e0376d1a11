#pragma once
// Memory for the history's message items. A room opens with one item per message, thousands made
// at once and deleted together when it closes: taking them from blocks of many costs a fraction of
// one heap allocation each. A block goes back to the heap as soon as its last item is deleted (the
// block being filled is kept for the next items). Only the GUI thread makes and deletes items.
#include <cstddef>

namespace text_message_pane_impl {

class ItemBlockPool {
 public:
  static constexpr int SlotsPerBlock = 256;

  explicit ItemBlockPool(std::size_t itemSize);
  // Gives back the block being filled when no item of it is left; a block with items left stays
  // with them.
  ~ItemBlockPool();
  ItemBlockPool(const ItemBlockPool&) = delete;
  ItemBlockPool& operator=(const ItemBlockPool&) = delete;

  // Storage for one item of at most the pool's item size.
  void* allocate();
  void release(void* storage);

  // Blocks taken from the heap and not yet returned.
  int blockCount() const { return m_blockCount; }

 private:
  struct Block;

  Block* newBlock();

  const std::size_t m_slotSize;
  Block* m_current = nullptr;
  int m_blockCount = 0;
};

}  // namespace text_message_pane_impl
