/*
 * Adjusts an object's look each frame: its depth, the width of its trail, or the offset of its
 * texture.
 */
#include "battle/effects/visual_tools.h"

#include "foundation/util/extensions.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace tg {

void Position2DAnchor::OnFrame() { Owner().SetPosition(Extensions::ToPos2D(Position())); }

void TrailReset::OnCreate() {
  const TrailRenderer& trail = *Require<TrailRenderer>();
  // The unscaled widths are kept, so each frame multiplies these and not its own last result: 0.2
  // at a scale of 2 is 0.4.
  scale = {trail.startWidth, trail.endWidth};
}

void TrailReset::OnFrame() {
  TrailRenderer& trail = *Require<TrailRenderer>();
  trail.startWidth = Owner().WorldScale().x * scale.x;
  trail.endWidth = Owner().WorldScale().x * scale.y;
}

void TrailReset::OnDisable() { Require<TrailRenderer>()->Clear(); }

void UpdateUV::Describe(Fields& fields) {
  fields.Required("offset", offset);
  fields.Optional("unTimeScale", unTimeScale);
}

void UpdateUV::OnFrame() {
  // The offset is a speed per second: 0.5 over a step of 0.02 moves the picture by 0.01.
  const Vec2 step = offset * Clock::Step(unTimeScale ? Time::real : Time::game);
  if (Ribbon* ribbon = Get<Ribbon>()) {
    ribbon->textureOffset += step.x;
  } else {
    Require<SpriteRenderer>()->textureOffset += step;
  }
}

}  // namespace tg
