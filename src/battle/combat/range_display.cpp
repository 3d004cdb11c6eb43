/*
 * Shows ranges by scaling objects. ObjectRange takes its scale from the Object_Data above it each
 * time it is enabled, while RangeScaler runs a routine that moves a ring from one range to
 * another, fades it and switches it off.
 */
#include "battle/combat/range_display.h"

#include "battle/combat/object_data.h"
#include "platform/render/renderer.h"

namespace tg {
namespace {

constexpr float kGrowthPerSecond = 20;

}  // namespace

void ObjectRange::OnCreate() { data = Owner().RequireInParents<Object_Data>(); }

void ObjectRange::OnEnable() { Owner().SetScale(data->Range()); }

void RangeScaler::Describe(Fields& fields) { fields.Required("ringSprite", ringSprite); }

void RangeScaler::OnDisable() {
  // The fade leaves the ring transparent, so it is made opaque again for its next showing.
  ringSprite->look.color.a = 1;
  Owner().SetActive(false);
}

void RangeScaler::SetRange(float origin, float target) {
  Owner().SetActive(true);
  Restart(IEShow(origin, target));
}

Routine RangeScaler::IEShow(float origin, float target) {
  // The exact comparison ends because MoveTowards stops on the target instead of passing it. Going
  // from 3 to 5 takes about 0.1 seconds; equal ranges go straight to the fade.
  for (float range = origin; range != target;) {
    Owner().SetScale(range);
    co_await NextFrame();
    range = MoveTowards(range, target, kGrowthPerSecond * Clock::Step());
  }
  Owner().SetScale(target);
  while (ringSprite->look.color.a > 0) {
    co_await NextFrame();
    ringSprite->look.color.a = MoveTowards(ringSprite->look.color.a, 0, Clock::Step());
  }
  Owner().SetActive(false);
}

}  // namespace tg
