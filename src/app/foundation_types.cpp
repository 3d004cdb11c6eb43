#include "app/component_types.h"

namespace tg {

void RegisterFoundationTypes() {
  // In alphabetical order.
}

}  // namespace tg
