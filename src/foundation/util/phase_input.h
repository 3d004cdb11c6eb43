#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/input/pointers.h"

namespace tg {

/// Tests of what in the interface lies under the player's fingers.
namespace PhaseInput {

/// Everything that is hit: under each finger, or under the last place of the pointer when none is
/// down.
std::vector<Object*> Hits();

bool IsPointerOverObject(const Object& target);
bool IsPointerOverObject(LayerMask mask);
inline bool IsPointerOverObject() { return !Hits().empty(); }

/// The T of each object that is hit; null for one that has none.
template <class T>
std::vector<T*> GetOverComponent() {
  std::vector<T*> found;
  for (const Object* hit : Hits()) found.push_back(hit->Get<T>());
  return found;
}

}  // namespace PhaseInput
}  // namespace tg
