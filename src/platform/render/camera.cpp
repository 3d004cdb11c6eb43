/*
 * Keeps the enabled cameras in a list sorted by `order`, and converts between pixels and the
 * world. OnEnable and OnDisable maintain the list, and All and Showing read it. Both conversions
 * go through View and Pixels, so the shape of the target or the screen decides the result.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace tg {
namespace {

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

std::span<Camera* const> Camera::All() { return PerRun<LiveCameras>(); }

Camera* Camera::Showing(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    const SortingGroup* group = above->Get<SortingGroup>();
    if (group && group->camera) return group->camera;
  }
  const auto found = std::ranges::find_if(
      All(), [](const Camera* camera) { return camera->world && !camera->target; });
  return found == All().end() ? nullptr : *found;
}

void Camera::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("order", order);
  fields.Optional("world", world);
  fields.Optional("background", background);
}

void Camera::OnEnable() {
  LiveCameras& cameras = PerRun<LiveCameras>();
  // Cameras of equal order stay in the order they were enabled. The list isn't sorted again, so
  // changing `order` on a live camera doesn't move it.
  cameras.insert(std::ranges::upper_bound(cameras, order, {}, &Camera::order), this);
}

void Camera::OnDisable() { std::erase(PerRun<LiveCameras>(), this); }

Vec2 Camera::Pixels() const { return target ? Vec2(target->Size()) : Screen::Size(); }

Box Camera::View() const {
  // With size 5 on a 1280x720 screen, half is about (8.89, 5).
  const Vec2 centre = Position(), half(size * (Pixels().x / Pixels().y), size);
  return {centre - half, centre + half};
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
  const Box view = View();
  return view.min + pixels / Pixels() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Box view = View();
  return (point - view.min) / view.Size() * Pixels();
}

}  // namespace tg
