/*
 * Gives each tracked object a slot, reusing those of destroyed ones.
 */
#include "platform/base/handle.h"

#include "platform/base/error.h"

namespace tg {

Tracked::Tracked() {
  if (freeSlots.empty()) {
    slot = generations.size();
    generations.push_back(0);
    return;
  }
  slot = freeSlots.back();
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  // Raised before the slot is reused, so old handles don't match its next occupant.
  ++generations[slot];
  freeSlots.push_back(slot);
}

void FailOnEmptyHandle() { Fail("a handle was used that is empty or whose target is destroyed"); }

}  // namespace tg
