/*
 * Runs the five layer lists from the platform up to the screens, so that one call registers them
 * all.
 */
#include "app/component_types.h"

namespace tg {

// A new layer needs its declaration in the header and a call here; a list that is not called
// registers nothing.
void RegisterComponentTypes() {
  RegisterPlatformTypes();
  RegisterFoundationTypes();
  RegisterBattleTypes();
  RegisterCombatantTypes();
  RegisterScreenTypes();
}

}  // namespace tg
