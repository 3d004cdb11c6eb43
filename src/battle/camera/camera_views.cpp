/*
 * Sets the camera's size from the screen's shape, and changes it over several frames for the
 * opening and for flights to a point. Both routines measure by CameraFit's full size, so its
 * OnCreate must have run before them. Camera_Movement is switched off during the opening, and held
 * back by a condition during a flight.
 */
#include "battle/camera/camera_views.h"

#include "battle/camera/camera_movement.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace tg {
namespace {

constexpr float kOpeningZoom = 0.85f, kOpeningSeconds = 1;
constexpr float kFlyAcceleration = 1.05f;

}  // namespace

void CameraFit::OnCreate() {
  designSize = Require<Camera>()->size;
  Require<Camera>()->size = fittedSize = FullSize();
}

// A window, unlike a phone, may change its shape. The zoom stays as the player has set it.
void CameraFit::OnFrame() {
  if (FullSize() == fittedSize) return;
  // The ratio keeps the zoom: a size of 6 under a full 10 becomes 7.2 under a full 12.
  Require<Camera>()->size *= FullSize() / fittedSize;
  fittedSize = FullSize();
  if (Camera_Movement* rig = Camera_Movement::Instance()) rig->MoveTo(rig->Position());
}

float CameraFit::FullSize() const {
  // A design size of 5 for 16:9 stays 5 on such a screen and becomes about 6.67 on a 4:3 one.
  return designSize * resolution.x / resolution.y / Screen::Aspect();
}

Routine Camera_ViewStart::IEOpen() {
  Camera& camera = *Owner().RequireInChildren<Camera>();
  const CameraFit& fit = *camera.Require<CameraFit>();
  complete = false;
  Camera_Movement::SetActive(false);
  camera.size *= kOpeningZoom;
  co_await Seconds(kOpeningSeconds);
  while (camera.size != fit.FullSize()) {
    // The full size is read anew each frame, so a window reshaped meanwhile moves the goal too.
    camera.size = MoveTowards(camera.size, fit.FullSize(), camera.size / 3 * Clock::Step());
    co_await NextFrame();
  }
  Camera_Movement::SetActive(true);
  complete = true;
}

RoutineHandle Camera_View::ViewIn(Vec3 point, float speed, float zoomSize) {
  return Instance()->Restart(Instance()->IEViewTo(point, speed, zoomSize));
}

void Camera_View::OnStart() {
  Require<Camera_Movement>()->conditions.emplace_back([this] { return !activate; });
}

Routine Camera_View::IEViewTo(Vec2 point, float speed, float zoomSize) {
  Camera& camera = *Owner().RequireInChildren<Camera>();
  const float startSize = camera.size, size = camera.Require<CameraFit>()->FullSize() * zoomSize;
  // The goal is worked out for the size at the flight's end, not the present one.
  const Vec2 start = Position(), goal = Require<Camera_Movement>()->GetPosInMap(point, size);
  activate = true;
  for (float done = 0; done < 1 && start != goal; speed *= kFlyAcceleration) {
    done = std::min(1.f, done + Clock::RealStep() * speed);
    Owner().SetPosition(glm::mix(start, goal, done));
    camera.size = std::lerp(startSize, size, done);
    co_await NextFrame();
  }
  activate = false;
}

}  // namespace tg
