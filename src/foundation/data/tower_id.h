#pragma once

namespace tg {

/// The kinds of tower. The names are part of save keys and text keys.
enum class TowerID { none = -1, guard, archer, wizard, turret, lance, wolf, frost, storm };

}  // namespace tg
