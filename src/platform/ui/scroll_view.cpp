/*
 * Moves the content by one number, its local position along the axis, which is 0 where layout put
 * it. While a grip exists, OnDrag sets that offset and OnLateFrame only measures the speed. Once
 * it is gone, Coast spends the speed and eases the content back inside Limits.
 */
#include "platform/ui/scroll_view.h"

#include "platform/input/input.h"
#include "platform/input/pointers.h"

namespace tg {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 3, kFrictionBeyondEnds = 30, kSpring = 12, kVelocityMemory = 20;
constexpr float kSlowestGlide = 10;
constexpr float kLongestStretch = 220;
/// A glide's whole length is its starting speed over the friction.
constexpr float kSpeedPerNotch = 180 * kFriction;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  Mask::Describe(fields);
  fields.Optional("axis", axis);
  fields.Required("content", content);
  fields.Check(!content || content->Owner().Parent() == &Owner(),
               "the content must be a child of the view");
}

void ScrollView::OnDisable() {
  // A grip left over would make OnBeginDrag refuse every later drag.
  grip.reset();
  velocity = 0;
}

void ScrollView::OnLateFrame() {
  const float step = Clock::RealStep();
  if (step <= 0) return;
  if (grip) {
    const float moved = Offset() - std::exchange(grip->lastOffset, Offset());
    // The blend depends on the time passed, not on the count of frames. At a step of 1/60 the old
    // speed keeps a weight of exp(-1/3), about 0.72.
    velocity = std::lerp(moved / step, velocity, std::exp(-kVelocityMemory * step));
    return;
  }
  if (Input::IsDown() && Input::IsHeld() && IsUnderPointer()) velocity = 0;
  if (Input::Wheel() != 0 && IsUnderPointer()) OnWheel(Input::Wheel());
  Coast(step);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (grip || !CanvasGroup::Allows(Owner())) return;
  // Measured from where the finger was before this movement, so that the first OnDrag makes up for
  // it.
  const float fingerBefore = Along(event.In(Owner(), event.position - event.delta));
  grip = Grip{event.pointerId, fingerBefore - Offset(), Offset()};
  velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip || grip->pointerId != event.pointerId) return;
  const float wanted = Along(event.In(Owner())) - grip->origin;
  const float allowed = Limits().Clamp(wanted), beyond = wanted - allowed;
  // Just past an end the content follows at half the finger's pace, and it never gets 220 beyond.
  // A finger 440 past the end moves it 110.
  SetOffset(allowed + beyond * kLongestStretch / (std::abs(beyond) + 2 * kLongestStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!grip || grip->pointerId != event.pointerId) return;
  grip.reset();
  OnRelease();
}

void ScrollView::ScrollTo(const Object& object) {
  LayOut(Owner());
  JumpTo(Limits().Clamp(OffsetCentring(object)));
}

ScrollView::Span ScrollView::Limits() const {
  const Box view = Require<Rect>()->LocalBox(), box = content->LocalBox();
  const Vec2 place = content->Owner().Anchor();
  // A view from -200 to 200 whose content spans -1000 to 0 and is anchored at 200 gives 0 to 600
  // on the y axis.
  const Span span{Along(view.max - box.max - place), Along(view.min - box.min - place)};
  // Content that is no larger than the view rests at 0.
  return span.low < span.high ? span : Span{};
}

void ScrollView::Coast(float step) {
  SetOffset(Offset() + velocity * step);
  const float rest = Limits().Clamp(Offset());
  velocity *= std::exp(-(rest == Offset() ? kFriction : kFrictionBeyondEnds) * step);
  if (std::abs(velocity) < kSlowestGlide) velocity = 0;
  EaseTo(rest, step);
}

// Notches add up. On the y axis a notch of -1 adds a speed of 540, which friction of 3 spends over
// about 180 units.
void ScrollView::OnWheel(float notches) { velocity -= Onward() * notches * kSpeedPerNotch; }

float ScrollView::OffsetCentring(const Object& object) const {
  const Rect* rect = object.Get<Rect>();
  const Vec2 middle = rect ? rect->WorldBox().Center() : Vec2(object.Position());
  return Offset() +
         Along(Require<Rect>()->LocalBox().Center() - Owner().LocalToWorld().Inverse() * middle);
}

void ScrollView::JumpTo(float offset) {
  velocity = 0;
  SetOffset(offset);
}

void ScrollView::EaseTo(float offset, float step) {
  const float left = (Offset() - offset) * std::exp(-kSpring * step);
  // The decay alone would never arrive, so the last quarter of a unit is skipped.
  SetOffset(std::abs(left) < 0.25f ? offset : offset + left);
}

void ScrollView::SetOffset(float offset) {
  Vec3 position = content->Owner().LocalPosition();
  position[static_cast<int>(axis)] = offset;
  content->Owner().SetLocalPosition(position);
}

bool ScrollView::IsUnderPointer() const {
  const Object* hit = Pointers::Raycast(Input::Position());
  return hit && hit->InParents<ScrollView>() == this && CanvasGroup::Allows(Owner());
}

}  // namespace tg
