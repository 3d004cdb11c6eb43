/*
 * Reduces the ways of drawing a sprite to single quads for the virtual `Draw`. A sliced sprite
 * becomes nine parts, and each part is cut to the sprite's trimmed picture before its corners are
 * carried over to the target box and the sheet. The object's transform is not applied here but
 * left in `state`.
 */
#include "platform/render/painter.h"

namespace tg {
namespace {

std::array<Vec2, 4> Corners(Vec2 min, Vec2 max) {
  return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
}

/// The point of `to` that lies as `point` does in `from`.
Vec2 Carry(Vec2 point, const Box& from, const Box& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

}  // namespace

void Painter::Draw(const Sprite& sprite, const Affine& placement, const Look& look) {
  Quad quad{Corners(sprite.quad.min, sprite.quad.max), Corners(sprite.uvMin, sprite.uvMax)};
  for (Vec2& point : quad.points) point = placement * point;
  Draw(sprite, quad, look);
}

void Painter::DrawPart(const Sprite& sprite, const Box& part, const Box& box, const Look& look) {
  const Box ink{glm::max(part.min, sprite.quad.min), glm::min(part.max, sprite.quad.max)};
  // Leaves out parts that hold only trimmed margin. What passes has a `part` and a `quad` of
  // positive size, so `Carry` never divides by zero.
  if (ink.Size().x <= 0 || ink.Size().y <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
  const Box uvs{sprite.uvMin, sprite.uvMax};
  Draw(sprite,
       Quad{Corners(Carry(ink.min, part, box), Carry(ink.max, part, box)),
            Corners(Carry(ink.min, sprite.quad, uvs), Carry(ink.max, sprite.quad, uvs))},
       look);
}

void Painter::DrawSliced(const Sprite& sprite, const Box& box, float unit, const Look& look) {
  const Vec2 low(sprite.slice.x, sprite.slice.y), high(sprite.slice.z, sprite.slice.w);
  // In a box too small for them, all borders shrink alike so that the corners keep their shape.
  const Vec2 room = box.Size() / glm::max(low + high, Vec2(1e-6f));
  // With borders of 10 and 10, a unit of 1 and a box 15 wide, the scale is 0.75: the borders take
  // 7.5 each and the middle column, left with no width, is skipped by `DrawPart`.
  const float scale = std::min({unit, room.x, room.y});
  const std::array from{sprite.frame.min, sprite.frame.min + low, sprite.frame.max - high,
                        sprite.frame.max};
  const std::array to{box.min, box.min + low * scale, box.max - high * scale, box.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      DrawPart(sprite, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
               {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, look);
    }
  }
}

}  // namespace tg
