/*
 * Keeps a table of cameras by id for the run. Each enters itself in `OnCreate`, and `GetCamera`
 * fails for an id before that.
 */
#include "foundation/util/camera_manager.h"

#include <map>

namespace tg {
namespace {

struct Cameras : std::map<std::string, Handle<Camera>, std::less<>> {};

}  // namespace

Camera& CameraManager::GetCamera(std::string_view id) {
  const auto found = PerRun<Cameras>().find(id);
  if (found == PerRun<Cameras>().end() || !found->second) Fail("there is no camera '{}'", id);
  return *found->second;
}

void CameraManager::OnCreate() {
  Handle<Camera>& entry = PerRun<Cameras>()[id];
  // Only an entry that is still set is a duplicate; an empty one is filled again.
  if (entry) Fail("two cameras have the id '{}'", id);
  entry = Require<Camera>();
}

Vec3 PositionChanger::Change(Vec3 position, std::string_view camFrom, std::string_view camTo) {
  const Camera& from = CameraManager::GetCamera(camFrom);
  const Camera& to = CameraManager::GetCamera(camTo);
  // Keeps the depth relative to the camera: from one at z = -10 to one at z = -20, a point at 0
  // moves to -10.
  return {to.ScreenToWorld(from.WorldToScreen(position)),
          position.z - from.Position().z + to.Position().z};
}

}  // namespace tg
