/*
 * Moves the battle's camera rig in response to drags, flicks, edge scrolling and requests to glide
 * somewhere. OnLateFrame turns the input into the states putMap (pressed, not yet moved) and
 * holdMap (dragging), and nearly every move ends in GetPosInMap, which keeps the view inside the
 * map. The rig's position is taken as the centre of the view throughout. The glides are routines,
 * and a new press stops them.
 */
#include "battle/camera/camera_movement.h"

#include "battle/camera/camera_zoom.h"
#include "battle/dragdrop/get_object.h"
#include "foundation/util/phase_input.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace tg {
namespace {

// In world units: a press must travel farther than this before it becomes a drag, so a tap leaves
// the map still.
constexpr float kGripDistance = 0.15f;
constexpr float kEdgeWidth = 1, kEdgeSpeed = 10;
// The first is a share of the last drag step, not a speed; the second is in units per second
// squared.
constexpr float kGlideEnd = 0.1f, kGlideAcceleration = 10;
constexpr float kWellInside = 0.9f;

bool IsOrderDragged() { return GetObject::Instance() && GetObject::Instance()->IsAction(); }

}  // namespace

// The zoom is switched along with the pan, so neither works on while the other is off. Without an
// instance nothing happens.
void Camera_Movement::SetActive(bool value) {
  if (!Instance()) return;
  Instance()->SetEnabled(value);
  Instance()->Require<Camera_Zoom>()->SetEnabled(value);
}

// Each camera is tried because the same screen point lies at a different world point in each.
bool Camera_Movement::IsBlocked(LayerMask mask) {
  for (const Camera* camera : Camera::All()) {
    if (!Physics::OverlapPoint(camera->ScreenToWorld(Input::Position()), mask).empty()) return true;
  }
  return PhaseInput::IsPointerOverObject(mask) || IsOrderDragged();
}

void Camera_Movement::Describe(Fields& fields) {
  fields.Required("bounds", bounds);
  fields.Optional("layerBlock", layerBlock);
  fields.Optional("speedMoveScreenToMouse", speedMoveScreenToMouse);
  fields.Optional("friction", friction);
}

void Camera_Movement::OnCreate() {
  Singleton::OnCreate();
  cameraView = Owner().RequireInChildren<Camera>();
}

// A press sets putMap, enough travel turns it into holdMap, and release or a block ends both. A
// drag that ends this way goes on as a glide.
void Camera_Movement::OnLateFrame() {
  if (IsOrderDragged() && (!canSlide || canSlide())) ScrollAtEdge();

  const int touches = Input::Touches().size();
  // A change in the number of fingers, say from 1 to 2, counts as a new press. The hold is then
  // taken afresh at the pointer's new place, so the map does not jump.
  const bool pressed = Input::IsDown() || (touches > 0 && touches != touchCount);
  // Leaves early when idle, which spares the physics queries behind IsAllowed.
  if (!pressed && !putMap && !holdMap) return;
  const bool allowed = IsAllowed();
  if (pressed) {
    touchCount = touches;
    pushPosition = Pointer();
    holdMap &= allowed;
    putMap = allowed;
    StopMove();
  }
  if (putMap && glm::distance(Pointer(), pushPosition) > kGripDistance) {
    holdMap = true;
    putMap = false;
    // Taking the hold again here keeps the map from leaping by the distance already travelled.
    pushPosition = Pointer();
  }
  if (holdMap && Input::IsHeld()) DragMap();
  if (allowed && Input::IsHeld()) return;
  if (holdMap) StartRoutine(MoveAdd());
  holdMap = putMap = false;
}

// The size is half the view's height. With bounds 20 by 10 around 0, size 3 and aspect 2, half is
// (6, 3) and slack (4, 2), so the point (9, 1) becomes (4, 1).
Vec2 Camera_Movement::GetPosInMap(Vec2 point, float size) const {
  const Vec2 half(size * Screen::Aspect(), size);
  // A view that is taller than the map is centred on it, and not pushed up by the lower bound.
  const Vec2 slack = glm::max(bounds.Size() / 2.f - half, Vec2(0));
  return glm::clamp(point, bounds.Center() - slack, bounds.Center() + slack);
}

Vec2 Camera_Movement::GetPosInMap(Vec2 point) const { return GetPosInMap(point, cameraView->size); }

bool Camera_Movement::PosInCamera(Vec2 point) const {
  return glm::all(glm::lessThan(glm::abs(point - Vec2(Position())), HalfView() * kWellInside));
}

// Works on each axis: with a half view of 5, a box from 4 to 8 and the rig at 0, the result is 3
// and the view spans -2 to 8. For a box larger than the view the later max wins, so its upper edge
// shows. The map's bounds are not applied here.
Vec2 Camera_Movement::GetPosCameraAnchorBounds(const Box& box) const {
  return glm::max(glm::min(Vec2(Position()), box.min + HalfView()), box.max - HalfView());
}

void Camera_Movement::MoveScreenToMouse() {
  if (!IsAllowed() || PosInCamera(Pointer())) return;
  MoveTo(MoveTowards(Vec2(Position()), Pointer(), speedMoveScreenToMouse * Clock::Step()));
}

// The result depends on where the rig stands, so it must be read again after each move.
Vec2 Camera_Movement::Pointer() const { return cameraView->ScreenToWorld(Input::Position()); }

Vec2 Camera_Movement::HalfView() const { return cameraView->View().Size() / 2.f; }

void Camera_Movement::DragMap() {
  const Vec2 before = Position();
  // Shifts the rig against the pointer's travel: held at 3 with the pointer now at 5, a rig at 0
  // goes to -2, and the held point is under the finger again.
  MoveTo(before + pushPosition - Pointer());
  // Measured after clamping, so a drag stopped by a bound leaves no step to glide with. Holding
  // still before release makes it zero too.
  direction = Vec2(Position()) - before;
  // Only differs at a bound, where the finger takes a new hold so that the way back begins at once.
  pushPosition = Pointer();
}

void Camera_Movement::ScrollAtEdge() {
  const Vec2 fromCentre = Pointer() - Vec2(Position());
  // With a half view of (8, 5), scrolling starts beyond 7 sideways or 4 up or down.
  if (glm::all(glm::lessThanEqual(glm::abs(fromCentre), HalfView() - kEdgeWidth))) return;
  MoveTo(Vec2(Position()) + Normalized(fromCentre) * (kEdgeSpeed * Clock::RealStep()));
}

// With friction 0.1 the factor runs 1, 0.91, 0.83 and so on for 25 steps, carrying the map about
// ten times the last drag step. Friction must be above 0 for the loop to end.
Routine Camera_Movement::MoveAdd() {
  for (float speed = 1; speed > kGlideEnd; speed /= 1 + friction) {
    MoveTo(Vec2(Position()) + direction * speed);
    co_await NextFrame();
  }
}

// Compares with the clamped target, since a point outside the bounds would never be reached. The
// target is worked out anew each pass, because a zoom on the way changes the clamp. The exact
// comparison relies on MoveTowards landing on the target.
Routine Camera_Movement::IEGlideTo(Vec2 point) {
  for (float speed = 0; Vec2(Position()) != GetPosInMap(point);
       speed += kGlideAcceleration * Clock::Step()) {
    Owner().SetPosition(MoveTowards(Vec2(Position()), GetPosInMap(point), speed * Clock::Step()));
    co_await NextFrame();
  }
}

}  // namespace tg
