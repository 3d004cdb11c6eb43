#include "app/component_types.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace tg {

void RegisterPlatformTypes() {
  // In alphabetical order.
  Register<Camera>();
  Register<DrawGroup>();
  Register<SortingGroup>();
}

}  // namespace tg
