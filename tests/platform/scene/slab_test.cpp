/*
 * Checks an allocator that cuts slots of one size from larger blocks: the slots are aligned, don't
 * overlap, and are reused in a fixed order. Fill takes slots and stamps each, and the tests then
 * read the stamps back or return chosen slots. Slab::Give is static and gets nothing but the
 * address, so the slot alone must lead back to its slab. The last test reaches the slab of a
 * component class through that class's factory.
 */
#include "platform/scene/slab.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <vector>

#include "platform/scene/component.h"
#include "support/game_test.h"

namespace tg {
namespace {

struct Slot {
  unsigned char* start;
  unsigned char mark;
};

/// Takes enough slots to fill a few blocks, and marks each all over with a byte of its own.
std::vector<Slot> Fill(Slab& slab, size_t bytes) {
  // Five slots more than three times kBlockBytes can hold, so that Fill has to go beyond three
  // blocks.
  const size_t count = 3 * Slab::kBlockBytes / slab.SlotBytes() + 5;
  std::vector<Slot> slots;
  for (size_t i = 0; i < count; ++i) {
    // The mark wraps round after 256 slots, but neighbours still differ, which is what shows an
    // overlap.
    slots.push_back({static_cast<unsigned char*>(slab.Take()), static_cast<unsigned char>(i)});
    std::memset(slots.back().start, slots.back().mark, bytes);
  }
  return slots;
}

TEST(SlabTest, SlotsAreAlignedApartAndEachKeepsWhatIsWrittenInIt) {
  for (const size_t bytes : {size_t{1}, size_t{16}, size_t{17}, size_t{232}, Slab::kLargestSlot}) {
    SCOPED_TRACE(bytes);
    Slab slab(bytes);
    EXPECT_GE(slab.SlotBytes(), bytes);
    EXPECT_EQ(slab.SlotBytes() % alignof(std::max_align_t), 0u);
    const std::vector<Slot> slots = Fill(slab, bytes);
    // Checked after all slots have been written: a slot that reached into an earlier one would
    // have left its own mark there.
    for (const Slot& slot : slots) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(slot.start) % alignof(std::max_align_t), 0u);
      EXPECT_EQ(std::count(slot.start, slot.start + bytes, slot.mark), bytes);
    }
    for (const Slot& slot : slots) Slab::Give(slot.start);
  }
}

TEST(SlabTest, ASlotGoesBackToItsOwnSlabAndIsTakenAgainFirst) {
  if constexpr (Slab::kSanitized) GTEST_SKIP() << "each slot is a plain allocation";
  Slab small(24), large(400);
  void* const fromSmall = small.Take();
  void* const fromLarge = large.Take();
  // Given back in an order that mixes the two slabs. If both slots landed in one list, the takes
  // below would swap them.
  Slab::Give(fromLarge);
  Slab::Give(fromSmall);
  EXPECT_EQ(large.Take(), fromLarge);
  EXPECT_EQ(small.Take(), fromSmall);
  // The same with slots of several blocks: the last given back is the first taken.
  const std::vector<Slot> slots = Fill(small, 24);
  // Given back as first, last, middle, and so taken again as middle, last, first, whichever blocks
  // they lie in.
  const std::vector<void*> given{slots[0].start, slots.back().start, slots[slots.size() / 2].start};
  for (void* slot : given) Slab::Give(slot);
  for (void* slot : std::views::reverse(given)) EXPECT_EQ(small.Take(), slot);
}

struct Tiny : Component {
  int number = 0;
};

TEST(SlabTest, TheComponentsOfAClassLieSideBySide) {
  if constexpr (Slab::kSanitized) GTEST_SKIP() << "each slot is a plain allocation";
  std::vector<std::unique_ptr<Component>> made(3);
  for (auto& component : made) component = TypeOf<Tiny>().make();
  const auto at = [&](int i) { return reinterpret_cast<uintptr_t>(made[i].get()); };
  // The step is the slot size, which may be more than sizeof(Tiny). Even steps need slots that
  // were not used before: one freed earlier would be handed out first and break the row.
  const size_t stride = Slab::For<Tiny>().SlotBytes();
  EXPECT_EQ(at(1) - at(0), stride);
  EXPECT_EQ(at(2) - at(1), stride);
  // One that is made after another has gone takes its place.
  const uintptr_t second = at(1);
  made[1].reset();
  made[1] = TypeOf<Tiny>().make();
  EXPECT_EQ(at(1), second);
}

}  // namespace
}  // namespace tg
