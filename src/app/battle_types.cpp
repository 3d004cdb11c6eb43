#include "app/component_types.h"

namespace tg {

void RegisterBattleTypes() {
  // In alphabetical order.
}

}  // namespace tg
