#include "foundation/util/phase_input.h"

namespace tg {

std::vector<Object*> PhaseInput::Hits() {
  if (!Input::IsHeld()) return Pointers::RaycastInterface(Input::Position());
  std::vector<Object*> hits;
  for (const Touch& touch : Input::Touches()) {
    std::ranges::copy(Pointers::RaycastInterface(touch.position), std::back_inserter(hits));
  }
  return hits;
}

bool PhaseInput::IsPointerOverObject(const Object& target) {
  return std::ranges::any_of(Hits(), [&](const Object* hit) { return hit->IsWithin(target); });
}

// An element is on its own layer and on those of everything above it, so a canvas can name one for
// all.
bool PhaseInput::IsPointerOverObject(LayerMask mask) {
  return std::ranges::any_of(Hits(), [mask](const Object* hit) {
    while (hit && !mask.Has(hit->GetLayer())) hit = hit->Parent();
    return hit != nullptr;
  });
}

}  // namespace tg
