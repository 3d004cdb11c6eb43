#include "app/component_types.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/object_properties.h"

namespace tg {

void RegisterFoundationTypes() {
  Register<CameraManager>();
  Register<ObjectPooled>();
  Register<ObjectProperties>();
  Register<ObjectStorage>();
}

}  // namespace tg
