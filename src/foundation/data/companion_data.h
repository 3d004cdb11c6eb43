#pragma once

#include "foundation/data/object_data.h"

namespace tg {

/// The colour of the values in the descriptions of heroes' and pets' skills.
inline constexpr std::string_view kSkillValueColor = "FEFFB1";

/// Turns a hero's or a pet's numbers at level 1 into those at `level`.
inline void ScaleToLevel(ObjectData& data, int level) {
  constexpr double kDamagePerLevel = 0.1, kHealthPerLevel = 0.2;
  data.damage *= 1 + kDamagePerLevel * (level - 1);
  data.maxHp *= 1 + kHealthPerLevel * (level - 1);
}

}  // namespace tg
