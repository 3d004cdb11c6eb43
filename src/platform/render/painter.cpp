#include "platform/render/painter.h"

namespace tg {

void Painter::Draw(const Sprite& sprite, const Affine& placement, const Look& look) {
  const auto corners = [](Vec2 min, Vec2 max) {
    return std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
  };
  Quad quad{corners(sprite.quad.min, sprite.quad.max), corners(sprite.uvMin, sprite.uvMax)};
  for (Vec2& point : quad.points) point = placement * point;
  Draw(sprite, quad, look);
}

}  // namespace tg
