#pragma once

#include <cstddef>

namespace tg {

/// Storage for the objects of one class, kept together in blocks of their own. A pass over all the
/// walkers' movements then reads a few dense stretches of memory, where the heap would scatter them
/// among everything else that each walker owns. Slots that are given back are handed out again,
/// the last first; blocks are kept while the slab lasts, since what fills them is mostly pooled.
///
/// Under the address sanitizer each slot is a plain allocation of its own, so that a use after it
/// is given back is still caught.
class Slab {
 public:
  /// Each block is aligned to its size, which is how a slot finds its slab.
  static constexpr size_t kBlockBytes = size_t{64} << 10;
  /// What a block's first line holds.
  static constexpr size_t kHeaderBytes = 64;
  static constexpr size_t kLargestSlot = (kBlockBytes - kHeaderBytes) / 4;
#if __has_feature(address_sanitizer)
  static constexpr bool kSanitized = true;
#else
  static constexpr bool kSanitized = false;
#endif

  explicit Slab(size_t slotBytes);
  /// Frees the blocks, whatever is still in them.
  ~Slab();
  Slab(const Slab&) = delete;
  Slab& operator=(const Slab&) = delete;

  /// The one slab of T. It is never destroyed, since what it holds may outlive any other static.
  template <class T>
  static Slab& For() {
    static_assert(sizeof(T) <= kLargestSlot);
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static Slab& slab = *new Slab(sizeof(T));
    return slab;
  }

  size_t SlotBytes() const { return slotBytes; }

  void* Take();
  /// Returns a slot that any slab handed out to the slab that it came from.
  static void Give(void* slot);

 private:
  struct FreeSlot {
    FreeSlot* next;
  };

  size_t slotBytes;
  FreeSlot* free = nullptr;
  char* newestBlock = nullptr;
  /// Where the newest block has not been handed out yet, and its end.
  char *unused = nullptr, *end = nullptr;
};

}  // namespace tg
