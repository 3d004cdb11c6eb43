/*
 * Searches the manager's direct children before its listed objects, so a child wins over a listed
 * object of the same name.
 */
#include "battle/map/scene_object_manager.h"

namespace tg {

Object* SceneObjectManager::GetObject(std::string_view name) {
  for (const auto& child : Instance()->Owner().Children()) {
    if (child->Name() == name) return child.get();
  }
  for (Object* object : Instance()->objects) {
    if (object && object->Name() == name) return object;
  }
  return nullptr;
}

}  // namespace tg
