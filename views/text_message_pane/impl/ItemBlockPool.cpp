#include "views/text_message_pane/impl/ItemBlockPool.h"

#include <cstdlib>
#include <new>

namespace text_message_pane_impl {

namespace {

// Each slot starts with its block's address, so that a released item finds the block to count
// down; the item follows at the strictest alignment.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);

constexpr std::size_t roundUp(std::size_t size) { return (size + kHeaderSize - 1) / kHeaderSize * kHeaderSize; }

}  // namespace

struct ItemBlockPool::Block {
  int live = 0;
  int used = 0;
};

ItemBlockPool::ItemBlockPool(std::size_t itemSize) : m_slotSize(kHeaderSize + roundUp(itemSize)) {}

ItemBlockPool::~ItemBlockPool() {
  if (!m_current || m_current->live > 0) return;
  m_current->~Block();
  std::free(m_current);
}

ItemBlockPool::Block* ItemBlockPool::newBlock() {
  void* memory = std::malloc(kHeaderSize + m_slotSize * SlotsPerBlock);
  if (!memory) throw std::bad_alloc();
  ++m_blockCount;
  return new (memory) Block;
}

void* ItemBlockPool::allocate() {
  if (!m_current || m_current->used == SlotsPerBlock) m_current = newBlock();
  char* slot = reinterpret_cast<char*>(m_current) + kHeaderSize + m_slotSize * std::size_t(m_current->used);
  ++m_current->used;
  ++m_current->live;
  *reinterpret_cast<Block**>(slot) = m_current;
  return slot + kHeaderSize;
}

void ItemBlockPool::release(void* storage) {
  if (!storage) return;
  Block* block = *reinterpret_cast<Block**>(static_cast<char*>(storage) - kHeaderSize);
  if (--block->live > 0) return;
  if (block == m_current) {
    // Emptied while still being filled: it is filled again from the start.
    block->used = 0;
    return;
  }
  block->~Block();
  std::free(block);
  --m_blockCount;
}

}  // namespace text_message_pane_impl
