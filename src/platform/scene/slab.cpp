#include "platform/scene/slab.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace tg {
namespace {

constexpr size_t kCacheLine = 64;

/// A slot larger than a line begins on one, so that what its first lines hold takes no more of
/// them.
size_t SlotSize(size_t bytes) {
  const size_t alignment = bytes > kCacheLine / 2 ? kCacheLine : alignof(std::max_align_t);
  return (bytes + alignment - 1) / alignment * alignment;
}

/// The first line of a block.
struct Header {
  Slab* owner;
  char* previousBlock;  ///< Of the same slab.
};

static_assert(sizeof(Header) <= Slab::kHeaderBytes && Slab::kHeaderBytes % kCacheLine == 0);

Header& HeaderOf(void* slot) {
  const size_t intoBlock = reinterpret_cast<uintptr_t>(slot) % Slab::kBlockBytes;
  return *reinterpret_cast<Header*>(static_cast<char*>(slot) - intoBlock);
}

}  // namespace

Slab::Slab(size_t slotBytes) : slotBytes(SlotSize(slotBytes)) {}

Slab::~Slab() {
  while (char* const block = newestBlock) {
    newestBlock = reinterpret_cast<Header*>(block)->previousBlock;
    std::free(block);
  }
}

void* Slab::Take() {
  if constexpr (kSanitized) return ::operator new(slotBytes);
  if (free) return std::exchange(free, free->next);
  if (static_cast<size_t>(end - unused) < slotBytes) {
    char* const block = static_cast<char*>(std::aligned_alloc(kBlockBytes, kBlockBytes));
    if (!block) throw std::bad_alloc();
    new (block) Header{this, std::exchange(newestBlock, block)};
    unused = block + kHeaderBytes;
    end = block + kBlockBytes;
  }
  return std::exchange(unused, unused + slotBytes);
}

void Slab::Give(void* slot) {
  if constexpr (kSanitized) return ::operator delete(slot);
  if (!slot) return;
  Slab& slab = *HeaderOf(slot).owner;
  slab.free = new (slot) FreeSlot{slab.free};
}

}  // namespace tg
