#pragma once

#include "platform/scene/template.h"

namespace tg {

/// Pops up a pooled label that reads "+amount", under `parent` and at `position` in the world.
void PopAmount(const Template& label, Object& parent, Vec3 position, int amount);

}  // namespace tg
