#include "battle/camera/camera_zoom.h"

#include "battle/camera/camera_views.h"
#include "platform/assets/sprite.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tg {
namespace {

constexpr float kEasingIn = 5, kEasingOut = 10;

}  // namespace

void Camera_Zoom::Describe(Fields& fields) {
  fields.Optional("layerBlock", layerBlock);
  fields.Optional("zoomScale", zoomScale);
  fields.Optional("closest", closest);
}

void Camera_Zoom::OnCreate() {
  Singleton::OnCreate();
  cameraView = Owner().RequireInChildren<Camera>();
  // The view zooms in on the field, so the pages that it draws are kept whole from the start, while
  // the battle is made under its curtain, and not when the player first zooms in.
  for (const Sheet* sheet : AllSheets()) {
    if (sheet->atlas && sheet->kept) WantWhole(*sheet);
  }
}

void Camera_Zoom::OnLateFrame() {
  const bool asked = Input::Touches().size() >= 2 || Input::WheelPinch() != 1;
  if (asked && conditions.AllHold() && !Camera_Movement::IsBlocked(layerBlock)) {
    if (Input::WheelPinch() != 1)
      target = Limited(target.value_or(cameraView->size) / Input::WheelPinch());
    Pinch();
  } else {
    touchCount = 0;
  }
  if (!target) return;

  const float size = cameraView->size;
  const float share = std::min(1.f, (*target > size ? kEasingOut : kEasingIn) * Clock::RealStep());
  const bool there = std::abs(*target - size) < 0.005f;
  Resize(there ? *target : std::lerp(size, *target, share));
  if (there) target.reset();
}

float Camera_Zoom::FullSize() const { return cameraView->Require<CameraFit>()->FullSize(); }

// The spread is measured on the screen; in the world it would change with the zoom itself.
void Camera_Zoom::Pinch() {
  float spread = 0;
  for (const auto& touch : Input::Touches())
    spread += glm::distance(touch.position, Input::Position());
  if (spread == 0) return;
  if (const int touches = Input::Touches().size(); std::exchange(touchCount, touches) != touches) {
    startSize = cameraView->size;
    dPush = spread;
  }
  target = Limited(startSize + zoomScale * (startSize * dPush / spread - startSize));
  // At a limit the pinch takes a new hold, so that reversing it acts at once.
  dPush = spread * (startSize + (*target - startSize) / zoomScale) / startSize;
}

void Camera_Zoom::Resize(float size) {
  cameraView->size = size;
  Require<Camera_Movement>()->MoveTo(Position());
}

}  // namespace tg
