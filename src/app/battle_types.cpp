#include "app/component_types.h"
#include "battle/movement/chase_movement.h"
#include "battle/movement/ghost_movement.h"
#include "battle/movement/parabol_movement.h"
#include "battle/movement/path_movement.h"
#include "battle/movement/target_movement.h"

namespace tg {

void RegisterBattleTypes() {
  Register<ChaseMovement>();
  Register<GhostMovement>();
  Register<ParabolMovement>();
  Register<PathMovement>();
  Register<TargetMovement>();
}

}  // namespace tg
