/*
 * Carries the point from the main camera to the interface camera, then clamps it to the view
 * shrunk by half the element's size.
 */
#include "foundation/ui/hover_over.h"

#include "foundation/util/camera_manager.h"
#include "platform/assets/sprite.h"
#include "platform/ui/rect.h"

namespace tg {

void HoverOver(Rect& element, Vec3 point) {
  const Vec2 over = PositionChanger::Change(point, CameraManager::kMain, CameraManager::kUi);
  const Box view = CameraManager::GetCamera(CameraManager::kUi).View();
  const Vec2 half = element.Size() / (2 * kArtUnits);
  // The lower bound is applied last, so it wins for an element larger than the view.
  element.Owner().SetPosition(glm::max(glm::min(over, view.max - half), view.min + half));
}

}  // namespace tg
