/*
 * Draws a sprite rolled, nine-sliced or plain. A texture offset is looked at first, so a sprite
 * with both offset and size is stretched rather than sliced.
 */
#include "platform/render/sprite_renderer.h"

namespace tg {

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("size", size);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  const Box box = size ? Box{*size / -2.f, *size / 2.f}
                       : Box{sprite->frame.min / kArtUnits, sprite->frame.max / kArtUnits};
  if (textureOffset != Vec2(0)) return DrawRolled(painter, box);
  if (size) return painter.DrawSliced(*sprite, box, 1 / kArtUnits, look);
  painter.DrawPart(*sprite, sprite->frame, box, look);
}

void SpriteRenderer::DrawRolled(Painter& painter, const Box& box) const {
  const Vec2 shift = glm::fract(textureOffset);
  const auto within = [](const Box& whole, Vec2 from, Vec2 to) {
    return Box{whole.min + whole.Size() * from, whole.min + whole.Size() * to};
  };
  for (const Vec2 tile : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // A shift of 0.25 across fills 0 to 0.75 of the box from 0.25 to 1 of the frame, and the rest
    // from 0 to 0.25; the other two tiles have no height.
    const Vec2 from = glm::max(tile - shift, Vec2(0)), to = glm::min(tile - shift + 1.f, Vec2(1));
    painter.DrawPart(*sprite, within(sprite->frame, from + shift - tile, to + shift - tile),
                     within(box, from, to), look);
  }
}

}  // namespace tg
