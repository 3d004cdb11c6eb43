/*
 * Plays the pointing hand's gesture in an endless loop until TurnOff. Both forms of Hint end in
 * the same coroutine, and a tap is a drag whose ends are equal. All waits and steps use real time,
 * because hints stop the game's.
 */
#include "screens/lessons/hand.h"

#include "battle/camera/camera_movement.h"
#include "battle/camera/camera_zoom.h"
#include "platform/ui/rect.h"

namespace tg {
namespace {

constexpr float kGlideSpeed = 5, kRestAfterDrag = 0.5f;
constexpr float kInterfaceUnits = 100, kLineHeight = 65;

}  // namespace

void Hand::Describe(Fields& fields) {
  fields.Optional("stateDown", stateDown);
  fields.Optional("stateUp", stateUp);
  fields.Required("line", line);
  fields.Required("panel", panel);
  fields.Required("maskObj", maskObj);
}

void Hand::OnCreate() {
  Singleton::OnCreate();
  animate = Owner().RequireInChildren<Skeleton>();
  TurnOff();
}

void Hand::Hint(Vec2 position) {
  panel->SetActive(true);
  maskObj->SetActive(true);
  maskObj->SetPosition(position);
  Hint(position, position);
}

void Hand::Hint(Vec2 position1, Vec2 position2) {
  from = position1;
  to = position2;
  Owner().SetActive(true);
  Restart(IEHint());

  // The conditions are added once, at the first hint, and then follow the hand's visibility by
  // themselves.
  if (std::exchange(holdsCamera, true) || !Camera_Movement::Instance()) return;
  // The camera may outlive the hand, so a hand that is gone counts as hidden.
  const auto isHidden = [hand = Handle(this)] { return !hand || !hand->Owner().IsActive(); };
  Camera_Movement::Instance()->conditions.push_back(isHidden);
  Camera_Movement::Instance()->canSlide = isHidden;
  if (Camera_Zoom* zoom = Camera_Zoom::Instance()) zoom->conditions.push_back(isHidden);
}

void Hand::TurnOff() {
  panel->SetActive(false);
  maskObj->SetActive(false);
  Owner().SetActive(false);
  line->size = Vec2(0);
}

void Hand::SetHandPosition(Vec2 position, Vec2 posTarget) {
  // Points from the target to the hand. With the hand at (0, 0) and the target at (3, 0), the line
  // is 300 long at 180 degrees.
  const Vec2 back = position - posTarget;
  Owner().SetPosition(position);
  line->Owner().SetPosition(position);
  line->Owner().SetAngle(glm::degrees(std::atan2(back.y, back.x)));
  line->size = {glm::length(back) * kInterfaceUnits, kLineHeight};
}

Routine Hand::IEHint() {
  while (true) {
    SetHandPosition(from, to);
    co_await IEPlay(stateDown);
    // The exact comparison relies on MoveTowards landing on `to` itself. For a tap the loop
    // doesn't run.
    for (Vec2 position = from; position != to; co_await NextFrame()) {
      position = MoveTowards(position, to, kGlideSpeed * Clock::Step(Time::real));
      SetHandPosition(position, to);
    }
    co_await IEPlay(stateUp);
    if (from != to) co_await RealSeconds(kRestAfterDrag);
  }
}

Routine Hand::IEPlay(ClipName clip) {
  animate->Play(0, clip, false);
  co_await RealSeconds(animate->Duration(clip));
}

}  // namespace tg
