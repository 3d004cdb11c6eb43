#include "app/component_types.h"

namespace tg {

void RegisterScreenTypes() {
  // In alphabetical order.
}

}  // namespace tg
