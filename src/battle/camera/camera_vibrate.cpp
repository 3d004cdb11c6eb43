/*
 * Offsets the camera along y by a sine whose amplitude falls evenly from `A` to zero over `time`,
 * then returns it to its local origin.
 */
#include "battle/camera/camera_vibrate.h"

namespace tg {

void CameraVibrate::Describe(Fields& fields) {
  fields.Required("cam", cam);
  fields.Optional("A", A);
  fields.Optional("intensity", intensity);
}

Routine CameraVibrate::IEVibrate(float time) {
  for (float t = Clock::Step(); t < time; t += Clock::Step()) {
    cam->SetLocalPosition(Vec2(0, A * (1 - t / time) * std::sin(t * intensity * 10)));
    co_await NextFrame();
  }
  cam->SetLocalPosition(Vec2(0));
}

}  // namespace tg
