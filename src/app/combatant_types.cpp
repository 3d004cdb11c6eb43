#include "app/component_types.h"

namespace tg {

void RegisterCombatantTypes() {
  // In alphabetical order.
}

}  // namespace tg
