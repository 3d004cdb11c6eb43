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

}  // namespace PhaseInput
}  // namespace tg
